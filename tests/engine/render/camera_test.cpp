/*
 * Checks the orthographic camera: conversions between screen, viewport and world, the choice of
 * the main camera, and size tweens. The conversions depend on the shared Screen size, which sets
 * the aspect unless SetAspect overrides it, so the cases change the screen while one camera stays
 * in place.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/tween/tweens.h"
#include "support/render_fixture.h"

namespace engine {
namespace {

class CameraTest : public testing::EngineFixture {};

// Compares each component within 0.001, since the conversions go through floating-point division
// by the aspect.
void ExpectNear(Vector3 expected, Vector3 actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-3f);
    EXPECT_NEAR(expected.y, actual.y, 1e-3f);
    EXPECT_NEAR(expected.z, actual.z, 1e-3f);
}

TEST_F(CameraTest, ScreenAndWorldForSizeFiveAtBothAspects) {
    struct Case {
        int w, h;
        Vector3 screen, world;
    };
    // Size 5: the view is 10 units high and 10 × aspect wide, centred on the camera at (1, 2).
    const Case cases[] = {
        {1920, 1080, {0, 0, 10}, {1 - 5 * 16.0f / 9.0f, -3, 0}},
        {1920, 1080, {960, 540, 10}, {1, 2, 0}},
        {1920, 1080, {1920, 1080, 10}, {1 + 5 * 16.0f / 9.0f, 7, 0}},
        {1024, 768, {0, 0, 10}, {1 - 5 * 4.0f / 3.0f, -3, 0}},
        {1024, 768, {1024, 384, 10}, {1 + 5 * 4.0f / 3.0f, 2, 0}},
        {1024, 768, {256, 576, 10}, {1 - 5 * 2.0f / 3.0f, 4.5f, 0}},
    };
    Camera* cam = MakeCamera(5, 1, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Screen::SetSize(c.w, c.h);
        EXPECT_NEAR(static_cast<float>(c.w) / static_cast<float>(c.h), cam->Aspect(), 1e-5f);
        ExpectNear(c.world, cam->ScreenToWorldPoint(c.screen));
        ExpectNear(c.screen, cam->WorldToScreenPoint(c.world));
    }
}

TEST_F(CameraTest, ViewportPointsAndAnOverriddenAspect) {
    Camera* cam = MakeCamera(5);
    ExpectNear({0.5f, 0.5f, 10}, cam->WorldToViewportPoint({0, 0, 0}));
    ExpectNear({0, 5, 0}, cam->ViewportToWorldPoint({0.5f, 1, 10}));
    // With size 5 and aspect 2 the half width is 10, which puts the left edge at x = -10.
    cam->SetAspect(2);
    ExpectNear({-10, 0, 0}, cam->ViewportToWorldPoint({0, 0.5f, 10}));
    cam->ResetAspect();
    EXPECT_NEAR(16.0f / 9.0f, cam->Aspect(), 1e-5f);
    Rect view = cam->WorldViewRect();
    EXPECT_NEAR(-5 * 16.0f / 9.0f, view.x, 1e-3f);
    EXPECT_NEAR(10, view.height, 1e-3f);
}

TEST_F(CameraTest, MainCameraIsTheEnabledOneTaggedMainCamera) {
    EXPECT_EQ(nullptr, Camera::Main());
    GameObject* other = MakeObject("Other");
    other->AddComponent<Camera>();
    EXPECT_EQ(nullptr, Camera::Main());  // untagged
    Camera* made = MakeCamera();         // created at run time
    EXPECT_EQ(made, Camera::Main());
    EXPECT_EQ(2u, Camera::AllCameras().size());
    // Disabling the component and deactivating its object are tried one at a time, as either alone
    // must take the camera out of the choice.
    made->SetEnabled(false);
    EXPECT_EQ(nullptr, Camera::Main());
    made->SetEnabled(true);
    made->GetGameObject()->SetActive(false);
    EXPECT_EQ(nullptr, Camera::Main());
}

TEST_F(CameraTest, SizeTweensDriveTheOrthographicSize) {
    Camera* cam = MakeCamera(3);
    Tween zoom = Tweens::OrthoSize(cam, 5, 1).SetEase(Ease::Linear);
    // 30 frames are half of the one-second tween, so a linear run from 3 to 5 stands at 4.
    Frames(30);
    EXPECT_NEAR(4, cam->OrthographicSize(), 0.05f);
    Object::Destroy(cam->GetGameObject());
    Frames(2);
    EXPECT_FALSE(zoom.IsActive());  // it ends with its camera
    Tweens::Reset();
}

}  // namespace
}  // namespace engine
