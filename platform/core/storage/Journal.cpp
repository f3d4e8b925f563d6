#include "platform/core/storage/Journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>

#include "platform/core/log/Log.h"
#include "platform/core/loop/Time.h"
#include "platform/core/storage/JsonFloat.h"
#include "platform/core/storage/Paths.h"

namespace platform {

namespace {

using nlohmann::json;

constexpr const char* kFileName = "journal.jsonl";

// The journal file, kept open from one record to the next; opened again when the persistent-data folder
// moves or the file was removed or replaced under it.
struct JournalFile {
    std::filesystem::path path;
    int fd = -1;
    dev_t device = 0;
    ino_t inode = 0;
    // The size the last whole append left; any other size means someone else wrote since, so the end is
    // checked again.
    off_t end = -1;
};

struct JournalState {
    std::mutex mutex;
    std::vector<json> entries;
    JournalFile file;
    // Set after a failed append, so that a journal that cannot be written logs once, not on every record.
    bool appendFailing = false;
};

JournalState& State() {
    static JournalState* const state = new JournalState;
    return *state;
}

std::string Dump(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Whether `file` still names the open file; `info` is then the file's state.
bool StillOpen(const JournalFile& file, const std::filesystem::path& path, struct stat& info) {
    return file.fd >= 0 && file.path == path && ::stat(path.c_str(), &info) == 0 &&
           info.st_dev == file.device && info.st_ino == file.inode;
}

// Opens the journal at `path` for appending, in place of the one open before; errno on failure, else 0.
int Open(JournalFile& file, const std::filesystem::path& path, struct stat& info) {
    if (file.fd >= 0) {
        ::close(file.fd);
    }
    file = JournalFile{};
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) {
        return errno;
    }
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return error;
    }
    file = JournalFile{.path = path, .fd = fd, .device = info.st_dev, .inode = info.st_ino};
    return 0;
}

// Whether the file ends inside a line, as a write cut short by a full disk leaves it.
bool EndsTorn(const JournalFile& file, const struct stat& info) {
    char last = '\n';
    return info.st_size > 0 && info.st_size != file.end &&
           ::pread(file.fd, &last, 1, info.st_size - 1) == 1 && last != '\n';
}

// Appends the line with one write, first ending a torn last line so that the new entry stays whole; errno
// on failure, else 0. Each line reaches the file before the call returns, as a reader of the file expects.
int AppendLine(JournalFile& file, const std::filesystem::path& path, const std::string& line) {
    struct stat info {};
    if (!StillOpen(file, path, info)) {
        if (const int error = Open(file, path, info); error != 0) {
            return error;
        }
    }
    const std::string text = EndsTorn(file, info) ? "\n" + line : line;
    const ssize_t put = ::write(file.fd, text.data(), text.size());
    const bool whole = put >= 0 && static_cast<std::size_t>(put) == text.size();
    file.end = whole ? info.st_size + put : -1;
    if (put < 0) {
        return errno;
    }
    return whole ? 0 : ENOSPC;
}

}  // namespace

void Journal::Record(std::string_view service, std::string_view call, json details) {
    if (details.is_null()) {
        details = json::object();
    }
    // Time is the main thread's clock; a worker thread reads it as it stands.
    const int frame = Time::frameCount();
    const double time = JsonFloat(Time::unscaledTime());
    const json serviceText = std::string(service);
    const json callText = std::string(call);
    // Written by hand to keep the members in this order on the line; the entry in memory holds the same.
    std::string line = "{\"frame\":" + std::to_string(frame) + ",\"time\":" + Dump(time) +
                       ",\"service\":" + Dump(serviceText) + ",\"call\":" + Dump(callText) +
                       ",\"details\":" + Dump(details) + "}\n";
    json entry = {{"frame", frame},
                  {"time", time},
                  {"service", std::move(serviceText)},
                  {"call", std::move(callText)},
                  {"details", std::move(details)}};
    const auto file = filePath();

    auto& state = State();
    int error = 0;
    bool firstFailure = false;
    {
        // One lock around both, so that the file and the memory list the entries in the same order.
        std::lock_guard lock(state.mutex);
        state.entries.push_back(std::move(entry));
        error = AppendLine(state.file, file, line);
        firstFailure = error != 0 && !state.appendFailing;
        state.appendFailing = error != 0;
    }
    if (firstFailure) {
        char buffer[256];
        Log::Error("Could not append to the journal \"" + file.string() +
                   "\": " + strerror_r(error, buffer, sizeof buffer) +
                   "; entries are kept in memory until the journal can be written again.");
    }
}

const std::vector<json>& Journal::Entries() {
    return State().entries;
}

std::vector<json> Journal::EntriesFor(std::string_view service) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::vector<json> found;
    for (const auto& entry : state.entries) {
        if (entry["service"].get_ref<const std::string&>() == service) {
            found.push_back(entry);
        }
    }
    return found;
}

void Journal::Clear() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.entries.clear();
}

std::filesystem::path Journal::filePath() {
    return Paths::persistentDataPath() / kFileName;
}

}  // namespace platform
