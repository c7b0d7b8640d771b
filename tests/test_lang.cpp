// Languages: the PO reader on good and damaged files, the catalogue's lookups and fallbacks,
// the language chosen from the locale and remembered, and the English catalogue we ship.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/fonts.h"
#include "assets/pictures_in_language.h"
#include "lang/catalogue.h"
#include "lang/language.h"
#include "lang/po_reader.h"
#include "lang/scripts.h"
#include "lang/translate.h"
#include "platform/debug_text.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/platform.h"
#include "platform/text_lookup.h"
#include "test_support.h"

namespace lang {
namespace {

std::string SourceCatalogue() { return std::string(QV_BUILD_DIR) + "/data/lang/en.po"; }

bool AnyLineHas(const std::string& part) {
  for (const std::string& l : plat::DebugHistory())
    if (l.find(part) != std::string::npos) return true;
  return false;
}

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(PoReader, ReadsEntriesAsTranslatorsToolsWriteThem) {
  PoReadResult r = ReadPo(
      "# a comment\n"
      "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
      "#: src/scenes/menu.cpp\nmsgid \"正篇开始。\"\nmsgstr \"Start the story.\"\n\n"
      "msgid \"\"\n\"两行\"\n\"的原文\"\nmsgstr \"\"\n\"Two \"\n\"lines\"\n\n"
      "msgid \"引号\"\nmsgstr \"\\\"Quoted\\\"\\tand\\\\\\nbroken\\101\\x42\"\n\n"
      "#, fuzzy, c-format\nmsgid \"%d位\"\nmsgstr \"#%d\"\n\n"
      "msgctxt \"menu\"\nmsgid \"是\"\nmsgstr \"Yes\"\n\n"
      "msgid \"个\"\nmsgid_plural \"个\"\nmsgstr[0] \"item\"\nmsgstr[1] \"items\"\n\n"
      "#~ msgid \"旧\"\n#~ msgstr \"Old\"\n"
      "msgid \"未译\"\nmsgstr \"\"\n");
  EXPECT_TRUE(r.problems.empty());
  ASSERT_EQ(r.entries.size(), 6u) << "the header and the entry with a context are left out";
  EXPECT_EQ(r.entries[0].msgid, "正篇开始。");
  EXPECT_EQ(r.entries[0].msgstr, "Start the story.");
  EXPECT_EQ(r.entries[1].msgid, "两行的原文");
  EXPECT_EQ(r.entries[1].msgstr, "Two lines");
  EXPECT_EQ(r.entries[2].msgstr, "\"Quoted\"\tand\\\nbrokenAB");
  EXPECT_TRUE(r.entries[3].fuzzy);
  EXPECT_EQ(r.entries[4].msgstr, "item") << "the first plural form";
  EXPECT_EQ(r.entries[5].msgstr, "");
}

TEST(PoReader, DamagedLinesCostOnlyTheirEntry) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> kept;
    size_t problems;
  };
  const std::vector<Case> cases = {
      {"an unclosed string", "msgid \"甲\"\nmsgstr \"A\n\nmsgid \"乙\"\nmsgstr \"B\"\n", {"乙"}, 1},
      {"a bad escape", "msgid \"甲\"\nmsgstr \"A\\q\"\nmsgid \"乙\"\nmsgstr \"B\"\n", {"乙"}, 1},
      {"garbage before the entries", "\x01\xff garbage\nmsgid \"甲\"\nmsgstr \"A\"\n", {"甲"}, 1},
      {"an unknown keyword", "msgid \"甲\"\nmsgtxt \"A\"\nmsgid \"乙\"\nmsgstr \"B\"\n", {"乙"}, 1},
      {"a msgstr with no msgid", "msgstr \"A\"\nmsgid \"乙\"\nmsgstr \"B\"\n", {"乙"}, 1},
      {"a file cut in an entry", "msgid \"甲\"\nmsgstr \"A\"\nmsgid \"乙\"\nmsgs", {"甲"}, 1},
      {"an empty file", "", {}, 0},
  };
  for (const Case& c : cases) {
    PoReadResult r = ReadPo(c.text);
    std::vector<std::string> kept;
    for (const PoEntry& e : r.entries) kept.push_back(e.msgid);
    EXPECT_EQ(kept, c.kept) << c.name;
    EXPECT_EQ(r.problems.size(), c.problems) << c.name;
  }
  PoReadResult r = ReadPo("msgid \"甲\"\nmsgstr \"A\"\n\nmsgid \"乙\"\nmsgstr \"B\n");
  ASSERT_EQ(r.problems.size(), 1u);
  EXPECT_EQ(r.problems[0].rfind("line 5:", 0), 0u) << r.problems[0];
}

