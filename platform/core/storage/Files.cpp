/*
 * Reads whole files into memory up to a size limit, and replaces files so that a reader sees the
 * old or the new content. Reads go through ReadWhole, which tells a missing file from a failed
 * read, and ReadLogged, which logs the failure. Writes go through WriteLogged to WriteAtomically:
 * temporary file, flush, rename, flush of the folder. Move renames directly and falls back to Copy
 * and Delete across file systems. A temporary's name carries the process id of its writer, which
 * lets ClearStaleTemporaries tell leftovers from writes in progress.
 */
#include "platform/core/storage/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/core/log/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The text is copied into the returned string, since `buffer` ends with the call.
std::string Reason(int error) {
    char buffer[256];
    // The GNU strerror_r, which is thread-safe and returns the text (not always in `buffer`).
    return strerror_r(error, buffer, sizeof buffer);
}

std::string Quoted(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

// Closes the descriptor on every way out.
class FileDescriptor {
public:
    // A negative descriptor means that nothing is held; closing is then a no-op that reports
    // success.
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor() { Close(); }
    // A copy would close the same number twice, and by the second time it may belong to another
    // file.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    void Reset(int fd) {
        Close();
        fd_ = fd;
    }
    // Closes now; the close's errno when it fails (a write error may surface only here), else 0.
    int Close() {
        if (fd_ < 0) {
            return 0;
        }
        const int result = ::close(fd_);
        // Forgotten even when the close failed: Linux has released the number by then, and closing
        // it again could hit a file opened since.
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// Kept apart because a missing file is a normal answer, while a failed read means that something
// is there which must not be taken for absent.
enum class ReadOutcome { Ok, Missing, Failed };

// Reads the file into `out`, a string or a byte vector. `out` is meaningful only on Ok, since a
// read that fails midway leaves partial bytes in it, and `reason` is set only on Failed.
template <typename Buffer>
ReadOutcome ReadWhole(const fs::path& path, Buffer& out, std::string& reason) {
    // Non-blocking, so that a FIFO in the file's place cannot hang the opening; it is refused below.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) {
        // ENOTDIR means that a parent in the path is itself a file, so nothing can exist at the
        // path.
        if (errno == ENOENT || errno == ENOTDIR) {
            return ReadOutcome::Missing;
        }
        reason = Reason(errno);
        return ReadOutcome::Failed;
    }
    struct stat info {};
    // Asks the open descriptor and not the path, so that the checks below concern the very file
    // that is read, even if the path is replaced meanwhile.
    if (::fstat(file.get(), &info) != 0) {
        reason = Reason(errno);
        return ReadOutcome::Failed;
    }
    if (S_ISDIR(info.st_mode)) {
        reason = "it is a folder";
        return ReadOutcome::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = "it is not a regular file";
        return ReadOutcome::Failed;
    }
    constexpr std::size_t limit = Files::MaxReadSize;
    // Refuses a large file before any memory is taken for it.
    if (static_cast<std::uintmax_t>(info.st_size) > limit) {
        reason = "it is larger than " + std::to_string(limit) + " bytes";
        return ReadOutcome::Failed;
    }
    out.clear();
    // The size is a hint only: the loop reads to the end, whatever the file holds by then, up to the limit.
    out.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t filled = 0;
    while (true) {
        if (filled == out.size()) {
            if (filled > limit) {
                reason = "it grew larger than " + std::to_string(limit) + " bytes while it was read";
                return ReadOutcome::Failed;
            }
            // Doubles up to one byte past the limit; filling that last byte proves the file too
            // large. A full buffer of 16777216 bytes grows to 16777217, not to twice its size.
            out.resize(std::min(out.size() * 2, limit + 1));
        }
        const ssize_t got = ::read(file.get(), out.data() + filled, out.size() - filled);
        if (got < 0) {
            // A signal interrupted the call before any byte was read, so it is simply made again.
            if (errno == EINTR) {
                continue;
            }
            reason = Reason(errno);
            return ReadOutcome::Failed;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    if (filled > limit) {
        reason = "it grew larger than " + std::to_string(limit) + " bytes while it was read";
        return ReadOutcome::Failed;
    }
    // Cuts off the spare room, including the extra byte, so that the size is exactly what was
    // read.
    out.resize(filled);
    return ReadOutcome::Ok;
}

template <typename Buffer>
ReadOutcome ReadLogged(const fs::path& path, Buffer& content) {
    std::string reason;
    const ReadOutcome outcome = ReadWhole(path, content, reason);
    if (outcome == ReadOutcome::Failed) {
        Log::Error("Could not read " + Quoted(path) + ": " + reason + ".");
    }
    return outcome;
}

// Folds a missing file and a failed read into nullopt; a caller that must tell them apart uses
// ReadText.
template <typename Buffer>
std::optional<Buffer> ReadIfPresent(const fs::path& path) {
    Buffer content;
    if (ReadLogged(path, content) != ReadOutcome::Ok) {
        return std::nullopt;
    }
    return content;
}

// Temporary files are hidden siblings of their target: ".<name>.tmp-<pid>-<count>".
constexpr std::string_view kTemporaryMarker = ".tmp-";

// ".save.json.tmp-812-3" matches; "save.json" does not, nor does a name with the marker but no
// leading dot.
bool IsTemporaryName(const std::string& name) {
    return name.size() > 1 && name[0] == '.' && name.find(kTemporaryMarker) != std::string::npos;
}

// The process that made a temporary file, from the "<pid>-<count>" after the marker; 0 when unreadable.
pid_t WriterOf(const std::string& name) {
    // Searches from the end, since the target's own name may contain the marker. In ".a.tmp-812-3"
    // the marker starts at 2, the digits at 7 and the dash is at 10, so 10 - 2 - 5 = 3 characters
    // are taken: "812".
    const std::size_t start = name.rfind(kTemporaryMarker);
    const std::size_t dash = name.find('-', start + kTemporaryMarker.size());
    if (start == std::string::npos || dash == std::string::npos) {
        return 0;
    }
    const std::string digits =
        name.substr(start + kTemporaryMarker.size(), dash - start - kTemporaryMarker.size());
    // Nine digits fit a 32-bit id, and with only digits left the conversion below cannot throw.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) {
        return 0;
    }
    return static_cast<pid_t>(std::stol(digits));
}

// A temporary file is stale when the process that wrote it is gone; ours and a live one's may be in use.
bool IsStaleTemporary(const std::string& name) {
    const pid_t writer = WriterOf(name);
    if (writer == ::getpid()) {
        return false;
    }
    // Signal 0 sends nothing and only asks whether the process exists. ESRCH alone means it is
    // gone; a refusal for lack of permission means it is alive under another user. The test for 0
    // comes first, because kill would take 0 as the caller's own process group. An id reused by
    // another process keeps the file until that one ends.
    return writer <= 0 || (::kill(writer, 0) != 0 && errno == ESRCH);
}

// Atomic, so that threads writing the same target at once get different temporary names.
std::atomic<unsigned> temporaryCounter{0};

std::function<void(std::string_view)>& DurableStepHook() {
    // Built on first use, so it exists whichever caller comes first.
    static std::function<void(std::string_view)> hook;
    return hook;
}

void DurableStep(std::string_view step) {
    if (const auto& hook = DurableStepHook()) {
        hook(step);
    }
}

// A bare name such as "save.json" has an empty parent, which cannot be opened as a folder; "."
// stands for the current one.
fs::path FolderOf(const fs::path& path) {
    fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// Makes a rename or a new file in `folder` durable. Best effort: a failure here does not undo what is done.
void SyncFolder(const fs::path& folder) {
    // A rename is recorded in the folder, which flushing the file itself does not cover.
    FileDescriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.get() >= 0) {
        DurableStep("flush folder");
        ::fsync(handle.get());
    }
}

// One write may take fewer bytes than asked: if 4096 of 10000 are taken, the pointer moves on by
// 4096 and 5904 remain for the next round. A size of 0 writes nothing and succeeds, which gives an
// empty file.
bool WriteAll(int fd, const char* data, std::size_t size, std::string& reason) {
    while (size > 0) {
        const ssize_t put = ::write(fd, data, size);
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            reason = Reason(errno);
            return false;
        }
        data += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

// The steps of the atomic write; on failure, `reason` says what went wrong and no temporary is left. With
// `previous`, the file replaced is renamed there just before the new one takes its place.
bool WriteAtomically(const fs::path& target, const char* data, std::size_t size, std::string& reason,
                     const fs::path* previous = nullptr) {
    // A path that ends in a separator has a folder but no file name to write to.
    if (!target.has_filename()) {
        reason = "the path names no file";
        return false;
    }
    const fs::path folder = FolderOf(target);
    struct stat existing {};
    const bool hadTarget = ::stat(target.c_str(), &existing) == 0;
    // A file in place has its folder; only a new one may need its folders made.
    if (!hadTarget) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) {
            reason = "could not create the folder " + Quoted(folder) + ": " + error.message();
            return false;
        }
    }
    if (hadTarget && S_ISDIR(existing.st_mode)) {
        reason = "a folder is in the way";
        return false;
    }

    // The name is unique within the process; O_EXCL skips a leftover of an earlier process with the same pid.
    fs::path temporary;
    FileDescriptor file;
    // A taken name costs one attempt and the counter moves on to the next; any other error ends
    // the search at once, since a new name would not cure it.
    for (int attempt = 0; attempt < 100 && file.get() < 0; ++attempt) {
        temporary = folder / ("." + target.filename().string() + std::string(kTemporaryMarker) +
                              std::to_string(::getpid()) + "-" + std::to_string(temporaryCounter++));
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            file.Reset(fd);
        } else if (errno != EEXIST) {
            reason = "could not create a temporary file: " + Reason(errno);
            return false;
        }
    }
    if (file.get() < 0) {
        reason = "could not find a free temporary file name";
        return false;
    }

    // Returns false so that a failing step can leave with it directly. The callers build `why`
    // from errno before the call, so the close and unlink here cannot overwrite the error being
    // reported.
    auto abandon = [&](std::string why) {
        file.Close();
        ::unlink(temporary.c_str());
        reason = std::move(why);
        return false;
    };
    // The mask keeps the permission bits of the mode and drops the file type.
    if (hadTarget) {
        // The new file keeps the old one's permissions; if that fails, it keeps the default ones.
        [[maybe_unused]] const int ignored = ::fchmod(file.get(), existing.st_mode & 07777);
    }
    std::string why;
    if (!WriteAll(file.get(), data, size, why)) {
        return abandon(why);
    }
    DurableStep("flush");
    // Must come before the rename. Otherwise a power cut could leave the new name on disk with its
    // content still missing.
    if (::fsync(file.get()) != 0) {
        return abandon("could not flush to disk: " + Reason(errno));
    }
    // Closed by hand and not by the destructor, because a late write error has to stop the rename.
    if (const int closeError = file.Close(); closeError != 0) {
        return abandon("could not close: " + Reason(closeError));
    }
    // On a first write there is nothing to keep, so an existing `previous` is left alone;
    // otherwise the rename replaces it.
    if (previous != nullptr && hadTarget) {
        DurableStep("move");
        if (::rename(target.c_str(), previous->c_str()) != 0) {
            return abandon("could not keep the previous copy: " + Reason(errno));
        }
    }
    DurableStep("rename");
    // The temporary lies in the target's folder, so this is a rename in place that swaps the file
    // in one step.
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        return abandon("could not replace the file: " + Reason(errno));
    }
    SyncFolder(folder);
    return true;
}

