// The player's language: the game's own texts (Chinese and Japanese, as written) or English.
// Chosen on a first start from the system locale, then remembered in a small file of its own
// beside the settings, so the settings file keeps its size and layout. The language only
// changes what is drawn: nothing the game plays or records depends on it.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace lang {

enum class Language { Original, English };

inline constexpr const char* kLanguagePath = "Save/Language.zolb";

// The locale variables, in the order POSIX gives them precedence.
struct LocaleVars {
  std::string lcAll, lcMessages, lang;
};
LocaleVars CurrentLocaleVars();
// The first set variable decides: Chinese or Japanese give the original texts, anything else
// (also no locale at all, "C" and "POSIX") English.
Language LanguageForLocale(const LocaleVars& vars);

// "en" and "orig", as the remembered file and the simulator's flag write them.
std::string_view LanguageCode(Language language);
std::optional<Language> LanguageFromCode(std::string_view code);

// The remembered choice; nothing when there is no file, and nothing (with a debug line) when
// it cannot be read.
std::optional<Language> ReadLanguageChoice(const std::string& path = kLanguagePath);
bool SaveLanguageChoice(Language language, const std::string& path = kLanguagePath);

struct StartLanguage {
  Language language;
  bool toRemember;  // chosen now from the locale: to be written once the save folder exists
};
// The language of this run: `forced` when given (not remembered), else the remembered one,
// else the locale's, which is remembered from then on.
StartLanguage ChooseStartLanguage(std::optional<Language> forced, const LocaleVars& locale,
                                  const std::string& path = kLanguagePath);

}  // namespace lang
