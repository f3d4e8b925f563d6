/*
 * Turns a caller's file name into a path in the persistent-data folder and saves, loads, looks up
 * and deletes the file there. Text goes through the record file that Record builds, which Save and
 * Load share, while bytes go straight to the platform's file calls. The encode flags are not
 * written anywhere, so a file has to be loaded, looked up and deleted with the same flags it was
 * saved with.
 */
#include "framework/app/FileSaveUtil.h"

#include <exception>
#include <filesystem>
#include <span>

#include "framework/app/ExtensionMethod.h"
#include "platform/core/log/Log.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"

namespace Orrivane::Core {

// With encoding on, the name "ab" becomes the bytes 61 00 62 00 and the path ends in "/YQBiAA==";
// with it off, the path ends in "/ab".
std::string FileSaveUtil::GetFullPath(std::string_view fileName, bool useEncodeFileName) {
    const std::string stored =
        useEncodeFileName ? ExtensionMethod::EncodeToBase64(fileName) : std::string(fileName);
    return platform::Paths::persistentDataPath().string() + "/" + stored;
}

bool FileSaveUtil::Save(std::string_view fileName, std::string_view data, bool useEncodeFileName,
                        bool useEncodeData) {
    if (RefuseEmptyName(fileName, "Save")) {
        return false;
    }
    // Empty text only earns a warning and is still handed to the record file, unlike the null
    // bytes in SaveBytes, which return before the write.
    if (data.empty()) {
        platform::Log::Warning("[Orrivane.Core.FileSaveUtil.Save] 저장할 정보가 비어있습니다.");
    }
    const std::string text = useEncodeData ? ExtensionMethod::EncodeToBase64(data) : std::string(data);
    // The write goes through a temporary file and a rename, so that a crash mid-write leaves the old file
    // whole instead of a torn profile that would read as a new one.
    if (!Record(fileName, useEncodeFileName, useEncodeData).Save(text)) {
        platform::Log::Error("[FileSaveUtil - Save] Could not write " +
                             GetFullPath(fileName, useEncodeFileName));
        return false;
    }
    return true;
}

std::string FileSaveUtil::Load(std::string_view fileName, bool useEncodeFileName, bool useEncodeData) {
    if (RefuseEmptyName(fileName, "Load")) {
        return "";
    }
    const platform::RecordFile::Loaded loaded = Record(fileName, useEncodeFileName, useEncodeData).Load();
    if (loaded.source == platform::RecordFile::Source::New) {
        return "";
    }
    // The record file answers the text in its stored form, so it is decoded again here although
    // the check in Record has already decoded it once.
    return Decode(loaded.text, useEncodeData).value_or("");
}

platform::RecordFile FileSaveUtil::Record(std::string_view fileName, bool useEncodeFileName,
                                          bool useEncodeData, platform::RecordFile::Check check) {
    // The lambda owns its copy of the flag and the moved-in check, because the record file keeps
    // it after this call has returned. It answers the reason a stored text is unusable, or nullopt
    // when it is usable. Decoding comes first, so `check` is not run on text that failed to
    // decode.
    auto usable = [useEncodeData,
                   check = std::move(check)](const std::string& stored) -> std::optional<std::string> {
        const std::optional<std::string> text = Decode(stored, useEncodeData);
        if (!text) {
            return "it is not valid Base64";
        }
        return check ? check(*text) : std::nullopt;
    };
    return platform::RecordFile(GetFullPath(fileName, useEncodeFileName), std::move(usable));
}

std::optional<std::string> FileSaveUtil::Decode(std::string_view stored, bool useEncodeData) {
    if (!useEncodeData) {
        return std::string(stored);
    }
    // The decoder reports bad input by throwing; catching it here turns a damaged file into
    // nullopt, which Record's check reads as a rejection and Load as "".
    try {
        return ExtensionMethod::DecodeFromBase64(stored);
    } catch (const std::exception& error) {
        platform::Log::Error("[FileSaveUtil - Load] " + std::string(error.what()));
        return std::nullopt;
    }
}

bool FileSaveUtil::SaveBytes(std::string_view fileName, const std::vector<std::uint8_t>* data,
                             bool useEncodeFileName) {
    if (RefuseEmptyName(fileName, "Save")) {
        return false;
    }
    // Only a null pointer counts as no data; an empty vector passes and is written as a file of
    // zero bytes.
    if (data == nullptr) {
        platform::Log::Warning("[Orrivane.Core.FileSaveUtil.Save] 저장할 정보가 비어있습니다.");
        return false;
    }
    const std::string path = GetFullPath(fileName, useEncodeFileName);
    if (!platform::Files::WriteAllBytes(path, std::span<const std::uint8_t>(*data))) {
        platform::Log::Error("[FileSaveUtil - Save] Could not write " + path);
        return false;
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> FileSaveUtil::LoadBytes(std::string_view fileName,
                                                                 bool useEncodeFileName) {
    if (RefuseEmptyName(fileName, "Load")) {
        return std::nullopt;
    }
    return platform::Files::ReadAllBytes(GetFullPath(fileName, useEncodeFileName));
}

bool FileSaveUtil::Exists(std::string_view fileName, bool useEncodeFileName) {
    if (RefuseEmptyName(fileName, "Exists")) {
        return false;
    }
    return platform::Files::Exists(GetFullPath(fileName, useEncodeFileName));
}

void FileSaveUtil::Delete(std::string_view fileName, bool useEncodeFileName) {
    if (RefuseEmptyName(fileName, "Delete")) {
        return;
    }
    const std::string path = GetFullPath(fileName, useEncodeFileName);
    // Looking first keeps a missing file from being logged as a failed delete.
    if (platform::Files::Exists(path) && !platform::Files::Delete(path)) {
        platform::Log::Error("[FileSaveUtil - Delete] Could not delete " + path);
    }
}

// True means refuse, so callers return at once. Without this stop an empty name would give a path
// that is just the folder and "/".
bool FileSaveUtil::RefuseEmptyName(std::string_view fileName, std::string_view operation) {
    if (!fileName.empty()) {
        return false;
    }
    platform::Log::Error("[Orrivane.Core.FileSaveUtil." + std::string(operation) +
                         "] 파일명이 비어있습니다.");
    return true;
}

}  // namespace Orrivane::Core
