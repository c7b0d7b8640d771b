#include "translations.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace assetgen {
namespace {

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// A word to a cell, the words centred among the cells so the title stays in the middle of
// where its letters stood; when there are more words than cells the last cell takes the rest.
std::vector<std::string> WordsToCells(const std::string& text, size_t cells) {
  std::vector<std::string> words = Words(text), out(cells);
  if (cells == 0) return out;
  size_t first = words.size() < cells ? (cells - words.size()) / 2 : 0;
  for (size_t i = 0; i < words.size(); ++i) {
    std::string& cell = out[std::min(first + i, cells - 1)];
    cell += cell.empty() ? words[i] : " " + words[i];
  }
  return out;
}

std::string Joined(const std::vector<std::string>& texts) {
  std::string all;
  for (const std::string& t : texts) all += t;
  return all;
}

}  // namespace

bool LoadTranslation(const std::string& poPath, Translation& out, std::string& error) {
  std::ifstream in(poPath, std::ios::binary);
  std::stringstream text;
  if (!(in && text << in.rdbuf())) {
    error = "cannot read " + poPath;
    return false;
  }
  std::vector<std::string> problems;
  out.code = std::filesystem::path(poPath).stem().string();
  out.catalogue.Load(text.str(), problems);
  if (out.catalogue.Size() == 0) {
    error = poPath + " holds no translation";
    for (const std::string& p : problems) error += "\n" + poPath + ": " + p;
    return false;
  }
  return true;
}

std::optional<Row> TranslatedRow(const Row& row, Translation& translation) {
  if (row.texts.empty()) return std::nullopt;
  Row out = row;
  out.wrapsWords = true;
  if (row.painter == "glyphs") {
    std::string whole = Joined(row.texts);
    std::string translated(translation.catalogue.Translate(whole));
    if (translated == whole) return std::nullopt;
    out.texts = WordsToCells(translated, size_t(row.Cells()));
    return out;
  }
  bool changed = false;
  for (std::string& t : out.texts) {
    std::string translated(translation.catalogue.Translate(t));
    changed = changed || translated != t;
    t = std::move(translated);
  }
  if (!changed) return std::nullopt;
  return out;
}

std::string TranslatedPath(const std::string& path, const std::string& code) { return "lang/" + code + "/" + path; }

}  // namespace assetgen
