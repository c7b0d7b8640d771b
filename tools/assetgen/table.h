// The content table: one row per generated file.
//   path | cell WxH | grid CxR | painter key=value ... | what it shows | text ; text ; ...
// Lines starting with '#' and blank lines are ignored. A row whose path ends in ".mqo" is a
// model (cell and grid "-"); the picture of any other row is cell x grid pixels.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace assetgen {

struct Row {
  int line = 0;
  std::string path;  // relative to the data folder, '/' separated
  int cellW = 0, cellH = 0, cols = 1, rows = 1;
  std::string painter;
  std::map<std::string, std::string> params;
  std::string shows;
  std::vector<std::string> texts;
  // The texts are a translation's, written between words: painters let them wrap where the
  // originals (set without spaces) only shrink to fit.
  bool wrapsWords = false;

  int Cells() const;  // "cells=" when given, else cols x rows
  std::string Param(const std::string& key, const std::string& fallback = "") const;
  double Num(const std::string& key, double fallback) const;
  // The i-th text, or empty when the row has fewer.
  std::string Text(size_t i) const;
};

// Reads the whole table; false with a message naming the line on a malformed row.
bool ReadTable(const std::string& file, std::vector<Row>& rows, std::string& error);

}  // namespace assetgen
