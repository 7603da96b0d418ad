/*
 * Compares the current orientation with the remembered one each frame and raises a shared static
 * event when the kind differs. Subscribing creates and enables the monitor, and removing the last
 * handler disables it, which stops the polling. The handlers live in the static event, not in the
 * monitor object.
 */
#include "framework/ui/orientation_monitor.h"

#include "engine/core/debug.h"
#include "engine/platform/screen.h"

namespace QLM {

namespace {

bool CanFlip() {
    using engine::Screen;
    // One allowed direction of each kind is enough; both landscape directions without a portrait
    // one give false.
    const bool to_landscape = Screen::AutorotateToLandscapeLeft() || Screen::AutorotateToLandscapeRight();
    const bool to_portrait = Screen::AutorotateToPortrait() || Screen::AutorotateToPortraitUpsideDown();
    return to_landscape && to_portrait;
}

}  // namespace

const OrientationMonitor::OrientationChangedEvent& OrientationMonitor::OrientationChangedEvent::operator+=(
    const Handler& handler) const {
    if (!CanFlip()) return *this;
    CheckAgent();
    if (OrientationMonitor* agent = Agent()) agent->SetEnabled(true);
    changed += handler;
    return *this;
}

const OrientationMonitor::OrientationChangedEvent& OrientationMonitor::OrientationChangedEvent::operator-=(
    const Handler& handler) const {
    changed -= handler;
    if (OrientationMonitor* agent = Agent(); agent && !changed) agent->SetEnabled(false);
    return *this;
}

bool OrientationMonitor::IsLandscape() {
    CheckAgent();
    OrientationMonitor* agent = Agent();
    // Without a monitor the answer is read straight from the screen.
    return agent ? agent->landscape : CheckLandscapeOrientation();
}

bool OrientationMonitor::CheckLandscapeOrientation() {
    const engine::ScreenOrientation o = engine::Screen::Orientation();
    // Any other value counts as portrait, so turning from landscape left to landscape right is no
    // flip.
    return o == engine::ScreenOrientation::LandscapeLeft || o == engine::ScreenOrientation::LandscapeRight;
}

void OrientationMonitor::OnAgentCreated() { landscape = CheckLandscapeOrientation(); }

void OrientationMonitor::Update() {
    if (!changed) return;
    if (CheckLandscapeOrientation() == landscape) return;
    // Updated before the event, so a handler that calls IsLandscape gets the new orientation.
    landscape = !landscape;
    engine::Debug::LogError("Changed");
    changed.Invoke();
}

}  // namespace QLM
