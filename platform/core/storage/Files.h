#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Whole-file helpers with errors as values. A missing file is a normal answer (nullopt, nothing logged);
// every other failure is logged once here, with the path and the reason, so callers need not log again.
//
// The writes are the project's one atomic write: the bytes go to a temporary file beside the target, which
// is flushed to disk and then renamed over the target. A reader, or the next start after a crash, sees the
// old file or the new one, never a part of either.
class Files {
public:
    // What a read found.
    enum class ReadStatus {
        // The whole file was read.
        Ok,
        // Nothing is at the path.
        Missing,
        // Something is there but could not be read: no permission, an I/O error, not a regular file, or
        // larger than MaxReadSize. Such a file is damaged, not absent: nothing may be written over it.
        Failed,
    };
    // A read's outcome: the status and, when it is Ok, the file's bytes as text.
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        std::string text;
    };

    // Reads stop here: far above any file the application writes, and a bound on what a hostile file (a
    // link to an endless device, a huge file) can cost.
    static constexpr std::size_t MaxReadSize = 16 * 1024 * 1024;

    // Reads a regular file of at most MaxReadSize bytes; a failure is logged with the path and the reason.
    static ReadResult ReadText(const std::filesystem::path& path);
    // The file's text; nullopt when it is missing or cannot be read.
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path);
    // The file's bytes; nullopt when it is missing or cannot be read.
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path);

    // Atomically replaces the file with `text`, creating missing parent folders. False (and the old file
    // untouched) on failure.
    static bool WriteAllText(const std::filesystem::path& path, std::string_view text);
    // Atomically replaces the file with `text` as WriteAllText does, keeping the file it replaces (if any)
    // as `previous`, in the same folder: one flush of the file and one of the folder make both renames
    // durable. A kill between the two renames leaves the old text only as `previous`.
    static bool ReplaceText(const std::filesystem::path& path, std::string_view text,
                            const std::filesystem::path& previous);
    // Atomically replaces the file with `bytes`, as WriteAllText.
    static bool WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

    // True when something (file or folder) exists at `path`.
    static bool Exists(const std::filesystem::path& path);
    // Removes the file (or empty folder); true when something was removed, false when there was nothing
    // there or the removal failed.
    static bool Delete(const std::filesystem::path& path);
    // Creates the folder and its missing parents; true when the folder exists afterwards.
    static bool CreateDirectories(const std::filesystem::path& path);
    // The regular files directly inside `folder`, sorted by name; with an extension (".csv" or "csv"), only
    // the files with that extension. Temporary files of unfinished writes are left out. Empty when the folder
    // is missing.
    static std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                                        std::string_view extension = {});
    // Copies a file, atomically replacing `to`, creating its missing parent folders.
    static bool Copy(const std::filesystem::path& from, const std::filesystem::path& to);
    // Moves a file, atomically replacing `to`, creating its missing parent folders.
    static bool Move(const std::filesystem::path& from, const std::filesystem::path& to);
    // Called before each step that makes a write durable (every flush to disk and every rename) with the
    // step's name; tests use it to stop a process at each such step in turn. Empty (the default): nothing.
    static void SetDurableStepHook(std::function<void(std::string_view step)> hook);
    // Removes the temporary files that writes killed before their rename left directly inside `folder`,
    // except those of writes this process may still be making; answers how many were removed.
    static int ClearStaleTemporaries(const std::filesystem::path& folder);
};

}  // namespace platform
