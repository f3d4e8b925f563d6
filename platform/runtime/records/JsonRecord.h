#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/runtime/records/RecordReader.h"
#include "platform/runtime/records/RecordWriter.h"

namespace platform {

// The JSON form of plain records, as the engine's record serializer wrote the save files. A record lists
// its fields once, in declaration order, in a member template that both directions use:
//
//     template <typename Fields>
//     void Describe(Fields& fields) {
//         fields.Field("TutorialCount", TutorialCount);
//         fields.Field("GoodsShopTutorial", GoodsShopTutorial);
//     }
//
// This is the save form (the records under SaveData/ and the framework's own files): plain values, lists,
// optionals and dictionaries with the files' exact float texts and member order, read leniently with the
// problems handed back to the caller, who decides what to keep. It knows no scene objects; components and
// assets list their fields with `Serialize(FieldVisitor&)`, the scene form, which resolves references.
class JsonRecord {
public:
    // The record as one compact JSON object.
    template <typename R>
    static std::string Write(const R& record) {
        std::string text;
        RecordWriter(text).Object(record);
        return text;
    }

    // Fills `record` from a JSON text, leniently (see RecordReader). False, with `record` untouched and a
    // note, when the text is not a JSON object at all.
    template <typename R>
    static bool Read(std::string_view text, R& record, std::vector<std::string>* problems = nullptr) {
        const nlohmann::ordered_json json =
            nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
        if (!json.is_object()) {
            if (problems != nullptr) {
                problems->push_back(json.is_discarded() ? "the text is not JSON"
                                                        : "the text is not a JSON object");
            }
            return false;
        }
        RecordReader reader(json, problems, "");
        record.Describe(reader);
        return true;
    }
};

}  // namespace platform
