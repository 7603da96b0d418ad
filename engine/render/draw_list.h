#pragma once
// The order of drawing, shared by the back end and the tests: back to front by sorting layer
// (its place in the project's list), then by order in layer, then by scene order (depth first
// through the roots of each loaded scene, the survivors' scene last).
#include <vector>

namespace engine {

class Camera;
class Renderer;

class DrawList {
public:
    // Every renderer that has something to draw, enabled on an active object.
    // Pointers are valid until objects are next destroyed.
    static std::vector<Renderer*> Build();
    // Those of them the camera draws: on a layer of its culling mask, touching its view.
    static std::vector<Renderer*> Build(const Camera& camera);
    static bool Sees(const Camera& camera, const Renderer& renderer);
    // Cameras in drawing order (increasing depth, then enable order).
    static std::vector<Camera*> Cameras();

    // The drawing phase's visibility pass: updates every renderer's visible flag against the
    // enabled cameras and sends the became-visible/invisible messages.
    static void UpdateVisibility();
};

}  // namespace engine
