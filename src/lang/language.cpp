#include "lang/language.h"

#include <cstdlib>
#include <vector>

#include "platform/debug_text.h"
#include "platform/files.h"

namespace lang {
namespace {

constexpr std::string_view kOriginalCode = "orig";
constexpr std::string_view kEnglishCode = "en";
// Locales whose players read the game's own texts.
constexpr std::string_view kOriginalLocales[] = {"zh", "ja"};

std::string EnvOrEmpty(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// "zh_CN.UTF-8" -> "zh": the language part of a locale name, in lower case.
std::string LanguagePart(std::string_view locale) {
  std::string out;
  for (char c : locale) {
    if (c == '_' || c == '.' || c == '@' || c == '-') break;
    out += char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.remove_suffix(1);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

}  // namespace

LocaleVars CurrentLocaleVars() { return {EnvOrEmpty("LC_ALL"), EnvOrEmpty("LC_MESSAGES"), EnvOrEmpty("LANG")}; }

Language LanguageForLocale(const LocaleVars& vars) {
  const std::string& locale = !vars.lcAll.empty() ? vars.lcAll : !vars.lcMessages.empty() ? vars.lcMessages : vars.lang;
  std::string part = LanguagePart(locale);
  for (std::string_view original : kOriginalLocales)
    if (part == original) return Language::Original;
  return Language::English;
}

std::string_view LanguageCode(Language language) {
  return language == Language::Original ? kOriginalCode : kEnglishCode;
}

std::optional<Language> LanguageFromCode(std::string_view code) {
  if (code == kOriginalCode) return Language::Original;
  if (code == kEnglishCode) return Language::English;
  return std::nullopt;
}

std::optional<Language> ReadLanguageChoice(const std::string& path) {
  if (!plat::FileExists(path)) return std::nullopt;
  std::vector<uint8_t> bytes;
  if (!plat::ReadFile(path, bytes)) {
    plat::DebugLine(path + " cannot be read; the language follows the system's");
    return std::nullopt;
  }
  std::optional<Language> l = LanguageFromCode(Trim(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
  if (!l) plat::DebugLine(path + " is damaged; the language follows the system's");
  return l;
}

bool SaveLanguageChoice(Language language, const std::string& path) {
  std::string text = std::string(LanguageCode(language)) + "\n";
  if (plat::WriteFileAtomic(path, text.data(), text.size())) return true;
  plat::DebugLine(path + " cannot be written; the language is not remembered");
  return false;
}

StartLanguage ChooseStartLanguage(std::optional<Language> forced, const LocaleVars& locale, const std::string& path) {
  if (forced) return {*forced, false};
  if (std::optional<Language> remembered = ReadLanguageChoice(path)) return {*remembered, false};
  return {LanguageForLocale(locale), true};
}

}  // namespace lang
