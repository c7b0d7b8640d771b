// The screens tour and boss fights played in English: every text they draw is translated (the
// name entry's letters aside: they are the player's own name) and stands clear of the others
// and on the screen, and the language never reaches the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "lang/po_reader.h"
#include "platform/files.h"
#include "test_support.h"

namespace qv {
namespace {

std::string TourScript() {
  return (std::filesystem::path(__FILE__).parent_path().parent_path() / "tools/sim/screens_tour.input").string();
}

// The name entry's letter rows are catalogue entries kept as they are; their letters are what
// the player spells a name with, drawn one to a cell.
std::set<std::string> NameEntryLetters() {
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(plat::ReadFile(std::string(QV_BUILD_DIR) + "/data/lang/en.po", bytes));
  std::set<std::string> letters;
  for (const lang::PoEntry& e : lang::ReadPo(std::string(bytes.begin(), bytes.end())).entries) {
    if (e.msgid != e.msgstr) continue;
    for (size_t i = 0; i < e.msgid.size();) {
      size_t len = 1;
      while (i + len < e.msgid.size() && (static_cast<unsigned char>(e.msgid[i + len]) & 0xC0) == 0x80) ++len;
      letters.insert(e.msgid.substr(i, len));
      i += len;
    }
  }
  return letters;
}

// "untranslated FRAME TEXT" lines of a --text-report run.
std::vector<std::string> UntranslatedTexts(const std::string& out) {
  std::vector<std::string> texts;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("untranslated ", 0) != 0 || line.rfind("untranslated texts ", 0) == 0) continue;
    size_t text = line.find(' ', 13);
    texts.push_back(text == std::string::npos ? "" : line.substr(text + 1));
  }
  return texts;
}

// "misplaced FRAME TEXT: WHY" lines of a --text-report run: texts at rest off the screen or
// against another text, measured with the font's own widths.
std::vector<std::string> MisplacedTexts(const std::string& out) {
  std::vector<std::string> texts;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("misplaced ", 0) == 0 && line.rfind("misplaced texts ", 0) != 0) texts.push_back(line);
  return texts;
}

TEST(SimLanguage, ScreensTourInEnglishDrawsNoChineseOrJapanese) {
  TempDir dir;
  std::string out;
  ASSERT_EQ(RunSim("--frames 9400 --workdir " + dir.path + " --input " + TourScript() + " --language en --text-report",
                   &out),
            0);
  std::set<std::string> letters = NameEntryLetters();
  ASSERT_FALSE(letters.empty());
  for (const std::string& text : UntranslatedTexts(out)) EXPECT_TRUE(letters.count(text)) << "not translated: " << text;
  for (const std::string& line : MisplacedTexts(out)) ADD_FAILURE() << "past its room: " << line;
  EXPECT_NE(out.find("misplaced texts 0"), std::string::npos) << "the report measured the texts";
  EXPECT_FALSE(std::filesystem::exists(dir.path + "/Save/Language.zolb")) << "the flag's language is not remembered";

  std::string original;
  ASSERT_EQ(RunSim("--frames 1200 --input " + TourScript() + " --text-report", &original), 0);
  EXPECT_GT(UntranslatedTexts(original).size(), 20u) << "without the flag, the original texts";
}

// A boss's entrance, title card, spells and their timer, and the result card, in English:
// the spell name's strip, the HUD's labels beside their numbers, the card's lines.
TEST(SimLanguage, BossFightsInEnglishAreTranslatedAndFitTheirRoom) {
  // Noxa's first spell to its result card; Tobri's entrance with the chapter's three names.
  for (auto [spell, frames] : {std::pair{0, 2400}, std::pair{17, 900}}) {
    std::string out;
    ASSERT_EQ(RunSim("--mode 5 --spell " + std::to_string(spell) + " --difficulty 2 --bot --frames " +
                         std::to_string(frames) + " --language en --text-report",
                     &out),
              0);
    EXPECT_NE(out.find("untranslated texts 0"), std::string::npos) << "spell " << spell << "\n" << out;
    for (const std::string& line : MisplacedTexts(out)) ADD_FAILURE() << "spell " << spell << " past its room: " << line;
  }
}

// A first start as the game makes it, under a locale, up to the name prompt (before the name
// entry's letters): the language it chooses and remembers.
TEST(SimLanguage, FirstStartFollowsTheLocale) {
  struct Case {
    const char* locale;
    const char* remembered;
    bool original;
  };
  for (const Case& c : {Case{"en_US.UTF-8", "en\n", false}, Case{"zh_CN.UTF-8", "orig\n", true},
                        Case{"ja_JP.UTF-8", "orig\n", true}, Case{"C", "en\n", false}}) {
    TempDir dir;
    std::string out;
    // The run draws through GL, whose driver's memory the leak checker cannot name (as RunSim).
    std::string env = std::string("env -u LC_ALL -u LC_MESSAGES ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 LANG=") +
                      c.locale + " ";
    ASSERT_EQ(std::system((env + QV_SIM_PATH + " --frames 430 --workdir " + dir.path + " --input " + TourScript() +
                           " --language system --text-report > " + dir.path + "/out.txt 2>/dev/null")
                              .c_str()),
              0);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(plat::ReadFile(dir.path + "/Save/Language.zolb", bytes)) << c.locale;
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.remembered) << c.locale;
    ASSERT_TRUE(plat::ReadFile(dir.path + "/out.txt", bytes));
    EXPECT_EQ(UntranslatedTexts(std::string(bytes.begin(), bytes.end())).size() > 3, c.original) << c.locale;
  }
}

// The world hashes and the chapter's record of a run: what the game played.
std::string PlayedGame(const std::string& out) {
  std::string played;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("hash ", 0) == 0 || line.rfind("world ", 0) == 0 || line.rfind("running ", 0) == 0) played += line + "\n";
  return played;
}

TEST(SimLanguage, TheLanguageNeverReachesTheGame) {
  // Every frame drawn (the report draws them all), so the texts of both languages are met.
  const std::string game = "--mode 0 --difficulty 2 --bot --hash-every 500 --frames 2000 --text-report --language ";
  std::string english, original;
  ASSERT_EQ(RunSim(game + "en", &english), 0);
  ASSERT_EQ(RunSim(game + "orig", &original), 0);
  EXPECT_NE(PlayedGame(english).find("hash 2000 "), std::string::npos) << english;
  EXPECT_EQ(PlayedGame(english), PlayedGame(original));
}

}  // namespace
}  // namespace qv
