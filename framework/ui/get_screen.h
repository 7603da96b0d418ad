#pragma once
// The scene camera, for placing things on the screen.
//
// Seam: the screen utilities (the view's edges, alignment) come with the panels and the back key;
// this holds only the camera lookup the ads layer needs, under the same name.
namespace engine {
class Camera;
}

namespace QLM {

class GetScreen {
public:
    // The main camera; else the first camera named "Main Camera"; else the first camera; else null.
    static engine::Camera* FindCamera();
};

}  // namespace QLM
