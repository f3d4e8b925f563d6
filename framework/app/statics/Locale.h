#pragma once

#include <string>

#include "framework/app/statics/Data.h"

namespace Orrivane::Statics {

// One localised text by key, a column per language ("id_" is Indonesian: "id" is the base field).
struct Locale : Data {
    static constexpr const char* TypeName = "Locale";

    // English.
    std::string en;
    // Chinese, simplified.
    std::string zh_simp;
    // Chinese, traditional.
    std::string zh_trad;
    // Japanese.
    std::string ja;
    // Korean.
    std::string ko;
    // German.
    std::string de;
    // French.
    std::string fr;
    // Spanish.
    std::string es;
    // Portuguese.
    std::string po;
    // Arabic.
    std::string ar;
    // Italian.
    std::string it;
    // Turkish.
    std::string tu;
    // Thai.
    std::string th;
    // Indonesian.
    std::string id_;
    // Russian.
    std::string ru;

    // The fields of a row.
    template <typename Fields>
    void Describe(Fields& fields) {
        Data::Describe(fields);
        fields.Field("en", en);
        fields.Field("zh_simp", zh_simp);
        fields.Field("zh_trad", zh_trad);
        fields.Field("ja", ja);
        fields.Field("ko", ko);
        fields.Field("de", de);
        fields.Field("fr", fr);
        fields.Field("es", es);
        fields.Field("po", po);
        fields.Field("ar", ar);
        fields.Field("it", it);
        fields.Field("tu", tu);
        fields.Field("th", th);
        fields.Field("id_", id_);
        fields.Field("ru", ru);
    }
};

}  // namespace Orrivane::Statics
