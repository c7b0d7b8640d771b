// The language in use and its catalogue: every text drawn goes through Translate, which the
// platform's text drawing calls, so screens draw their original texts and show the player's.
#pragma once
#include <string>
#include <string_view>

#include "lang/language.h"

namespace lang {

// The catalogue of each translated language, found through the data lookup.
std::string CataloguePath(Language language);

// Loads the language's catalogue and draws every text through it from now on. A missing or
// damaged catalogue says so in the debug log; what it could not give stays original.
void UseLanguage(Language language);
Language CurrentLanguage();

// The text in the current language (itself when there is no translation). The view lives
// until the next call.
std::string_view Translate(std::string_view original);
// The same, copied: for a piece that is joined with others before it is drawn.
std::string TranslateCopy(std::string_view original);

}  // namespace lang