Catalogue TestCatalogue() {
  Catalogue c;
  std::vector<std::string> problems;
  c.Load(
      "msgid \"是\"\nmsgstr \"Yes\"\n"
      "msgid \"残机：　\"\nmsgstr \"Lives: \"\n"
      "msgid \"残机\"\nmsgstr \"Lives\"\n"
      "msgid \"■\"\nmsgstr \"■\"\n"
      "msgid \"熟练\"\nmsgstr \"Skilled\"\n"
      "msgid \"的成绩\"\nmsgstr \"'s results\"\n"
      "msgid \"保存日期　\"\nmsgstr \"Saved on \"\n"
      "#, c-format\nmsgid \"%02d分%02d秒\"\nmsgstr \"%02d:%02d\"\n"
      "#, c-format\nmsgid \"%d年%d月%d日\"\nmsgstr \"%1$d-%2$02d-%3$02d\"\n"
      "#, c-format\nmsgid \"■战历　～%s～\"\nmsgstr \"■History ~%s~\"\n"
      "#, c-format\nmsgid \"%06.2f％\"\nmsgstr \"%06.2f%%\"\n"
      "#, c-format\nmsgid \"挑战%d次，完成%d次\"\nmsgstr \"%2$d cleared of %1$d\"\n"
      "#, c-format\nmsgid \"坏%d\"\nmsgstr \"Bad\"\n"
      "#, fuzzy\nmsgid \"否\"\nmsgstr \"No\"\n",
      problems);
  EXPECT_EQ(problems, std::vector<std::string>{"the translation of \"坏%d\" does not keep its numbers"});
  return c;
}

TEST(Catalogue, TranslatesWholeTextsAndFallsBackToTheOriginal) {
  Catalogue c = TestCatalogue();
  struct Case {
    std::string drawn, shown;
  };
  const std::vector<Case> cases = {
      {"是", "Yes"},
      {"否", "否"},                      // fuzzy: not used
      {"未知的文字", "未知的文字"},      // not in the catalogue
      {"Score 100", "Score 100"},        // nothing to translate
      {"", ""},
      {"03分07秒", "03:07"},             // a pattern, numbers in the translation's form
      {"2027年1月4日", "2027-01-04"},
      {"■战历　～熟练～", "■History ~Skilled~"},  // the text put in is translated too
      {"■战历　～特别～", "■History ~特别~"},     // ... or kept when unknown
      {"012.50％", "012.50%"},
      {"挑战12次，完成3次", "3 cleared of 12"},   // values reordered
      {"坏5", "坏5"},                    // its translation was refused
      {"残机：　3", "Lives: 3"},         // the longest known head
      {"■熟练", "■Skilled"},
      {"ＱＶ的成绩", "ＱＶ's results"},   // a name, then a heading
      {"保存日期　2027年1月4日", "Saved on 2027-01-04"},  // a label, then a pattern
      {"残机未知", "残机未知"},          // an unknown word keeps the whole text original
      {"03分07秒多", "03分07秒多"},
  };
  for (const Case& k : cases) EXPECT_EQ(c.Translate(k.drawn), k.shown) << k.drawn;
}

TEST(Catalogue, TextsBuiltEveryFrameStayRight) {
  Catalogue c = TestCatalogue();
  // A clock's text differs every frame: more of them than the catalogue keeps worked out.
  for (int s = 0; s < 6000; ++s) {
    char drawn[32], shown[32];
    std::snprintf(drawn, sizeof drawn, "%02d分%02d秒", s / 60, s % 60);
    std::snprintf(shown, sizeof shown, "%02d:%02d", s / 60, s % 60);
    ASSERT_EQ(c.Translate(drawn), shown);
  }
  EXPECT_EQ(c.Translate("是"), "Yes");
}

TEST(Scripts, ChineseAndJapaneseAreTextFullWidthFormsAreLayout) {
  EXPECT_TRUE(HasChineseOrJapanese("Lives 残机"));
  EXPECT_TRUE(HasChineseOrJapanese("ただいま"));
  EXPECT_TRUE(HasChineseOrJapanese("カリ"));
  EXPECT_FALSE(HasChineseOrJapanese("０　１　２　∞"));
  EXPECT_FALSE(HasChineseOrJapanese("ＱＶ －－ ①、"));
  EXPECT_FALSE(HasChineseOrJapanese("Polarity (White ⇔ Black)"));
}