bool WriteLogged(const fs::path& path, const char* data, std::size_t size,
                 const fs::path* previous = nullptr) {
    std::string reason;
    if (WriteAtomically(path, data, size, reason, previous)) {
        return true;
    }
    Log::Error("Could not write " + Quoted(path) + ": " + reason + "; the previous file is kept.");
    return false;
}

}  // namespace

// Passes on the distinction between missing and failed that the optional-returning reads lose.
Files::ReadResult Files::ReadText(const fs::path& path) {
    ReadResult result;
    switch (ReadLogged(path, result.text)) {
        case ReadOutcome::Ok:
            result.status = ReadStatus::Ok;
            break;
        case ReadOutcome::Missing:
            result.status = ReadStatus::Missing;
            break;
        case ReadOutcome::Failed:
            result.status = ReadStatus::Failed;
            // A read that broke off midway may have left part of the file here.
            result.text.clear();
            break;
    }
    return result;
}

std::optional<std::string> Files::ReadAllText(const fs::path& path) {
    return ReadIfPresent<std::string>(path);
}

std::optional<std::vector<std::uint8_t>> Files::ReadAllBytes(const fs::path& path) {
    return ReadIfPresent<std::vector<std::uint8_t>>(path);
}

bool Files::WriteAllText(const fs::path& path, std::string_view text) {
    return WriteLogged(path, text.data(), text.size());
}

