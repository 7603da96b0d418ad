#include "framework/services/catched_exception.h"

namespace QLM {

namespace {
// What a stripped build prints for a frame without line information.
constexpr const char* kPlaceholderFrame = " (at <00000000000000000000000000000000>:0)";
}  // namespace

CatchedException::CatchedException(const std::string& prefix, const std::exception& e)
    : engine::Exception(prefix + " " + engine::ExceptionTypeName(e) + " - " + engine::ExceptionMessage(e)),
      inner_type_(engine::ExceptionTypeName(e)),
      inner_message_(engine::ExceptionMessage(e)) {
    stack_trace_ = CleanStackTrace(engine::ExceptionStackTrace(e));
    if (auto* ex = dynamic_cast<const engine::Exception*>(&e)) source_ = ex->Source();
}

std::string CatchedException::CleanStackTrace(const std::string& trace) {
    // An exception that was never raised has no trace; the marker line alone still shows where
    // the framework's part of the report ends.
    if (trace.empty()) return "^^^";
    std::string out = trace;
    const std::string frame = kPlaceholderFrame;
    for (size_t at = out.find(frame); at != std::string::npos; at = out.find(frame, at)) out.erase(at, frame.size());
    return out + "\n^^^";
}

}  // namespace QLM
