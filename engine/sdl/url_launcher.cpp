/*
 * Open starts the program without waiting and keeps its pid, and Reap drops the pids of those that
 * have ended.
 */
#include "engine/sdl/url_launcher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "engine/core/debug.h"

extern char** environ;

namespace engine::sdl {

bool UrlLauncher::Open(const std::string& url) {
    Reap();
    std::string program = program_;
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so the message is made from that and not from
    // errno.
    if (error != 0) {
        Debug::LogError("Application.OpenURL: cannot start " + program_ + ": " + std::strerror(error));
        return false;
    }
    children_.push_back(pid);
    return true;
}

void UrlLauncher::Reap() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        pid_t done = waitpid(pid, &status, WNOHANG);
        // A result of 0 means still running and keeps the pid.
        return done == pid || done < 0;
    });
}

}  // namespace engine::sdl
