// The options' language row: the texts and the pictures change at once, and the choice is
// remembered in a file of its own, the settings file left as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/menu_system.h"
#include "assets/fonts.h"
#include "assets/registry.h"
#include "input/buttons.h"
#include "lang/language.h"
#include "lang/scripts.h"
#include "lang/translate.h"
#include "persist/settings.h"
#include "platform/text_lookup.h"
#include "scenes/option.h"
#include "gl_support.h"
#include "test_support.h"

namespace qv {
namespace {

class LanguageRow : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    if (HasFatalFailure()) return;
    plat::SetDataRoots({std::string(QV_BUILD_DIR) + "/data"});
    ASSERT_TRUE(getcwd(oldDir_, sizeof oldDir_));
    ASSERT_EQ(chdir(dir_.path.c_str()), 0);
    plat::MakeDir("Save");
    lang::UseLanguage(lang::Language::Original);
    LoadFonts();
    LoadAllImages();
    MenuSystem.Reset();
    Settings = SettingsRecord{};
    input = InputState{};
  }
  void TearDown() override {
    lang::UseLanguage(lang::Language::Original);
    plat::SetDrawnTextWatcher(nullptr);
    MenuSystem.Reset();
    GLTest::TearDown();
    ASSERT_EQ(chdir(oldDir_), 0);
  }
  // One frame of the scene with these buttons newly down.
  static void Press(Task& scene, std::initializer_list<int> pressed) {
    for (int b = 0; b < kButtonCount; ++b) input.ButtonHold[b] = 0;
    for (int b : pressed) input.ButtonHold[b] = 1;
    scene.Update();
    for (int b = 0; b < kButtonCount; ++b) input.ButtonHold[b] = 0;
  }

  // Every text the screen draws in one frame, as drawn.
  static std::vector<std::string> Drawn(C_Option& o) {
    std::vector<std::string> texts;
    plat::SetDrawnTextWatcher([&texts](const plat::DrawnText& t) { texts.emplace_back(t.text); });
    o.Draw();
    plat::SetDrawnTextWatcher(nullptr);
    return texts;
  }
  static bool Has(const std::vector<std::string>& texts, const std::string& text) {
    for (const std::string& t : texts)
      if (t.find(text) != std::string::npos) return true;
    return false;
  }
  static bool AnyChineseOrJapanese(const std::vector<std::string>& texts) {
    for (const std::string& t : texts)
      if (lang::HasChineseOrJapanese(t)) return true;
    return false;
  }
  // The main menu's first icon, drawn alone: its letter is the language's.
  std::vector<uint8_t> IconPixels() {
    plat::DrawBox(0, 0, plat::kScreenW, plat::kScreenH, plat::Rgb(0, 0, 0), true);
    plat::DrawRota(100, 100, 1.0, 0, SysHandle(kSysIcon, 0), true);
    Reread();
    std::vector<uint8_t> out;
    for (int y = 68; y < 132; ++y)
      for (int x = 68; x < 132; ++x) out.insert(out.end(), PixelAt(x, y), PixelAt(x, y) + 3);
    plat::Present();
    return out;
  }

 private:
  TempDir dir_;
  char oldDir_[4096] = {};
};

TEST_F(LanguageRow, SwitchesEveryTextAtOnceAndIsRememberedBesideTheSettings) {
  lang::UseLanguage(lang::Language::Original);
  ASSERT_TRUE(SaveSettings(Settings));
  const auto settingsSize = std::filesystem::file_size(kSettingsPath);
  {
    C_Option o(&MenuSystem);
    o.row = 8;
    EXPECT_TRUE(Has(Drawn(o), "语言"));
    std::vector<uint8_t> originalIcon = IconPixels();

    Press(o, {kBtnRight});
    EXPECT_EQ(lang::CurrentLanguage(), lang::Language::English);
    EXPECT_EQ(lang::ReadLanguageChoice(), lang::Language::English);
    std::vector<std::string> english = Drawn(o);
    EXPECT_TRUE(Has(english, "Language") && Has(english, "English")) << "the same frame's texts";
    EXPECT_FALSE(AnyChineseOrJapanese(english));
    EXPECT_TRUE(IconPixels() != originalIcon) << "the pictures that carry text, in English";

    Press(o, {kBtnLeft});  // and back, as the Left key wraps between the two
    EXPECT_EQ(lang::CurrentLanguage(), lang::Language::Original);
    EXPECT_EQ(lang::ReadLanguageChoice(), lang::Language::Original);
    EXPECT_TRUE(Has(Drawn(o), "语言"));
    EXPECT_TRUE(IconPixels() == originalIcon);
    Press(o, {kBtnLeft});
    EXPECT_EQ(lang::CurrentLanguage(), lang::Language::English);
  }  // leaving writes the settings
  EXPECT_EQ(std::filesystem::file_size(kSettingsPath), settingsSize) << "the settings file keeps its layout";
  EXPECT_EQ(lang::ReadLanguageChoice(), lang::Language::English);
}

}  // namespace
}  // namespace qv
