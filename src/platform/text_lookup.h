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

// Told of every text drawn, as drawn (the simulator's report of untranslated texts).
using DrawnTextWatcher = std::function<void(std::string_view)>;
void SetDrawnTextWatcher(DrawnTextWatcher watcher);
void NoteDrawnText(std::string_view text);

}  // namespace plat
