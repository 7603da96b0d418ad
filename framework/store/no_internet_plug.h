#pragma once
// Shows `plug` exactly while the device is offline, looked at now and every second of game time
// while enabled. With `forAssetBundlesOnly` it does nothing unless downloadable asset storage is
// on in the settings.
#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "engine/ui/event_interfaces.h"

namespace engine {
class GameObject;
}

namespace QLM {

class NoInternetPlug : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    static constexpr float kRefreshInterval = 1;  // seconds of game time

    void Reflect(engine::FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    // A press on the plug while it watches and the device is offline selects it in the event system.
    void OnPointerDown(engine::PointerEventData& data) override;

    void Refresh();

    engine::Ref<engine::GameObject> plug;
    bool forAssetBundlesOnly = false;
    engine::Coroutine action;
};

}  // namespace QLM
