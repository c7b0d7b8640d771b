// What a text becomes when it is drawn or measured: the game sets its language's lookup here,
// so every screen's text is translated where it is drawn, without the screen knowing.
#pragma once
#include <functional>
#include <string_view>

namespace plat {

// The lookup returns the text to draw; its view must live until the next lookup.
using TextLookup = std::function<std::string_view(std::string_view)>;
// None (the default) draws every text as given.
void SetTextLookup(TextLookup lookup);
std::string_view LookUpText(std::string_view text);

// A text as drawn, and the cell it took: its top-left, its width and the font's size.
struct DrawnText {
  std::string_view text;
  double x = 0, y = 0;
  int width = 0, height = 0;
};
// Told of every text drawn (the simulator's report of untranslated and misplaced texts).
using DrawnTextWatcher = std::function<void(const DrawnText&)>;
void SetDrawnTextWatcher(DrawnTextWatcher watcher);
void NoteDrawnText(const DrawnText& drawn);

}  // namespace plat
