#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The one save path of every persisted record (saves, preferences, profiles, analytics records), so that
// nothing a file held is ever lost:
// - the first write of a file in a process keeps the file it replaces as the previous good copy
//   ("<name>.bak"); later writes of the same process replace only their own files, so the copy that was
//   good before this start survives the start's own writes; the file is renamed to that copy as the new
//   text takes its place, so a write costs one flush of the file and one of the folder;
// - a save of the text the file already holds (as this process last loaded or wrote it) writes nothing;
// - a damaged file (unreadable, not a regular file, too large, or refused by the record's check) is moved
//   aside as "<name>.corrupt", "<name>.corrupt2" and on, never overwritten;
// - a file that could not be read and could not be moved aside is never written over;
// - a load falls back to the previous good copy.
// Safe to call from any thread: each record file has a lock of its own, so one writer at a time touches it.
class RecordFile {
public:
    // Where a loaded record's text came from.
    enum class Source {
        // Its own file.
        File,
        // The previous good copy, because the file was missing or damaged.
        PreviousCopy,
        // Nowhere: no usable file, so the record starts with its defaults.
        New,
    };

    // Says whether a file's text is a usable record: nullopt when it is, otherwise why it is not.
    using Check = std::function<std::optional<std::string>(const std::string& text)>;

    // A load's outcome: the text of the usable file, and where it came from.
    struct Loaded {
        Source source = Source::New;
        std::string text;
    };

    // Appended to a file's name for its previous good copy.
    static constexpr std::string_view PreviousCopySuffix = ".bak";
    // Appended to a file's name for a kept-aside copy, followed by 2, 3, ... when taken.
    static constexpr std::string_view CorruptSuffix = ".corrupt";

    // The record file at `file`; `check` (empty: any readable text is usable) tells a usable text.
    RecordFile(std::filesystem::path file, Check check = {});

    // The text of the file, or of its previous good copy when the file is missing or damaged; a damaged
    // file is moved aside first. The file is restored from the previous copy when that copy is used.
    Loaded Load() const;
    // Keeps `text`, as a load read it, beside the file under the next kept-aside name, because the load
    // had to repair or default part of it (`reason`, logged). False when the copy could not be written.
    bool KeepAside(std::string_view text, const std::string& reason) const;
    // Replaces the file with `text` (rules above). False when nothing was written: the write failed, or
    // the file in the way could not be read and could not be moved aside.
    bool Save(std::string_view text) const;

    // The file's path.
    const std::filesystem::path& path() const { return file_; }
    // The path of its previous good copy.
    std::filesystem::path PreviousCopyPath() const;
    // Forgets which files this process has already written, as a restart does.
    static void ForgetWrites();

private:
    // What a file in the record's place holds.
    enum class State { Missing, Usable, Damaged };

    std::filesystem::path file_;
    Check check_;

    State Inspect(const std::filesystem::path& file, std::string& text, std::string& reason) const;
    std::optional<std::string> TryLoad(const std::filesystem::path& file) const;
    std::optional<bool> ClearWay() const;
    bool MoveAside(const std::filesystem::path& file, const std::string& reason) const;
    std::filesystem::path FreeAsideName() const;
};

}  // namespace platform
