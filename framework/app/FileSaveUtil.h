#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/storage/RecordFile.h"

namespace Orrivane::Core {

// The framework's one way to its files: whole files in the persistent-data folder, written atomically and
// read synchronously on the caller's thread. A name and a text content can each be kept as Base64 of their
// UTF-16LE bytes. Text files go through the records' save path: the file a start first replaces is kept
// as the previous good copy, a damaged or unreadable file is moved aside and never written over, and a
// load falls back to the previous copy. Nothing throws: failures are logged and answered with empty
// results.
class FileSaveUtil {
public:
    // The persistent-data folder, "/" and the stored name (encoded when asked).
    static std::string GetFullPath(std::string_view fileName, bool useEncodeFileName);
    // Replaces the file with `data` (encoded when asked); false when nothing was written, the old file kept.
    static bool Save(std::string_view fileName, std::string_view data, bool useEncodeFileName,
                     bool useEncodeData);
    // The file's text, decoded when asked; "" when the file is missing, unreadable or not valid Base64
    // (such a file is kept aside) and there is no usable previous copy.
    static std::string Load(std::string_view fileName, bool useEncodeFileName, bool useEncodeData);
    // The record file behind a stored name, for a record that checks its decoded text (`check` gets the
    // text as Load answers it); Save and Load use the same file with only the Base64 check.
    static platform::RecordFile Record(std::string_view fileName, bool useEncodeFileName, bool useEncodeData,
                                       platform::RecordFile::Check check = {});
    // The text a record file holds, decoded when asked; nullopt (logged) when it is not valid Base64.
    static std::optional<std::string> Decode(std::string_view stored, bool useEncodeData);
    // Replaces the file with the bytes; no bytes at all (null) writes nothing. False when nothing was
    // written.
    static bool SaveBytes(std::string_view fileName, const std::vector<std::uint8_t>* data,
                          bool useEncodeFileName);
    // The file's bytes; nullopt when it is missing or unreadable.
    static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view fileName,
                                                              bool useEncodeFileName);
    // Whether the file exists.
    static bool Exists(std::string_view fileName, bool useEncodeFileName);
    // Removes the file; a missing file is no error.
    static void Delete(std::string_view fileName, bool useEncodeFileName);

private:
    // Logs the empty-name error of `operation` and answers true when the name is empty.
    static bool RefuseEmptyName(std::string_view fileName, std::string_view operation);
};

}  // namespace Orrivane::Core
