#pragma once
// The scene camera and the edges of its orthographic view in world units, for placing things at
// the screen's edges. Without a camera the error is logged and every edge is 0.
#include "engine/core/vector.h"

namespace engine {
class Camera;
}

namespace QLM {

class GetScreen {
public:
    // The main camera; else the first camera named "Main Camera"; else the first camera; else null.
    static engine::Camera* FindCamera();
    // The lower-left and upper-right corners of the camera's view (z of the camera).
    static engine::Vector3 MinWorld(const engine::Camera* camera);
    static engine::Vector3 MaxWorld(const engine::Camera* camera);

    // Of FindCamera's view.
    static float left();
    static float right();
    static float bottom();
    static float top();
    static float width();
    static float height();

    static engine::Vector3 ScreenToWorldPoint(const engine::Vector3& point);
    // x and y only.
    static engine::Vector2 WorldToScreenPoint(const engine::Vector3& point);

private:
    // FindCamera, or null after logging that there is none.
    static engine::Camera* RequireCamera();
    // Half the view: orthographic size × aspect, orthographic size.
    static engine::Vector3 HalfView(const engine::Camera* camera);
};

}  // namespace QLM
