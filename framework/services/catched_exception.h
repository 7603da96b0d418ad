#pragma once
// The one log form of every exception the framework catches: the message names where it was
// caught, the exception's short type name and its own message.
#include <exception>
#include <string>

#include "engine/core/exception.h"

namespace QLM {

class CatchedException : public engine::Exception {
public:
    // message: prefix, " ", the short type name of `e`, " - ", the message of `e`.
    CatchedException(const std::string& prefix, const std::exception& e);

    // The trace of `e` without the placeholder frames of stripped builds, then a line "^^^".
    const std::string& StackTrace() const override { return stack_trace_; }
    std::string Source() const override { return source_; }

    const std::string& InnerTypeName() const { return inner_type_; }
    const std::string& InnerMessage() const { return inner_message_; }

    // The trace text as the constructor cleans it.
    static std::string CleanStackTrace(const std::string& trace);

private:
    std::string inner_type_;
    std::string inner_message_;
    std::string source_;
};

}  // namespace QLM
