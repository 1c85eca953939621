// Running part of a test as the unprivileged user nobody. The tests run as root, for whom every
// permission check passes, so a case about permissions proves something only as another user.
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

constexpr uid_t NOBODY = 65534;

// Only root can become nobody; elsewhere such cases are skipped.
inline bool can_become_nobody() { return ::geteuid() == 0; }

// orvane-tool and other commands run as nobody through the shell.
inline const std::string AS_NOBODY_COMMAND = "setpriv --reuid=65534 --regid=65534 --clear-groups ";

// Runs body in a child process as nobody, without supplementary groups, and returns the text it
// returned, or "cannot become nobody".
inline std::string as_nobody(const std::function<std::string()>& body) {
    int channel[2];
    if (::pipe(channel) != 0) return "cannot become nobody";
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return "cannot become nobody";
    }
    if (child == 0) {
        ::close(channel[0]);
        const bool dropped = ::setgroups(0, nullptr) == 0 && ::setresgid(NOBODY, NOBODY, NOBODY) == 0 &&
                             ::setresuid(NOBODY, NOBODY, NOBODY) == 0;
        const std::string answer = dropped ? body() : "cannot become nobody";
        const ssize_t ignored = ::write(channel[1], answer.data(), answer.size());
        (void)ignored;
        ::_exit(0);  // no test teardown, no leak report: the parent owns those
    }
    ::close(channel[1]);
    std::string answer;
    char buffer[4096];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<size_t>(got));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return answer;
}

// Gives path to nobody, keeping its permissions.
inline void give_to_nobody(const std::string& path) {
    if (::lchown(path.c_str(), NOBODY, NOBODY) != 0) ADD_FAILURE() << "cannot give " << path << " to nobody";
}
