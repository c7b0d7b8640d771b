// qv_assetgen TABLE OUTDIR [CATALOGUE.po ...]: paints every picture and model the content
// table lists and copies the font, so the game is playable and readable with no one else's
// art; then, for each catalogue, the pictures whose texts it translates, in its language.
#include <cairo.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "painters.h"
#include "table.h"
#include "translations.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// Reads the content table, registers the painters by name, then makes one output file per row.
// Produce chooses between a plain copy, a model written as text for ".mqo" paths, and a painted
// picture. A failed row is counted and the rest still run; the exit code is 0 when all succeed, 1
// for a failed row or an unreadable table, and 2 for wrong arguments. EndsWith checks the length
// first because the subtraction would otherwise wrap around.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Written beside the target and renamed over it, so an interrupted run leaves no torn file.
bool WriteText(const fs::path& out, const std::string& text) {
  fs::path tmp = out;
  tmp += ".tmp";
  {
    // The inner block closes the stream, and so flushes it, before the file is renamed.
    std::ofstream f(tmp, std::ios::binary);
    if (!(f << text)) return false;
  }
  std::error_code ec;
  fs::rename(tmp, out, ec);
  return !ec;
}

// The sheet is one surface of cols by rows cells, painted in row-major order. With 4 columns of
// 32-pixel cells, cell 5 lands at (32, 32).
bool PaintPicture(const Row& row, PictureFn fn, const fs::path& out) {
  int w = row.cellW * row.cols, h = row.cellH * row.rows;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  for (int i = 0; i < row.Cells(); ++i) {
    // The save and restore undo both the move and the clip. A clip can only shrink, so without
    // them the second cell would have nothing left to paint on.
    cairo_save(cr);
    cairo_translate(cr, (i % row.cols) * row.cellW, (i / row.cols) * row.cellH);
    cairo_rectangle(cr, 0, 0, row.cellW, row.cellH);
    cairo_clip(cr);
    fn(Cell{cr, row, i, row.cellW, row.cellH});
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  fs::path tmp = out;
  tmp += ".tmp";
  bool ok = cairo_surface_write_to_png(surface, tmp.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  std::error_code ec;
  // The rename happens only after a complete write, so a failed one leaves any earlier picture in
  // place.
  if (ok) fs::rename(tmp, out, ec);
  return ok && !ec;
}

// Overwrites an existing target directly, without the temporary file the other outputs use. A
// relative src is resolved against the working directory.
bool CopyFile(const Row& row, const fs::path& out) {
  std::error_code ec;
  fs::copy_file(row.Param("src"), out, fs::copy_options::overwrite_existing, ec);
  if (ec) std::fprintf(stderr, "line %d: cannot copy %s: %s\n", row.line, row.Param("src").c_str(), ec.message().c_str());
  return !ec;
}

bool Produce(const Row& row, const Painters& painters, const fs::path& out) {
  // The copy test comes first, so it applies to any extension, models included.
  if (row.painter == "copy") return CopyFile(row, out);
  if (EndsWith(row.path, ".mqo")) {
    // Models and pictures have separate name maps: a picture painter named on a ".mqo" row is not
    // found and falls through to the error below.
    auto it = painters.models.find(row.painter);
    if (it != painters.models.end()) return WriteText(out, it->second(row));
  } else {
    auto it = painters.pictures.find(row.painter);
    if (it != painters.pictures.end()) return PaintPicture(row, it->second, out);
  }
  std::fprintf(stderr, "line %d: no painter \"%s\" for %s\n", row.line, row.painter.c_str(), row.path.c_str());
  return false;
}

bool ProduceAt(const Row& row, const Painters& painters, const fs::path& out) {
  std::error_code ec;
  fs::create_directories(out.parent_path(), ec);
  return Produce(row, painters, out);
}

// The language's copies of the rows it translates; how many failed, and how many it wrote.
int ProduceTranslations(const std::vector<Row>& rows, const Painters& painters, Translation& translation,
                        const fs::path& outDir, int& written) {
  int failed = 0;
  for (const Row& row : rows) {
    std::optional<Row> translated = TranslatedRow(row, translation);
    if (!translated) continue;
    ++written;
    if (!ProduceAt(*translated, painters, outDir / TranslatedPath(row.path, translation.code))) ++failed;
  }
  return failed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: qv_assetgen TABLE OUTDIR [CATALOGUE.po ...]\n");
    return 2;
  }
  auto start = std::chrono::steady_clock::now();
  std::vector<Row> rows;
  std::string error;
  if (!ReadTable(argv[1], rows, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  Painters painters;
  AddShotPainters(painters);
  AddEffectPainters(painters);
  AddCharacterPainters(painters);
  AddPortraitPainters(painters);
  AddScreenPainters(painters);
  AddTextPainters(painters);
  AddScenePainters(painters);
  AddModelPainters(painters);
  int failed = 0;
  for (const Row& row : rows)
    if (!ProduceAt(row, painters, fs::path(argv[2]) / row.path)) ++failed;
  int translated = 0;
  for (int i = 3; i < argc; ++i) {
    Translation translation;
    if (!LoadTranslation(argv[i], translation, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      ++failed;
      continue;
    }
    failed += ProduceTranslations(rows, painters, translation, argv[2], translated);
  }
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("qv_assetgen: %zu files and %d translated, %d failed, %.1f s\n", rows.size(), translated, failed, secs);
  return failed ? 1 : 0;
}
