// Screens in English: the options' language row changes the texts and the pictures at once
// and is remembered in a file of its own, the settings file left as it was; the ending's
// English pictures stand wholly on the screen. With QV_SCENE_FRAMES set to a folder, the
// frames are written there for a reviewer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/menu_system.h"
#include "assets/fonts.h"
#include "assets/pictures_in_language.h"
#include "assets/registry.h"
#include "input/buttons.h"
#include "lang/language.h"
#include "lang/scripts.h"
#include "lang/translate.h"
#include "persist/settings.h"
#include "platform/text_lookup.h"
#include "scenes/good_ending.h"
#include "scenes/option.h"
#include "gl_support.h"
#include "test_support.h"

namespace qv {
namespace {

class LanguageScreens : public GLTest {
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
  // Where a picture drawn alone at (0, 0) shows anything: left, top, right, bottom.
  std::array<int, 4> InkOf(plat::Image img) {
    plat::SetBlend(plat::kBlendAlpha, 255);
    plat::DrawBox(0, 0, plat::kScreenW, plat::kScreenH, plat::Rgb(0, 0, 0), true);
    plat::DrawImage(0, 0, img, true);
    Reread();
    std::array<int, 4> ink = {plat::kScreenW, plat::kScreenH, -1, -1};
    for (int y = 0; y < plat::kScreenH; ++y)
      for (int x = 0; x < plat::kScreenW; ++x) {
        const uint8_t* p = PixelAt(x, y);
        if (p[0] + p[1] + p[2] < 60) continue;
        ink = {std::min(ink[0], x), std::min(ink[1], y), std::max(ink[2], x), std::max(ink[3], y)};
      }
    plat::Present();
    return ink;
  }
  void SaveFrame(Task& scene, const std::string& name) {
    const char* out = std::getenv("QV_SCENE_FRAMES");
    if (!out) return;
    plat::SetBlend(plat::kBlendAlpha, 255);
    plat::DrawBox(0, 0, plat::kScreenW, plat::kScreenH, plat::Rgb(0, 0, 0), true);
    scene.Draw();
    plat::SaveScreenPng(std::string(out) + "/" + name + ".png");
    plat::Present();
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

TEST_F(LanguageScreens, SwitchesEveryTextAtOnceAndIsRememberedBesideTheSettings) {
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

// Each English text of the ending, placed as the ending places it, ends on the screen, and
// is not the original's picture.
TEST_F(LanguageScreens, TheGoodEndingsEnglishTextsStandWhollyOnTheScreen) {
  std::vector<std::array<int, 4>> original;
  {
    C_GoodEnding good(&MenuSystem);
    for (int stage = 1; stage <= 5; ++stage)
      for (const GoodEndingText& t : GoodEndingTexts(stage)) original.push_back(InkOf(good.texts[size_t(stage)][size_t(t.cell)]));
  }
  ChangeLanguage(lang::Language::English);
  C_GoodEnding good(&MenuSystem);
  size_t k = 0, changed = 0;
  for (int stage = 1; stage <= 5; ++stage) {
    for (const GoodEndingText& t : GoodEndingTexts(stage)) {
      ASSERT_LT(size_t(t.cell), good.texts[size_t(stage)].size());
      std::array<int, 4> ink = InkOf(good.texts[size_t(stage)][size_t(t.cell)]);
      ASSERT_GE(ink[2], 0) << "stage " << stage << " cell " << t.cell << " shows nothing";
      EXPECT_GE(t.x + ink[0], 0) << "stage " << stage << " cell " << t.cell;
      EXPECT_LT(t.x + ink[2], plat::kScreenW) << "stage " << stage << " cell " << t.cell;
      EXPECT_LT(t.y + ink[3], plat::kScreenH) << "stage " << stage << " cell " << t.cell;
      changed += ink != original[k++] ? 1 : 0;
    }
  }
  EXPECT_GT(changed, k / 2) << "the English pictures are shown";
  good.stage = 3;
  good.cover = 0;
  good.ch = 0;
  for (int f = 0; f < 450; ++f) good.Update();
  SaveFrame(good, "good_ending_picture_en");
}

}  // namespace
}  // namespace qv
