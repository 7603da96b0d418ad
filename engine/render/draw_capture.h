#pragma once
// A software picture of the draw model: what the cameras see, drawn as flat sprite quads (no
// particles, no filtering). It backs screen capture where no window exists, so a headless run
// can still save screenshots; a desktop back end installs its own capture instead.
#include <memory>
#include <string>

namespace engine {

class Texture2D;

class DrawCapture {
public:
    // The screen at `scale` times its size: every camera's background and sprites, back to front.
    static std::unique_ptr<Texture2D> Render(int scale = 1);
    // Render and save as PNG; false (logged) when the file cannot be written.
    static bool CaptureToFile(const std::string& path, int scale);
};

}  // namespace engine
