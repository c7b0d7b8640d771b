#include "assets/pictures_in_language.h"

#include <strings.h>

#include "assets/fonts.h"
#include "assets/registry.h"
#include "lang/translate.h"
#include "platform/files.h"

namespace qv {
namespace {

// The path below the data folder: "data\\img\\X.png" and "Data/Img/X.png" give "img/X.png".
std::string_view BelowData(std::string_view dataPath) {
  constexpr std::string_view kData = "data";
  if (dataPath.size() > kData.size() && strncasecmp(dataPath.data(), kData.data(), kData.size()) == 0 &&
      (dataPath[kData.size()] == '\\' || dataPath[kData.size()] == '/'))
    return dataPath.substr(kData.size() + 1);
  return dataPath;
}

}  // namespace

std::string PictureInLanguage(std::string_view dataPath, lang::Language language) {
  if (language == lang::Language::Original) return std::string(dataPath);
  std::string copy = "data/lang/" + std::string(lang::LanguageCode(language)) + "/" + std::string(BelowData(dataPath));
  return plat::ResolveDataPath(copy).empty() ? std::string(dataPath) : copy;
}

std::string PictureInLanguage(std::string_view dataPath) {
  return PictureInLanguage(dataPath, lang::CurrentLanguage());
}

void ChangeLanguage(lang::Language language) {
  if (language == lang::CurrentLanguage()) return;
  lang::UseLanguage(language);
  lang::SaveLanguageChoice(language);
  // As a change of display mode does: the pictures again, and the fonts' glyphs after them.
  LoadAllImages();
  LoadFonts();
}

}  // namespace qv
