#include "platform/text_lookup.h"

#include <utility>

namespace plat {
namespace {

TextLookup g_lookup;
DrawnTextWatcher g_watcher;

}  // namespace

void SetTextLookup(TextLookup lookup) { g_lookup = std::move(lookup); }

std::string_view LookUpText(std::string_view text) { return g_lookup ? g_lookup(text) : text; }

void SetDrawnTextWatcher(DrawnTextWatcher watcher) { g_watcher = std::move(watcher); }

void NoteDrawnText(const DrawnText& drawn) {
  if (g_watcher) g_watcher(drawn);
}

}  // namespace plat