TEST(Language, LocaleDecidesAFirstStart) {
  struct Case {
    LocaleVars vars;
    Language expected;
  };
  const std::vector<Case> cases = {
      {{"", "", "zh_CN.UTF-8"}, Language::Original},
      {{"", "", "zh_TW"}, Language::Original},
      {{"", "", "ja_JP.UTF-8"}, Language::Original},
      {{"", "", "JA"}, Language::Original},
      {{"", "", "en_US.UTF-8"}, Language::English},
      {{"", "", "de_DE.UTF-8"}, Language::English},
      {{"", "", "C.UTF-8"}, Language::English},
      {{"", "", "POSIX"}, Language::English},
      {{"", "", ""}, Language::English},
      {{"", "", "zhx_XX"}, Language::English},             // not Chinese
      {{"en_GB.UTF-8", "", "zh_CN.UTF-8"}, Language::English},  // LC_ALL wins
      {{"ja_JP.UTF-8", "en_US.UTF-8", "en_US"}, Language::Original},
      {{"", "zh_CN.UTF-8", "en_US.UTF-8"}, Language::Original},  // then LC_MESSAGES
      {{"", "en_US.UTF-8", "ja_JP.UTF-8"}, Language::English},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LanguageForLocale(c.vars), c.expected) << c.vars.lcAll << "|" << c.vars.lcMessages << "|" << c.vars.lang;
}

TEST(Language, ChoiceIsRememberedBesideTheSettings) {
  qv::TempDir dir;
  std::string path = dir.path + "/Language.zolb";
  const LocaleVars chinese{"", "", "zh_CN.UTF-8"}, english{"", "", "en_US.UTF-8"};
  auto choose = [&](std::optional<Language> forced, const LocaleVars& locale) {
    StartLanguage s = ChooseStartLanguage(forced, locale, path);
    if (s.toRemember) SaveLanguageChoice(s.language, path);  // as the start-up does
    return s.language;
  };

  EXPECT_EQ(choose(Language::English, chinese), Language::English);
  EXPECT_FALSE(plat::FileExists(path)) << "a forced language is not remembered";

  EXPECT_EQ(choose(std::nullopt, chinese), Language::Original) << "a first start";
  EXPECT_EQ(ReadLanguageChoice(path), Language::Original);
  EXPECT_EQ(choose(std::nullopt, english), Language::Original) << "remembered, whatever the locale";

  ASSERT_TRUE(SaveLanguageChoice(Language::English, path));
  EXPECT_EQ(choose(std::nullopt, chinese), Language::English);

  plat::ClearDebugHistory();
  WriteText(path, "klingon\n");
  EXPECT_EQ(choose(std::nullopt, english), Language::English);
  EXPECT_TRUE(AnyLineHas("is damaged")) << "a damaged file is reported";
  EXPECT_EQ(ReadLanguageChoice(path), Language::English) << "and written again";

  plat::ClearDebugHistory();
  EXPECT_FALSE(SaveLanguageChoice(Language::English, dir.path + "/no/such/folder/Language.zolb"));
  EXPECT_TRUE(AnyLineHas("cannot be written"));
}

class ShippedCatalogue : public ::testing::Test {
 protected:
  void SetUp() override { plat::SetDataRoots({std::string(QV_BUILD_DIR) + "/data"}); }
  void TearDown() override {
    UseLanguage(Language::Original);
    plat::SetDataRoots({});
  }
};

