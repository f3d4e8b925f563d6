#pragma once

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

namespace testing_support {

// Watches a folder for a file that some reader opened and closed without writing: a worker that reads a
// file ahead (a scene, a template) gives no sign of its own that it has read the file, and a test that
// rewrites the file must wait for that.
class ReadWatch {
public:
    explicit ReadWatch(const std::filesystem::path& folder) : fd_(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
        if (fd_ >= 0) {
            inotify_add_watch(fd_, folder.c_str(), IN_CLOSE_NOWRITE);
        }
    }
    ~ReadWatch() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    ReadWatch(const ReadWatch&) = delete;
    ReadWatch& operator=(const ReadWatch&) = delete;

    // True once `file` was read, within five seconds.
    bool WaitFor(const std::string& file) {
        for (int waited = 0; fd_ >= 0 && waited < 50; ++waited) {
            pollfd ready{fd_, POLLIN, 0};
            if (poll(&ready, 1, 100) > 0 && Read(file)) {
                return true;
            }
        }
        return false;
    }

private:
    int fd_;

    bool Read(const std::string& file) {
        alignas(inotify_event) std::array<char, 4096> buffer{};
        const ssize_t length = read(fd_, buffer.data(), buffer.size());
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            if (event->len > 0 && file == event->name) {
                return true;
            }
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
        return false;
    }
};

}  // namespace testing_support
