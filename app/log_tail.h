#pragma once
// The last lines of the log, for a script's `expect log`. Bounded: the frame loop is shared with
// the desktop game, which may run for hours with a chatty log.
#include <algorithm>
#include <cstddef>
#include <deque>
#include <string>

#include "engine/core/debug.h"

namespace app {

class LogTail : public engine::LogSink {
public:
    explicit LogTail(size_t capacity) : capacity_(capacity) {}

    void Write(const engine::LogEntry& entry) override {
        if (capacity_ == 0) return;
        if (lines_.size() == capacity_) lines_.pop_front();
        lines_.push_back(entry.message);
    }
    // One of the kept lines contains the text.
    bool Contains(const std::string& text) const {
        return std::any_of(lines_.begin(), lines_.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

private:
    size_t capacity_;
    std::deque<std::string> lines_;
};

}  // namespace app
