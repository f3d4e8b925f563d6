#include "platform/runtime/records/RecordWriter.h"

#include <nlohmann/json.hpp>

namespace platform {

void RecordWriter::AppendString(std::string_view text) {
    // nlohmann escapes exactly what JSON requires; a broken UTF-8 sequence becomes U+FFFD rather than
    // failing the whole save.
    text_ += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void RecordWriter::AppendFloat(std::string text) {
    // JSON has no NaN or infinities; the runtime's serializer writes their symbols as strings.
    if (text.back() >= '0' && text.back() <= '9') {
        text_ += text;
    } else {
        text_ += '"' + text + '"';
    }
}

}  // namespace platform
