#include "platform/core/storage/RecordFile.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "platform/core/log/Log.h"
#include "platform/core/storage/Files.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

struct WriteState {
    // Guards the two members only, and is never held while a file is touched or a line logged.
    std::mutex mutex;
    // The files this process has written; their content is its own, so no previous copy is taken again.
    std::set<fs::path> written;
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
}

RecordFile::Loaded RecordFile::Load() const {
    std::lock_guard lock(LockOf(file_));
    if (std::optional<std::string> text = TryLoad(file_)) {
        return {Source::File, std::move(*text)};
    }
    const fs::path previous = PreviousCopyPath();
    if (std::optional<std::string> text = TryLoad(previous)) {
        Log::Warning("\"" + file_.string() + "\" was read from its previous good copy.");
        if (!Files::Exists(file_)) {
            Files::Copy(previous, file_);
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
    if (!ClearWay()) {
        Log::Error("\"" + file_.string() +
                   "\" could not be read nor moved aside; it is kept as it is and not written over.");
        return false;
    }
    MarkWritten(file_);
    return Files::WriteAllText(file_, text);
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

// Before a write: the first write of the process keeps a usable file as the previous good copy; a damaged
// file is moved aside whenever it is found. False when a damaged file could not be moved out of the way.
bool RecordFile::ClearWay() const {
    std::string text;
    std::string reason;
    switch (Inspect(file_, text, reason)) {
        case State::Missing:
            return true;
        case State::Damaged:
            return MoveAside(file_, reason);
        case State::Usable:
            break;
    }
    if (!WrittenBefore(file_)) {
        // A kill between the move and the write leaves only the previous copy, which the next load reads.
        Files::Move(file_, PreviousCopyPath());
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
