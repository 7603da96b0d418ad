#pragma once
namespace engine {
// Puts the platform's services into the frame loop: HTTP requests move on once a frame and are
// cancelled at quit. Calling it again changes nothing.
void RegisterPlatformModule();
}  // namespace engine
