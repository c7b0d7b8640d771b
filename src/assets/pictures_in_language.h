// Pictures that carry text exist once per language: the asset tool writes a translated
// language's copies under data/lang/<code>/, where a player's own art for that language may
// stand too (./data/lang/en/...), beside the originals.
#pragma once
#include <string>
#include <string_view>

#include "lang/language.h"

namespace qv {

// The copy of a data file for `language`, when one exists (ours or a player's); else the
// file itself, which is also what the original texts show.
std::string PictureInLanguage(std::string_view dataPath, lang::Language language);
// The same for the language the player reads now.
std::string PictureInLanguage(std::string_view dataPath);

// The player's choice of language, at once: every text from now on, the pictures that
// carry text loaded again in it, and the choice remembered for the next start.
void ChangeLanguage(lang::Language language);

}  // namespace qv
