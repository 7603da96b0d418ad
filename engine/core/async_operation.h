#pragma once
// An asynchronous scene operation: progress from 0 to 1, a done flag and, for loads, an activation
// hold (progress stops at 0.9 until activation is allowed).
#include <functional>
#include <vector>

namespace engine {

class AsyncOperation {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowSceneActivation() const { return allow_activation_; }
    void SetAllowSceneActivation(bool allow) { allow_activation_ = allow; }
    int Priority() const { return priority_; }
    void SetPriority(int p) { priority_ = p; }
    // Called once when the operation is done; at once when it already is.
    void OnCompleted(std::function<void(AsyncOperation*)> f);

private:
    friend class SceneManager;
    friend struct SceneManagerImpl;
    void Finish();
    float progress_ = 0;
    bool done_ = false;
    bool allow_activation_ = true;
    int priority_ = 0;
    std::vector<std::function<void(AsyncOperation*)>> completed_;
};

}  // namespace engine
