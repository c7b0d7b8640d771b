#include <gtest/gtest.h>

#include "assets/text.h"
#include "input/key_config.h"

namespace qv {
namespace {

TEST(FmtGrouped, GroupsThousands) {
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {1234567, "1,234,567"},
      {1000000, "1,000,000"},
      {1000000000, "1,000,000,000"},
      {12345678901LL, "12,345,678,901"},
      {987654321098LL, "987,654,321,098"},
      {1000000007, "1,000,000,007"},
  };
  for (auto [v, text] : cases) EXPECT_EQ(FmtGrouped(v), text) << v;
}

TEST(Typewriter, CountsCodePageBytes) {
  EXPECT_EQ(CodePageLength("练习开始。"), 10);
  EXPECT_EQ(CodePageLength("Esc"), 3);
  EXPECT_EQ(CodePageLength("ｱｲ"), 2);  // half-width katakana are single bytes
  EXPECT_EQ(CodePagePrefix("练习开始。", 4), "练习");
  EXPECT_EQ(CodePagePrefix("练习开始。", 0), "");
  EXPECT_EQ(CodePagePrefix("练习开始。", 100), "练习开始。");
  EXPECT_EQ(CodePagePrefix("A练", 2), "A");  // a half character is not drawn
}

TEST(Typewriter, LinesStartWhenTheOneBeforeIsComplete) {
  // Lines of 10 and 6 bytes and n = 7: the first shows whole, the second its first 4 bytes.
  std::vector<std::string> lines = {"一二三四五", "六七八"};
  auto parts = TypedLineParts(7, 5, lines);
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0], "一二三四五");
  EXPECT_EQ(parts[1], "六七");
  EXPECT_TRUE(TypedLineParts(0, 5, lines).empty());
  EXPECT_EQ(TypedLineParts(5, 5, lines).size(), 1u);   // exactly the first line: the second not yet
  EXPECT_EQ(TypedLineParts(100, 1, lines).size(), 1u); // at most maxLines
}

TEST(KeyHelp, LabelsAndPrefix) {
  ResetBindings();
  EXPECT_EQ(KeyHelpText("", "", ""), "");
  EXPECT_EQ(KeyHelpText("", "", "←→↑↓：项目选择"), "←→↑↓：项目选择");
  EXPECT_EQ(KeyHelpText("确认", "", ""), "　①、Z：确认");
  EXPECT_EQ(KeyHelpText("确认", "返回", "P"), "P　①、Z：确认　②、X：返回");
  // Text a player can bind or enter is drawn as text, never read as a format.
  EXPECT_EQ(KeyHelpText("100%s", "", ""), "　①、Z：100%s");
}

TEST(KeyHelp, RightAlignedAndSmallerWhenTooWide) {
  struct Case {
    int menuWidth, smallWidth;
    TextPlace want;
  };
  const Case cases[] = {
      {300, 200, {1, 494, 580}},  // the usual line, in the menu font, ending at 794
      {788, 525, {1, 6, 580}},    // just fits between the margins
      {789, 526, {0, 268, 586}},  // one pixel more: the small font, on the same bottom
      {1400, 933, {0, 6, 586}},   // too wide even small: starts at the left margin
  };
  for (const Case& c : cases) {
    TextPlace p = PlaceKeyHelp(c.menuWidth, c.smallWidth, 598);
    EXPECT_EQ(p.font, c.want.font) << c.menuWidth;
    EXPECT_EQ(p.x, c.want.x) << c.menuWidth;
    EXPECT_EQ(p.y, c.want.y) << c.menuWidth;
  }
}

}  // namespace
}  // namespace qv
