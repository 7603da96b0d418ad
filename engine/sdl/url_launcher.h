#pragma once
// Opens addresses with the desktop's opener. The address is one argument of a program started
// directly (no shell), so nothing in it can run as a command; finished openers are reaped once a
// frame so none stays a zombie.
#include <sys/types.h>

#include <string>
#include <vector>

namespace engine::sdl {

class UrlLauncher {
public:
    // `program` is looked up on PATH.
    explicit UrlLauncher(std::string program = "xdg-open") : program_(std::move(program)) {}
    // False (logged) when the opener cannot be started.
    bool Open(const std::string& url);
    // Collects openers that have finished; never waits.
    void Reap();
    int Running() const { return static_cast<int>(children_.size()); }

private:
    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace engine::sdl
