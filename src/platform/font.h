// Text drawing through a glyph atlas.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

struct Font {
  uint32_t id = 0;
  bool valid() const { return id != 0; }
};

// A font from a file found through the data lookup, at a pixel size, anti-aliased.
Font CreateFont(const std::string& dataPath, int size);
void DeleteAllFonts();
// UTF-8 text in a cell of the font's size in pixels, its top-left at (x, y).
void DrawString(double x, double y, std::string_view text, uint32_t colour, Font font);
int StringWidth(std::string_view text, Font font);
int FontSize(Font font);

}  // namespace plat
