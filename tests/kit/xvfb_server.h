// An X server of our own (Xvfb, a 1024 x 768 screen, no window manager) for the tests and
// benchmarks that need a real window.
#pragma once

#include <csignal>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// The display name (":N"), or empty when no server could start; server is then -1.
inline std::string StartXvfb(pid_t& server)
{
    server = -1;
    int fds[2];
    if (pipe(fds) != 0) {
        return "";
    }
    server = fork();
    if (server == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlive a crashed test
        dup2(fds[1], 3);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    // The server writes its display number once it accepts clients.
    std::string number;
    pollfd waiting{fds[0], POLLIN, 0};
    while (server > 0 && poll(&waiting, 1, 10000) > 0) {
        char c = 0;
        if (read(fds[0], &c, 1) != 1 || c == '\n') {
            break;
        }
        number += c;
    }
    close(fds[0]);
    return number.empty() ? "" : ":" + number;
}

inline void StopXvfb(pid_t& server)
{
    if (server > 0) {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }
    server = -1;
}
