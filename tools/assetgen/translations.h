// The pictures that carry text, once more in each translated language: the same rows and
// painters with their texts looked up in the language's catalogue (po/<code>.po), written
// under lang/<code>/ in the data folder where the game looks first for that language.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "lang/catalogue.h"
#include "table.h"

namespace assetgen {

struct Translation {
  std::string code;  // "en": the catalogue's file name, and the folder its pictures go to
  lang::Catalogue catalogue;
};

// Reads a catalogue named by its path; false with the problems met when it gives nothing.
bool LoadTranslation(const std::string& poPath, Translation& out, std::string& error);

// The row as the language shows it, or nothing when none of its texts changes (the game
// then shows the original picture). A row that spells one text a letter to a cell
// ("glyphs") is translated as the whole text and laid out a word to a cell.
std::optional<Row> TranslatedRow(const Row& row, Translation& translation);

// Where the language's copy of a data file goes: "img/X.png" -> "lang/en/img/X.png".
std::string TranslatedPath(const std::string& path, const std::string& code);

}  // namespace assetgen
