/*
 * Turns a text key into the wording for the application's language. The key selects a Locale row
 * in DataBase, Column selects the field for the language, and ReplaceAll turns the stored
 * line-break marks into real ones. The overload with parameters builds on the plain one and then
 * fills the numbered placeholders. Lookups need the Locale rows to be in the store already; until
 * then every key comes back as itself.
 */
#include "framework/app/statics/ExtensionMethod.h"

#include "framework/app/App.h"
#include "framework/app/statics/DataBase.h"
#include "framework/app/statics/Locale.h"
#include "platform/core/log/Log.h"

namespace Orrivane::Statics {

namespace {

using platform::SystemLanguage;

// The column of `language`, or nullptr when the table has none for it.
const std::string* Column(const Statics::Locale& row, SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Arabic:
            return &row.ar;
        case SystemLanguage::English:
            return &row.en;
        case SystemLanguage::French:
            return &row.fr;
        case SystemLanguage::German:
            return &row.de;
        case SystemLanguage::Indonesian:
            return &row.id_;
        case SystemLanguage::Italian:
            return &row.it;
        case SystemLanguage::Japanese:
            return &row.ja;
        case SystemLanguage::Korean:
            return &row.ko;
        case SystemLanguage::Portuguese:
            return &row.po;
        case SystemLanguage::Russian:
            return &row.ru;
        case SystemLanguage::Spanish:
            return &row.es;
        case SystemLanguage::Thai:
            return &row.th;
        case SystemLanguage::Turkish:
            return &row.tu;
        case SystemLanguage::ChineseSimplified:
            return &row.zh_simp;
        case SystemLanguage::ChineseTraditional:
            return &row.zh_trad;
        default:
            return nullptr;
    }
}

// `text` with every occurrence of `from` replaced by `to`.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a `to` that contains `from` cannot loop
    // forever. `from` must not be empty: an empty match is found at every position and the loop
    // would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

std::string ExtensionMethod::Locale(std::string_view o) {
    if (o.empty()) {
        return "";
    }
    const std::string key(o);
    // The qualifier is needed because inside this class the bare name Locale finds the method, not
    // the row type.
    const Statics::Locale* row = DataBase::Get<Statics::Locale>(key);
    if (row == nullptr) {
        platform::Log::Info("<color=#FF0000>Not Found : " + key + "</color>");
        return key;
    }
    // The language is read on each lookup. An empty cell yields an empty text; the key stands in
    // only when the language has no column.
    const std::string* column = Column(*row, Core::App::Language());
    // Tables keep line breaks as the two characters "\n", the way the sheet editor writes them.
    return ReplaceAll(column != nullptr ? *column : key, "\\n", "\n");
}

std::string ExtensionMethod::Locale(std::string_view o, const std::vector<std::string>& parameters) {
    std::string text = Locale(o);
    // One pass per parameter over the text filled so far: "{0} of {1}" with "3" and "10" becomes
    // "3 of {1}", then "3 of 10". A "{1}" inside parameter 0 is therefore filled too, and a
    // placeholder without a parameter stays as written.
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        text = ReplaceAll(std::move(text), "{" + std::to_string(i) + "}", parameters[i]);
    }
    return text;
}

}  // namespace Orrivane::Statics