// When `path` does not exist yet, this is a plain write and `previous` is not touched.
bool Files::ReplaceText(const fs::path& path, std::string_view text, const fs::path& previous) {
    return WriteLogged(path, text.data(), text.size(), &previous);
}

bool Files::WriteAllBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
    return WriteLogged(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// An error while asking, such as a folder that may not be searched, counts as not existing and is
// not logged.
bool Files::Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool Files::Delete(const fs::path& path) {
    std::error_code error;
    // Removing a path that is not there returns false without setting an error, so nothing is
    // logged for it.
    const bool removed = fs::remove(path, error);
    if (error) {
        Log::Error("Could not delete " + Quoted(path) + ": " + error.message() + ".");
        return false;
    }
    return removed;
}

bool Files::CreateDirectories(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // The error is tested and not the returned value, which is also false when the folder was
    // already there.
    if (error) {
        Log::Error("Could not create the folder " + Quoted(path) + ": " + error.message() + ".");
        return false;
    }
    return true;
}

std::vector<fs::path> Files::ListFiles(const fs::path& folder, std::string_view extension) {
    std::string wanted(extension);
    // path.extension() includes the dot, so "csv" becomes ".csv" before comparing. The comparison
    // is exact: "a.CSV" is not listed for "csv".
    if (!wanted.empty() && wanted.front() != '.') {
        wanted.insert(wanted.begin(), '.');
    }
    std::vector<fs::path> files;
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) {
        // A missing folder simply has no files; anything else that prevents the listing is logged.
        if (error != std::errc::no_such_file_or_directory) {
            Log::Error("Could not list the folder " + Quoted(folder) + ": " + error.message() + ".");
        }
        return files;
    }
    for (const auto& entry : entries) {
        std::error_code typeError;
        // An entry whose type cannot be determined is passed over like a folder.
        if (!entry.is_regular_file(typeError)) {
            continue;
        }
        const fs::path& path = entry.path();
        if (IsTemporaryName(path.filename().string())) {
            continue;
        }
        if (!wanted.empty() && path.extension() != wanted) {
            continue;
        }
        files.push_back(path);
    }
    // The order in which a folder is read is unspecified, so sorting gives callers the same order
    // on each run.
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    return files;
}

