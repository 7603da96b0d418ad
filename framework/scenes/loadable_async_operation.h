#pragma once
// A pending engine operation as a loadable: done when the operation is, or when disposed.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/async_operation.h"
#include "framework/scenes/i_loadable.h"

namespace QLM {

class LoadableAsyncOperation : public ILoadable,
                               public engine::Enumerator,
                               public std::enable_shared_from_this<LoadableAsyncOperation> {
public:
    using OnCompleteCallback = std::function<void(engine::AsyncOperation*)>;

    // Without an operation it is disposed from the start and its identifier is empty.
    explicit LoadableAsyncOperation(std::shared_ptr<engine::AsyncOperation> operation);

    std::string identifier() const override { return hashCode; }
    bool isDone() const override;
    float progress() const override;
    std::string GetProgressBytesString() override { return {}; }
    // Itself: it waits frame by frame until done.
    std::shared_ptr<engine::Enumerator> GetEnumerator() override { return shared_from_this(); }
    void Dispose() override { disposed = true; }

    bool MoveNext() override { return !isDone(); }
    void Reset() override { disposed = false; }

    // Raises ArgumentNullException("onComplete") for an empty callback; a disposed one calls back
    // at once.
    LoadableAsyncOperation& OnComplete(OnCompleteCallback onComplete);
    LoadableAsyncOperation& LoadForNextScene();

    std::shared_ptr<engine::AsyncOperation> operation;
    bool disposed;
    std::string hashCode;
};

class LoadableExtensions {
public:
    // Raises ArgumentNullException("callback") for an empty callback. A finished operation calls
    // back at once and gives a loadable without an operation (done, empty identifier).
    static std::shared_ptr<LoadableAsyncOperation> OnComplete(const std::shared_ptr<engine::AsyncOperation>& operation,
                                                              LoadableAsyncOperation::OnCompleteCallback callback);
};

}  // namespace QLM
