#pragma once
// Wait objects of the earlier book design that a click was meant to release; nothing derives from
// them yet.
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace game {

class BaseClickHandler : public engine::Enumerator {
public:
    virtual bool keepWaiting() { return _keepWaiting; }
    virtual void OnClick() = 0;
    void Continue() { _keepWaiting = false; }

    bool MoveNext() override { return keepWaiting(); }
    void Reset() override {}

private:
    bool _keepWaiting = true;
};

namespace w9dr::Update {

// The same, logging its answer each time a waiting routine asks.
class BaseClickHandler : public engine::Enumerator {
public:
    virtual bool keepWaiting();
    virtual void OnClick(engine::Object* data) = 0;
    void Continue() { _keepWaiting = false; }

    bool MoveNext() override { return keepWaiting(); }
    void Reset() override {}

private:
    bool _keepWaiting = true;
};

}  // namespace w9dr::Update
}  // namespace game
