/*
 * Lets an engine operation wait in the switcher's queue and be awaited as a routine. Whether it is
 * done follows from the operation and the disposed flag, and completion callbacks either run at
 * once or are handed to the operation. LoadableExtensions does the same starting from a bare
 * operation.
 */
#include "framework/scenes/loadable_async_operation.h"

#include "engine/core/exception.h"
#include "framework/scenes/scene_loader_base.h"

namespace QLM {

// The later initialisers read the member, not the moved-from parameter, so operation must stay
// declared before disposed and hashCode.
LoadableAsyncOperation::LoadableAsyncOperation(std::shared_ptr<engine::AsyncOperation> op)
    : operation(std::move(op)),
      disposed(!operation),
      hashCode(operation ? std::to_string(std::hash<const void*>()(operation.get())) : std::string()) {}

bool LoadableAsyncOperation::isDone() const { return disposed || !operation || operation->IsDone(); }

float LoadableAsyncOperation::progress() const { return operation ? operation->Progress() : 1.0f; }

LoadableAsyncOperation& LoadableAsyncOperation::OnComplete(OnCompleteCallback onComplete) {
    if (!onComplete) throw engine::ArgumentNullException("onComplete");
    // A disposed wrapper can still hold an operation, so the callback may receive one that has not
    // finished.
    if (disposed || !operation)
        onComplete(operation.get());
    else
        operation->OnCompleted(std::move(onComplete));
    return *this;
}

LoadableAsyncOperation& LoadableAsyncOperation::LoadForNextScene() {
    // shared_from_this needs an owning shared_ptr; on an object made without one it throws
    // std::bad_weak_ptr.
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

std::shared_ptr<LoadableAsyncOperation> LoadableExtensions::OnComplete(const std::shared_ptr<engine::AsyncOperation>& operation,
                                                                       LoadableAsyncOperation::OnCompleteCallback callback) {
    if (!callback) throw engine::ArgumentNullException("callback");
    if (!operation || operation->IsDone()) {
        callback(operation.get());
        return std::make_shared<LoadableAsyncOperation>(nullptr);
    }
    auto loadable = std::make_shared<LoadableAsyncOperation>(operation);
    operation->OnCompleted(std::move(callback));
    return loadable;
}

}  // namespace QLM