// Uses ReadWhole directly, so that a failed read gives a single log line naming both paths; a
// failed write is logged by WriteLogged. Here a missing source is an error, and the read limit
// applies. Only the bytes are carried over: an existing `to` keeps its own permissions.
bool Files::Copy(const fs::path& from, const fs::path& to) {
    std::string content;
    std::string reason;
    switch (ReadWhole(from, content, reason)) {
        case ReadOutcome::Ok:
            return WriteLogged(to, content.data(), content.size());
        case ReadOutcome::Missing:
            reason = "there is no such file";
            break;
        case ReadOutcome::Failed:
            break;
    }
    Log::Error("Could not copy " + Quoted(from) + " to " + Quoted(to) + ": " + reason + ".");
    return false;
}

bool Files::Move(const fs::path& from, const fs::path& to) {
    auto fail = [&](const std::string& reason) {
        Log::Error("Could not move " + Quoted(from) + " to " + Quoted(to) + ": " + reason + ".");
        return false;
    };
    struct stat source {};
    // Asked before the folders are made, so that moving a missing file leaves no new folders
    // behind. The type is needed again if the rename fails.
    if (::stat(from.c_str(), &source) != 0) {
        return fail(errno == ENOENT ? "there is no such file" : Reason(errno));
    }
    const fs::path folder = FolderOf(to);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        return fail("could not create the folder " + Quoted(folder) + ": " + error.message());
    }
    DurableStep("move");
    if (::rename(from.c_str(), to.c_str()) == 0) {
        SyncFolder(folder);
        // The rename changed two folders, the one that gained the name and the one that lost it.
        // Two spellings of the same folder merely cost a second flush.
        if (FolderOf(from) != folder) {
            SyncFolder(FolderOf(from));
        }
        return true;
    }
    // Only a move to another file system goes on to the copy. Folders stop here, because ReadWhole
    // refuses them. The source is deleted only after the copy succeeded.
    if (errno != EXDEV || S_ISDIR(source.st_mode)) {
        return fail(Reason(errno));
    }
    // Across file systems a rename cannot work: copy atomically, then remove the source.
    return Copy(from, to) && Delete(from);
}

// Passing an empty function turns the hook off again.
void Files::SetDurableStepHook(std::function<void(std::string_view step)> hook) {
    DurableStepHook() = std::move(hook);
}

// A folder that cannot be listed counts as having nothing to remove and is not logged.
int Files::ClearStaleTemporaries(const fs::path& folder) {
    int removed = 0;
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) {
        return 0;
    }
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        std::error_code typeError;
        // The name is tested first, so ordinary files cost no further query.
        if (!IsTemporaryName(name) || !entry.is_regular_file(typeError) || !IsStaleTemporary(name)) {
            continue;
        }
        // Counts only what this call removed; a file that vanished in the meantime is left out.
        if (Delete(entry.path())) {
            ++removed;
        }
    }
    if (removed > 0) {
        Log::Info("Removed " + std::to_string(removed) + " temporary file(s) of interrupted writes from " +
                  Quoted(folder) + ".");
    }
    return removed;
}

}  // namespace platform
