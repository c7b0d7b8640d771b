#include "lang/translate.h"

#include <vector>

#include "lang/catalogue.h"
#include "platform/debug_text.h"
#include "platform/files.h"
#include "platform/text_lookup.h"

namespace lang {
namespace {

constexpr size_t kProblemsShown = 3;  // then a count: a badly damaged file should not flood the log

Language g_language = Language::Original;
Catalogue g_catalogue;

void ReportProblems(const std::string& path, const std::vector<std::string>& problems) {
  for (size_t i = 0; i < problems.size() && i < kProblemsShown; ++i) plat::DebugLine(path + ": " + problems[i]);
  if (problems.size() > kProblemsShown)
    plat::DebugLine(path + ": " + std::to_string(problems.size() - kProblemsShown) + " more problems");
}

}  // namespace

std::string CataloguePath(Language language) { return "data/lang/" + std::string(LanguageCode(language)) + ".po"; }

void UseLanguage(Language language) {
  g_language = language;
  g_catalogue.Clear();
  if (language == Language::Original) {
    plat::SetTextLookup(nullptr);
    return;
  }
  std::string path = CataloguePath(language);
  std::vector<uint8_t> bytes;
  if (!plat::ReadDataFile(path, bytes)) {
    plat::DebugLine(path + " is missing; the texts stay as written");
  } else {
    std::vector<std::string> problems;
    g_catalogue.Load(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), problems);
    ReportProblems(path, problems);
    if (g_catalogue.Size() == 0) plat::DebugLine(path + " holds no translation; the texts stay as written");
  }
  plat::SetTextLookup([](std::string_view text) { return g_catalogue.Translate(text); });
}

Language CurrentLanguage() { return g_language; }

std::string_view Translate(std::string_view original) {
  return g_language == Language::Original ? original : g_catalogue.Translate(original);
}

std::string TranslateCopy(std::string_view original) { return std::string(Translate(original)); }

}  // namespace lang
