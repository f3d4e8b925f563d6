#include "platform/core/storage/RecordFile.h"

#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "platform/core/log/Log.h"
#include "platform/core/storage/Files.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// What the folder says of a file: enough to notice that it was written or replaced since.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedSeconds = 0;
    long modifiedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the regular file at `file` (a link is not followed), from one call to the folder; nullopt
// when nothing is there or it is no regular file.
std::optional<FileStamp> StampOf(const fs::path& file) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    return FileStamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

// A file's text as this process last loaded or wrote it, with what the folder said of the file then, so
// that a change made behind the process's back is noticed.
struct KnownText {
    std::string text;
    FileStamp stamp;
};

struct WriteState {
    // Guards the members only, and is never held while a file is touched or a line logged.
    std::mutex mutex;
    // The files this process has written; their content is its own, so no previous copy is taken again.
    std::set<fs::path> written;
    // What the files this process loaded or wrote hold.
    std::map<fs::path, KnownText> known;
    // One lock per record file, so that one writer at a time touches it. Per file, not one for all: a
    // log hook that reads the preferences while another record is being saved must not wait on it.
    std::map<fs::path, std::unique_ptr<std::recursive_mutex>> locks;
};

WriteState& Writes() {
    static WriteState* const state = new WriteState;
    return *state;
}

std::recursive_mutex& LockOf(const fs::path& file) {
    WriteState& state = Writes();
    std::lock_guard lock(state.mutex);
    std::unique_ptr<std::recursive_mutex>& fileLock = state.locks[file];
    if (!fileLock) {
        fileLock = std::make_unique<std::recursive_mutex>();
    }
    return *fileLock;
}

bool WrittenBefore(const fs::path& file) {
    WriteState& state = Writes();
    std::lock_guard lock(state.mutex);
    return state.written.count(file) > 0;
}

void MarkWritten(const fs::path& file) {
    WriteState& state = Writes();
    std::lock_guard lock(state.mutex);
    state.written.insert(file);
}

void Remember(const fs::path& file, std::string_view text) {
    const std::optional<FileStamp> stamp = StampOf(file);
    WriteState& state = Writes();
    std::lock_guard lock(state.mutex);
    if (stamp) {
        state.known[file] = KnownText{std::string(text), *stamp};
    } else {
        state.known.erase(file);
    }
}

// The text of the file, when this process knows it and the file has not changed since.
std::optional<std::string> Known(const fs::path& file) {
    std::optional<KnownText> known;
    {
        WriteState& state = Writes();
        std::lock_guard lock(state.mutex);
        const auto found = state.known.find(file);
        if (found == state.known.end()) {
            return std::nullopt;
        }
        known = found->second;
    }
    if (StampOf(file) != known->stamp) {
        return std::nullopt;
    }
    return std::move(known->text);
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

}  // namespace

RecordFile::RecordFile(fs::path file, Check check) : file_(std::move(file)), check_(std::move(check)) {}

fs::path RecordFile::PreviousCopyPath() const {
    return WithSuffix(file_, PreviousCopySuffix);
}

void RecordFile::ForgetWrites() {
    WriteState& state = Writes();
    std::lock_guard lock(state.mutex);
    state.written.clear();
    state.known.clear();
}

RecordFile::Loaded RecordFile::Load() const {
    std::lock_guard lock(LockOf(file_));
    if (std::optional<std::string> text = TryLoad(file_)) {
        Remember(file_, *text);
        return {Source::File, std::move(*text)};
    }
    const fs::path previous = PreviousCopyPath();
    if (std::optional<std::string> text = TryLoad(previous)) {
        Log::Warning("\"" + file_.string() + "\" was read from its previous good copy.");
        if (!Files::Exists(file_) && Files::Copy(previous, file_)) {
            Remember(file_, *text);
        }
        return {Source::PreviousCopy, std::move(*text)};
    }
    return {};
}

bool RecordFile::KeepAside(std::string_view text, const std::string& reason) const {
    std::lock_guard lock(LockOf(file_));
    const fs::path aside = FreeAsideName();
    Log::Warning("\"" + file_.string() + "\" was read with repairs (" + reason +
                 "); the file as read is kept as \"" + aside.filename().string() + "\".");
    return Files::WriteAllText(aside, text);
}

bool RecordFile::Save(std::string_view text) const {
    std::lock_guard lock(LockOf(file_));
    const std::optional<std::string> known = Known(file_);
    if (known && *known == text) {
        // The file already holds this text: writing it again would cost a flush and gain nothing.
        return true;
    }
    const std::optional<bool> keepPrevious = known ? std::optional<bool>(true) : ClearWay();
    if (!keepPrevious) {
        Log::Error("\"" + file_.string() +
                   "\" could not be read nor moved aside; it is kept as it is and not written over.");
        return false;
    }
    const bool firstWrite = !WrittenBefore(file_);
    MarkWritten(file_);
    const bool written = *keepPrevious && firstWrite ? Files::ReplaceText(file_, text, PreviousCopyPath())
                                                     : Files::WriteAllText(file_, text);
    if (written) {
        Remember(file_, text);
    }
    return written;
}

RecordFile::State RecordFile::Inspect(const fs::path& file, std::string& text, std::string& reason) const {
    Files::ReadResult read = Files::ReadText(file);
    switch (read.status) {
        case Files::ReadStatus::Missing:
            return State::Missing;
        case Files::ReadStatus::Failed:
            reason = "it could not be read";
            return State::Damaged;
        case Files::ReadStatus::Ok:
            break;
    }
    if (check_) {
        if (std::optional<std::string> problem = check_(read.text)) {
            reason = std::move(*problem);
            return State::Damaged;
        }
    }
    text = std::move(read.text);
    return State::Usable;
}

std::optional<std::string> RecordFile::TryLoad(const fs::path& file) const {
    std::string text;
    std::string reason;
    switch (Inspect(file, text, reason)) {
        case State::Missing:
            return std::nullopt;
        case State::Damaged:
            MoveAside(file, reason);
            return std::nullopt;
        case State::Usable:
            break;
    }
    return text;
}

// Before a write whose file this process does not know: a damaged file is moved aside. Answers whether a
// usable file is in place (the first write of the process keeps it as the previous good copy), or nullopt
// when a damaged file could not be moved out of the way.
std::optional<bool> RecordFile::ClearWay() const {
    std::string text;
    std::string reason;
    switch (Inspect(file_, text, reason)) {
        case State::Missing:
            return false;
        case State::Damaged:
            return MoveAside(file_, reason) ? std::optional<bool>(false) : std::nullopt;
        case State::Usable:
            break;
    }
    return true;
}

bool RecordFile::MoveAside(const fs::path& file, const std::string& reason) const {
    const fs::path aside = FreeAsideName();
    Log::Error("The file \"" + file.string() + "\" is damaged (" + reason + "); it is kept aside as \"" +
               aside.filename().string() + "\".");
    return Files::Move(file, aside);
}

fs::path RecordFile::FreeAsideName() const {
    fs::path aside = WithSuffix(file_, CorruptSuffix);
    std::error_code error;
    // A dangling link counts as taken too: nothing is moved or written over it.
    for (int number = 2; fs::exists(fs::symlink_status(aside, error)); ++number) {
        aside = WithSuffix(file_, std::string(CorruptSuffix) + std::to_string(number));
    }
    return aside;
}

}  // namespace platform
