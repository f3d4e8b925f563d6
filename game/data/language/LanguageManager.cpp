#include "game/data/language/LanguageManager.h"

#include "game/data/language/TextRebuilder.h"
#include "game/data/tables/GameInfo.h"
#include "game/data/vocabulary/KeyStore.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Application.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "platform/runtime/records/Enum.h"

namespace {

// What a colour tag holds before its "#", which stays as written.
constexpr std::string_view kColorTagOpening = "<color=";

}  // namespace

void LanguageManager::SetAppLanguage() {
    if (!LanguageLoad()) {
        const bool korean = platform::Application::systemLanguage() == platform::SystemLanguage::Korean;
        Lang = korean ? Language::_KOR : Language::_ENG;
    }
    LanguageSave();
}

std::string LanguageManager::GetLanguageData(int id) {
    const auto& rows = TALMERIX::GameInfo::localizationDatas;
    if (id < 0 || id >= static_cast<int>(rows.size())) {
        // A missing row is a fault of the table; an empty label keeps the screen usable while it shows.
        platform::Log::Error("LanguageManager: no localisation row " + std::to_string(id));
        return {};
    }
    return rows[static_cast<std::size_t>(id)].localization[static_cast<std::size_t>(Lang)];
}

void LanguageManager::ChangeLanguageValue(int language) {
    Lang = KnownLanguage(language, "The chosen language");
    LanguageSave();
    OnChangedLanguage.Invoke();
}

bool LanguageManager::LanguageLoad() {
    if (!platform::PlayerPrefs::HasKey(KeyStore::LANGUAGE)) {
        return false;
    }
    Lang = KnownLanguage(platform::PlayerPrefs::GetInt(KeyStore::LANGUAGE), "The stored language");
    return true;
}

void LanguageManager::LanguageSave() {
    platform::PlayerPrefs::SetInt(KeyStore::LANGUAGE, static_cast<int>(Lang));
}

// One pass: a "\n" pair is a line break, and a "#" a comma unless a colour tag's opening comes right
// before it (a tag never holds a "\n" pair, so the pairs cannot make or break one).
std::string LanguageManager::ColorAndCommaReplace(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\\' && at + 1 < text.size() && text[at + 1] == 'n') {
            result.push_back('\n');
            ++at;
        } else if (c == '#' && !text.substr(0, at).ends_with(kColorTagOpening)) {
            result.push_back(',');
        } else {
            result.push_back(c);
        }
    }
    return result;
}

void LanguageManager::ResizeTextContent(platform::TextMeshProUGUI& label) {
    TextRebuilder::TextRebuild(label);
}

// Every per-language text is indexed by the language, so a number past the known ones would read past
// the texts.
Language LanguageManager::KnownLanguage(int value, std::string_view source) {
    const auto language = static_cast<Language>(value);
    if (platform::Enum<Language>::IsDefined(language)) {
        return language;
    }
    platform::Log::Warning("LanguageManager: " + std::string(source) + " " + std::to_string(value) +
                           " is not a known language; Korean is used.");
    return Language::_KOR;
}
