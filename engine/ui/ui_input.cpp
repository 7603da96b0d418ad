/*
 * Collects pointer samples in one list while the frame reads another, so a sample pushed during a
 * frame waits for the next BeginFrame.
 */
#include "engine/ui/ui_input.h"

namespace engine {

namespace {
struct State {
    std::vector<PointerSample> queued;
    std::vector<PointerSample> frame;
};
State& S() {
    static State* s = new State();
    return *s;
}
}  // namespace

void UiInput::Push(const PointerSample& sample) { S().queued.push_back(sample); }

void UiInput::BeginFrame() {
    auto& s = S();
    s.frame.swap(s.queued);
    // After the swap this holds the previous frame's samples, which would otherwise be replayed.
    s.queued.clear();
}

const std::vector<PointerSample>& UiInput::ThisFrame() { return S().frame; }

void UiInput::Reset() {
    S().queued.clear();
    S().frame.clear();
}

}  // namespace engine
