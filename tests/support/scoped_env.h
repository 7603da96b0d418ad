#pragma once
// One environment variable changed for a test and put back as it was when the object goes, so
// the tests after it in the same process see the environment they were started with.
#include <stdlib.h>

#include <optional>
#include <string>

namespace testsupport {

class ScopedEnv {
public:
    explicit ScopedEnv(std::string name) : name_(std::move(name)) {
        if (const char* value = ::getenv(name_.c_str())) saved_ = value;
    }
    ScopedEnv(std::string name, const std::string& value) : ScopedEnv(std::move(name)) { Set(value); }
    ~ScopedEnv() {
        if (saved_)
            ::setenv(name_.c_str(), saved_->c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    void Set(const std::string& value) const { ::setenv(name_.c_str(), value.c_str(), 1); }
    void Unset() const { ::unsetenv(name_.c_str()); }

private:
    std::string name_;
    std::optional<std::string> saved_;
};

}  // namespace testsupport
