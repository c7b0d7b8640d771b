#include "scenes/achievement_texts.h"

#include <array>

namespace qv {
namespace {

using enum AchievementId;

constexpr size_t kMostLines = 5;

// A row of the table, written as a constant so that the compiler checks its keys.
struct AchievementRow {
  AchievementId id;
  std::string_view title, name, hint;
  std::array<std::string_view, kMostLines> lines;  // the first empty one ends them
};

// Narration stands plain, the heroine speaks in 『』 and everyone else in 「」.
constexpr std::array<AchievementRow, kAchievementCount> kRows = {{
    {kChapter1Cleared, "幽冥", "第一章 Clear。", "", {"穿过幽冥境界之门，我来到了现世。", "『那么，现在就开始收集春度吧』"}},
    {kChapter1EverySpring, "情报",
     "第一章 春度全收集。",
     "",
     {"第一章的春度，一片不剩地收集到了。", "『情报说的没错，这附近的春度果然很浓』"}},
    {kNoxaBloom, "宵暗",
     "Noxa 弹幕开花宣言压制成功。",
     "第一章 BOSS弹幕开花宣言压制成功。",
     {"「呜……明明是在黑暗里，为什么还看得见我？」", "『黑暗里开的花，也是花哦』"}},
    {kChapter2Cleared, "人妖", "第二章 Clear。", "", {"穿过了人与妖怪交界的街道。", "『这里的春度，也一并收下了』"}},
    {kChapter2MidBoss, "领地",
     "第二章 道中BOSS击破。",
     "",
     {"「这里是我的领地，外人不准进来！」", "『我只是路过而已……顺便收点春度』", "「那就更不准了！」"}},
    {kPelmaBloom, "七色",
     "Pelma 弹幕开花宣言压制成功。",
     "第二章 BOSS 弹幕开花宣言压制成功。",
     {"「七种颜色的人偶们，一齐开花吧！」", "弹幕在空中绽开，化作了七色的花瓣。", "『真漂亮……可惜，是我赢了』",
      "「……下次，我会准备第八种颜色」", "『那我也会再来看的』"}},
    {kChapter3Cleared, "妖怪",
     "第三章 Clear。",
     "",
     {"妖怪之山的风里，带着一丝春天的气息。", "『山上的春度，比想象中还要多』", "『再往上走吧』"}},
    {kQvdBeaten, "河童",
     "击败QVD。",
     "第三章 道中BOSS第一人击破。",
     {"「人类……不对，你是幽灵？」", "「幽灵也会对机械感兴趣吗？」", "『我只对春度感兴趣』"}},
    {kFenrikBeaten, "白狼",
     "击败Fenrik。",
     "第三章 道中BOSS第二人击破。",
     {"「站住！前面是天狗大人的地盘！」", "『我只是想过去而已』", "「那就先过我这一关！」", "　",
      "「……今天就当作没看见你」"}},
    {kTenguBloom, "天狗",
     "天狗组 弹幕开花宣言压制成功。",
     "第三章 BOSS弹幕开花宣言压制成功。",
     {"「独家新闻！幽灵少女，在山顶让弹幕开花！」", "「这张照片一定能上头版」", "『请不要随便拍我……』",
      "「明天的报纸，记得要看哦」", "『我们那边，可是收不到报纸的』"}},
    {kChapter4Cleared, "人间", "第四章 Clear。", "", {"回到了人类居住的村落。", "『这里的春天，也快要来了呢』"}},
    {kTobriBeaten, "魔炮", "击败Tobri。", "第四章 BOSS击破。", {"「弹幕就是力量！火力就是一切！」", "『……那我就用数量来回答你』"}},
    {kGessaBeaten, "梦想",
     "击败Gessa。",
     "第四章 BOSS击破。",
     {"「妖怪退治是巫女的工作」", "『我不是妖怪，是幽灵』", "「那就是幽灵退治」", "『……被退治的是谁，还不一定呢』",
      "「……今天就先放过你吧」"}},
    {kWendleBeaten, "潇洒",
     "击败Wendle。",
     "第四章 BOSS击破。",
     {"「時間を止めても、貴女は止まらないのね」", "『时间我不太懂，但春度我很懂』", "「……真是潇洒的回答」",
      "「どうぞ。春は誰のものでもありませんわ」"}},
    {kTrioBloom, "三人",
     "主角组 弹幕开花宣言压制成功。",
     "第四章 BOSS弹幕开花宣言压制成功。",
     {"「三个人一起上，居然还是输了？」", "「是你火力太大，把弹幕都打散了」", "「分明是你乱丢符札」",
      "「……两位，客人还在看着呢」", "『（……这三个人，感情真好）』"}},
    {kFinalCleared, "解放",
     "最终章 Clear。",
     "",
     {"所有的春度，都汇集到了大树之下。", "『Dravel……这就是，最后了』", "『把你一直等待的春天，还给你』"}},
    {kClearedEasy, "式神", "难易度【初心】Clear。", "", {"以【初心】走完了全部的旅程。", "『第一次的话，这样就足够了』"}},
    {kClearedNormal, "预感",
     "难易度【熟练】Clear。",
     "",
     {"以【熟练】走完了全部的旅程。", "『有种预感……还能再往前走一步』", "『下一次，去更难的地方看看吧』"}},
    {kClearedHard, "境界",
     "难易度【狂气】Clear。",
     "",
     {"以【狂气】走完了全部的旅程。", "越过了生与死的境界，也越过了弹幕的境界。", "『……已经没有什么可怕的了』"}},
    {kBadEnding, "不足", "没有让Dravel开花。", "？？？", {"大树终究没有开花。", "『对不起……春度，还不够』"}},
    {kGoodEnding, "開花", "Dravel开花了。", "？？？", {"大树Dravel，满开了。", "『……很美哦。一直都很美』"}},
    {kCaliMet, "幻影", "？？？相遇", "？？？", {"『……刚才那个身影，是谁？』"}},
    {kCaliCleared, "归还", "Ex Clear", "？？？", {"从不可思议的空间里，回到了原来的地方。", "『总觉得……像是回家了一样』"}},
    {kBattleEasy, "开幕",
     "Cali-Orvane解放合战（初心）100次以上解放。",
     "条件：100次",
     {"解放合战的幕布，就此拉开。", "『一百次解放，只是开始而已』"}},
    {kBattleNormal, "心意",
     "Cali-Orvane解放合战（熟练）100次以上解放。",
     "条件：100次！！",
     {"「……还要继续吗？」", "『当然。这就是我的心意』", "不知不觉，已经解放了一百次以上。"}},
    {kBattleHard, "路标",
     "Cali-Orvane解放合战（狂气）100次以上解放。",
     "条件：100次！！！！",
     {"在狂气之中，解放了一百次以上。", "「你的解放，已经成为了路标」", "『那就让后来的人，也能找到路吧』"}},
    {kNoShotChapter, "美食家", "Dot Eat 成功。", "条件：美食寻访", {"『一发不射就过关……这就是美食家的讲究』"}},
    {kNoShotStory, "美食", "正篇全章 Dot Eat 完成。", "条件：讲究吃喝", {"『全章一发不射……这才叫真正的美食』"}},
    {kSiyokuMet, "紫翼", "邂逅紫翼。", "", {"紫色的羽翼，在境界的彼端展开。", "　", "※按住「暂停」键，选择正篇。"}},
    {kSiyokuEnded, "私欲",
     "完美地击破紫翼。",
     "？？？",
     {"「……你赢了。赢得很完美」", "『你为什么要挡在那里？』", "「只是私欲而已。想看看你能走到哪里」",
      "『那么，现在看到了吧』"}},
}};

// Every achievement has its words, in the order of its id: a row missing or out of place
// stops the build.
constexpr bool EveryIdInPlace() {
  for (size_t i = 0; i < kRows.size(); ++i)
    if (kRows[i].id != AchievementId(i) || kRows[i].title.empty()) return false;
  return true;
}
static_assert(EveryIdInPlace(), "the achievement texts must cover every AchievementId in order");

AchievementText TextOf(const AchievementRow& row) {
  AchievementText text{row.title, row.name, row.hint, {}};
  for (std::string_view line : row.lines)
    if (!line.empty()) text.lines.emplace_back(line);
  return text;
}

const std::array<AchievementText, kAchievementCount>& Texts() {
  static const std::array<AchievementText, kAchievementCount> texts = [] {
    std::array<AchievementText, kAchievementCount> all;
    for (size_t i = 0; i < kRows.size(); ++i) all[i] = TextOf(kRows[i]);
    return all;
  }();
  return texts;
}

constexpr AchievementId kHiddenBattleFlag = kSiyokuMet;
constexpr std::string_view kHiddenBattleHintOpen = "按住「暂停」键，选择正篇。";
constexpr std::string_view kHiddenBattleHintClosed = "条件：最後2つ以外の実績をすべて解除";

// Each page's stops fall where a group of lines ends, and its last value where the page is
// complete, so a stop never holds the reveal in the middle of a line.
const std::array<EndingPage, kExEndingPages> kExPages = {{
    {{"あの空間では、", "時が止まっているようだった。", "風も、光も、動かない。", "　",
      "けれど、なぜだろう。少しも怖くはなかった。", "まるで、ずっとずっと昔に、",
      "私はそこで、長い長い時を過ごしていたような。", "　", "『……あそこは、どこだったのかな』",
      "自分に問うても、誰も答えはしない。"},
     {32, 89},
     124},
    {{"そこで出会った、あの姿。", "今も名前を思い出せない。", "　", "覚えているのは、淡くやさしい紫の翼と、",
      "そっとささやいた「おかえり」の声。", "　", "『おかえり』……なぜ、帰りだと言うのだろう。", "　",
      "私は冥界の門からこの世へ来た幽霊で、", "それより前のことは、ずっと真っ白なままだった。", "　", "あの不思議な空間こそ、",
      "私が忘れた場所なのかもね。"},
     {24, 61, 84, 126},
     151},
    {{"生きていた頃のことは、何も覚えていない。", "けれど、この体は覚えているみたい。", "懐かしい温もり。", "　", "だから、もう怖くない。",
      "思い出せなくても、かまわない。", "この気持ちは、本物だから。", "　", "『……うん。もう、大丈夫だよ』"},
     {45, 85},
     101},
    {{"『……ただいま。』", "小さく、そう呟いた。", "　", "そして私は、またこの世界の春を集める旅へ。",
      "ただ今度は、心はもう空っぽじゃないの。"},
     {9, 19},
     60},
}};

}  // namespace

const AchievementText& AchievementAt(int flag) { return Texts()[size_t(flag)]; }

std::string_view AchievementHint(int flag, bool allOthersSet) {
  if (flag == int(kHiddenBattleFlag)) return allOthersSet ? kHiddenBattleHintOpen : kHiddenBattleHintClosed;
  const AchievementText& a = Texts()[size_t(flag)];
  return a.hint.empty() ? a.name : a.hint;
}

const EndingPage& ExEndingPage(int page) { return kExPages[size_t(page)]; }

}  // namespace qv
