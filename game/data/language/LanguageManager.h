#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/data/language/Language.h"
#include "platform/core/objects/Event.h"

namespace platform {
class TextMeshProUGUI;
}

// The selected language and the texts of the localisation table in it.
class LanguageManager {
public:
    // The selected language; the index into every LocalizedText.
    static inline Language Lang = Language::_KOR;
    // The name each language shows in the language list.
    static inline const std::map<Language, std::string> LanguageNames = {{Language::_KOR, "한국어"},
                                                                         {Language::_ENG, "English"}};
    // Raised after the player changed the language.
    static inline platform::Event<> OnChangedLanguage;

    // Picks the language at start: the stored one, else Korean on a Korean device and English elsewhere.
    static void SetAppLanguage();
    // The text of localisation row `id` in the selected language.
    static std::string GetLanguageData(int id);
    // Sets the language chosen in the settings (Korean, with a warning, for a number that names none),
    // stores it and tells the listeners.
    static void ChangeLanguageValue(int language);
    // Takes the stored language; false when none is stored. A stored value that names no language reads
    // as Korean, with a warning.
    static bool LanguageLoad();
    // Stores the selected language.
    static void LanguageSave();
    // Restores what a table cell cannot hold: "\n" becomes a line break and "#" a comma, except the "#"
    // that opens a colour tag.
    static std::string ColorAndCommaReplace(std::string_view text);
    // Rebuilds the label's layout now, so that its box fits the text just set.
    static void ResizeTextContent(platform::TextMeshProUGUI& label);

private:
    // `value` as a language; Korean, with a warning naming `source`, when it names none.
    static Language KnownLanguage(int value, std::string_view source);
};
