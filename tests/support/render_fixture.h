#pragma once
// The engine fixture plus a live scene with the engine's modules registered, and makers of a
// main camera, sprites and plain objects.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "support/engine_fixture.h"

namespace engine::testing {

class EngineFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1920, 1080);
        SceneManager::CreateScene("Test");
    }

    // An orthographic main camera at (x, y, -10).
    static Camera* MakeCamera(float size = 5, float x = 0, float y = 0) {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag(Camera::kMainCameraTag);
        go->GetTransform()->SetPosition({x, y, -10});
        auto* cam = go->AddComponent<Camera>();
        cam->SetOrthographicSize(size);
        return cam;
    }

    // A w × h pixel sprite (100 pixels a unit, pivot in the middle) on a texture the test keeps.
    Sprite* MakeSprite(int w = 100, int h = 100) {
        texture_ = std::make_unique<Texture2D>(w, h, Color::White);
        sprite_ = std::make_unique<Sprite>(texture_.get(), Rect(0, 0, static_cast<float>(w), static_cast<float>(h)));
        return sprite_.get();
    }

    static GameObject* MakeObject(const std::string& name, Vector3 position = {}) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(position);
        return go;
    }

private:
    std::unique_ptr<Texture2D> texture_;
    std::unique_ptr<Sprite> sprite_;
};

}  // namespace engine::testing