TEST_F(ShippedCatalogue, EveryEntryIsReadAndTranslated) {
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(plat::ReadFile(SourceCatalogue(), bytes));
  PoReadResult r = ReadPo(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  EXPECT_TRUE(r.problems.empty()) << r.problems.front();
  EXPECT_GT(r.entries.size(), 500u);
  for (const PoEntry& e : r.entries) {
    EXPECT_FALSE(e.fuzzy) << e.msgid;
    EXPECT_FALSE(e.msgstr.empty()) << e.msgid;
  }
}

TEST_F(ShippedCatalogue, DrawingAndMeasuringGoThroughTheLanguage) {
  plat::Init(plat::Backend::Null, {});
  plat::Font f = plat::CreateFont(qv::kFontFile, 18);
  ASSERT_TRUE(f.valid());
  int original = plat::StringWidth("是", f);
  UseLanguage(Language::English);
  EXPECT_EQ(CurrentLanguage(), Language::English);
  EXPECT_EQ(Translate("是"), "Yes");
  EXPECT_EQ(Translate("残机：　2"), "Lives:　2");
  EXPECT_EQ(plat::StringWidth("是", f), plat::StringWidth("Yes", f)) << "a text is measured as it is drawn";
  UseLanguage(Language::Original);
  EXPECT_EQ(Translate("是"), "是");
  EXPECT_EQ(plat::StringWidth("是", f), original);
  plat::DeleteAllFonts();
}

TEST_F(ShippedCatalogue, MissingOrDamagedCatalogueKeepsTheOriginalTexts) {
  qv::TempDir dir;
  plat::SetDataRoots({dir.path});
  plat::ClearDebugHistory();
  UseLanguage(Language::English);
  EXPECT_TRUE(AnyLineHas("data/lang/en.po is missing"));
  EXPECT_EQ(Translate("是"), "是");

  std::filesystem::create_directories(dir.path + "/lang");
  WriteText(dir.path + "/lang/en.po", "msgid \"是\"\nmsgstr \"Yes\"\nmsgid \"否\nmsgstr \"No\"\n\x01garbage");
  plat::SetDataRoots({dir.path});
  plat::ClearDebugHistory();
  UseLanguage(Language::English);
  EXPECT_TRUE(AnyLineHas("data/lang/en.po: line 3"));
  EXPECT_EQ(Translate("是"), "Yes") << "what could be read is used";
  EXPECT_EQ(Translate("否"), "否");
}

void Touch(const std::string& file) {
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  WriteText(file, "png");
}

TEST(PicturesInLanguage, TheLanguagesCopyWhereThereIsOneAPlayersFirst) {
  qv::TempDir player, shipped;
  for (const char* f : {"img/System/ware.png", "lang/en/img/System/ware.png", "img/System/ver.png",
                        "img/System/Icon.png", "lang/en/img/System/Icon.png"})
    Touch(shipped.path + "/" + f);
  Touch(player.path + "/lang/en/img/System/Icon.png");
  Touch(player.path + "/img/System/ware.png");
  plat::SetDataRoots({player.path, shipped.path});
  struct Case {
    const char* file;
    Language language;
    std::string found;
  };
  const Case cases[] = {
      {"data\\img\\System\\ware.png", Language::Original, player.path + "/img/System/ware.png"},
      {"data\\img\\System\\ware.png", Language::English, shipped.path + "/lang/en/img/System/ware.png"},
      {"Data/Img/System/Icon.png", Language::English, player.path + "/lang/en/img/System/Icon.png"},
      {"Data/Img/System/ver.png", Language::English, shipped.path + "/img/System/ver.png"},  // carries no text
      {"data\\img\\System\\none.png", Language::English, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(plat::ResolveDataPath(qv::PictureInLanguage(c.file, c.language)), c.found)
        << c.file << " in " << LanguageCode(c.language);
  plat::SetDataRoots({});
}

// The asset tool's table, read as plainly as a reviewer would: the path and the texts of
// each row whose picture carries Chinese or Japanese.
struct TextRow {
  std::string path, painter;
  std::vector<std::string> texts;
};

std::vector<std::string> SplitOn(const std::string& s, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t at; (at = s.find(sep, start)) != std::string::npos; start = at + 1) out.push_back(s.substr(start, at - start));
  out.push_back(s.substr(start));
  return out;
}

std::string Trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// The table writes a line break as a backslash and an n.
std::string WithLineBreaks(const std::string& t) {
  std::string out;
  for (size_t i = 0; i < t.size(); ++i) {
    bool escape = t[i] == '\\' && i + 1 < t.size() && t[i + 1] == 'n';
    out += escape ? '\n' : t[i];
    if (escape) ++i;
  }
  return out;
}

std::vector<TextRow> RowsWithChineseOrJapanese() {
  std::ifstream in(std::filesystem::path(QV_GOLDEN_DIR).parent_path().parent_path() / "tools/assetgen/content.txt");
  std::vector<TextRow> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f = SplitOn(line, '|');
    if (f.size() < 6 || !HasChineseOrJapanese(f[5])) continue;
    TextRow r{Trimmed(f[0]), Trimmed(f[3]).substr(0, Trimmed(f[3]).find(' ')), {}};
    for (const std::string& t : SplitOn(Trimmed(f[5]), ';')) r.texts.push_back(WithLineBreaks(t));
    rows.push_back(r);
  }
  return rows;
}

TEST_F(ShippedCatalogue, EveryPictureThatCarriesTextHasAnEnglishCopy) {
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(plat::ReadFile(SourceCatalogue(), bytes));
  Catalogue english;
  std::vector<std::string> problems;
  english.Load(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), problems);
  std::vector<TextRow> rows = RowsWithChineseOrJapanese();
  EXPECT_GT(rows.size(), 50u);
  for (const TextRow& r : rows) {
    EXPECT_TRUE(plat::FileExists(std::string(QV_BUILD_DIR) + "/data/lang/en/" + r.path)) << r.path;
    // A picture spelling one text a letter to a cell is translated as the whole text.
    std::vector<std::string> texts = r.texts;
    if (r.painter == "glyphs") {
      std::string whole;
      for (const std::string& t : texts) whole += t;
      texts = {whole};
    }
    for (const std::string& t : texts)
      EXPECT_FALSE(HasChineseOrJapanese(english.Translate(t))) << r.path << ": " << t << " has no English";
  }
}

}  // namespace
}  // namespace lang
