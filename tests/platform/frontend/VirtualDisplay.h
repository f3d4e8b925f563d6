#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace testing_support {

// A private X server (Xvfb) for the window tests, started on a free display that DISPLAY then names.
// Where Xvfb cannot start, `ready` is false and `why` says what was missing, so that tests can skip.
class VirtualDisplay {
private:
    pid_t server_ = -1;
    // Only the process that started the server stops it, not a test's forked child.
    pid_t owner_ = getpid();
    std::string why_;

public:
    // The test program's one server, started on first use and stopped when the program ends.
    static VirtualDisplay& Shared() {
        static VirtualDisplay display;
        return display;
    }

    VirtualDisplay() {
        int pipe[2];
        if (::pipe(pipe) != 0) {
            why_ = "no pipe for the X server's display number";
            return;
        }
        server_ = fork();
        if (server_ == 0) {
            close(pipe[0]);
            const std::string fd = std::to_string(pipe[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipe[1]);
        why_ = server_ < 0 ? "fork failed" : ReadDisplay(pipe[0]);
        close(pipe[0]);
    }
    ~VirtualDisplay() {
        if (server_ > 0 && getpid() == owner_) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool ready() const { return why_.empty(); }
    const std::string& why() const { return why_; }

private:
    // Waits up to ten seconds for Xvfb to write its display number; an empty answer means it did.
    static std::string ReadDisplay(int fd) {
        std::string number;
        pollfd wait{fd, POLLIN, 0};
        char c = 0;
        while (poll(&wait, 1, 10000) > 0 && read(fd, &c, 1) == 1 && c != '\n') {
            number += c;
        }
        if (number.empty()) {
            return "Xvfb (Debian's xvfb package) did not start";
        }
        setenv("DISPLAY", (":" + number).c_str(), 1);
        return {};
    }
};

}  // namespace testing_support
