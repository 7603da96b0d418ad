// Fitting scenes to the screen's shape.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/navigation/aspect.h"
#include "game/navigation/camera_aspect_behaviour.h"
#include "game/navigation/navigation_fixture.h"
#include "game/navigation/offset_data.h"

namespace game {
namespace {

class AspectTest : public testing::NavigationTest {
protected:
    // The aspect is set by hand, so the result does not depend on the window the tests run in.
    // Callers that loop destroy the camera before asking for the next, so one tagged camera exists
    // at a time.
    engine::Camera* MainCamera(float aspect) {
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        auto* camera = go->AddComponent<engine::Camera>();
        camera->SetAspect(aspect);
        return camera;
    }
};

TEST_F(AspectTest, AspectValuesFallIntoTheirClasses) {
    struct Case {
        float aspect;
        AspectClass cls;
        Kivra::ORTOSIZE size;
        float zoom;  // by CameraAspectBehaviour with 16:9 zoom 5 and 4:3 zoom 6.6; 0: unchanged
    };
    // The two classifications are independent: 19.5:9, about 2.17, is Wide for ClassifyAspect, yet
    // GetSize answers _16x9, as it also does for 1.5 and 1.8. Values close to a class can still
    // miss it: 1.4 counts as 4:3, but 1.8 is no longer 16:9.
    const Case cases[] = {
        {4.0f / 3, AspectClass::FourByThree, Kivra::ORTOSIZE::_3x4, 6.6f},
        {1.4f, AspectClass::FourByThree, Kivra::ORTOSIZE::_3x4, 6.6f},
        {1.5f, AspectClass::Unchanged, Kivra::ORTOSIZE::_16x9, 0},
        {16.0f / 9, AspectClass::SixteenByNine, Kivra::ORTOSIZE::_16x9, 5},
        {1.8f, AspectClass::Unchanged, Kivra::ORTOSIZE::_16x9, 0},
        {2.0f, AspectClass::Wide, Kivra::ORTOSIZE::_18x9, 5.4f},
        {19.5f / 9, AspectClass::Wide, Kivra::ORTOSIZE::_16x9, 5.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aspect);
        EXPECT_EQ(ClassifyAspect(c.aspect), c.cls);
        engine::Camera* camera = MainCamera(c.aspect);
        // A size that none of the zooms uses, so an untouched camera can be told from a resized
        // one.
        camera->SetOrthographicSize(1);
        EXPECT_EQ(Kivra::OffsetData::GetSize(), c.size);
        engine::GameObject* holder = engine::GameObject::Create("Fit");
        // The component is added while its object is inactive, so camToResize is set before
        // activation lets it do its work.
        holder->SetActive(false);
        holder->AddComponent<CameraAspectBehaviour>()->camToResize = camera;
        holder->SetActive(true);
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), c.zoom == 0 ? 1 : c.zoom);
        engine::Object::DestroyImmediate(holder);
        engine::Object::DestroyImmediate(camera->GetGameObject());
    }
    // A hundred times the aspect with the rest cut off, not rounded: 1.777... gives 177, where
    // rounding would give 178.
    EXPECT_EQ(AspectValue(4.0f / 3), 133);
    EXPECT_EQ(AspectValue(16.0f / 9), 177);
}

TEST_F(AspectTest, OnFourByThreeScreensListedObjectsMoveAndTakeTheirNonZeroScales) {
    engine::Camera* camera = MainCamera(4.0f / 3);
    auto* item = engine::GameObject::Create("Tree")->AddComponent<Resize>();
    item->GetTransform()->SetLocalPosition({1, 2, 3});
    item->GetTransform()->SetLocalScale({2, 2, 1});
    item->xOffset = 0.5f;
    item->yOffset = -1;
    // The x scale is left unset, and an unset scale counts as "keep": x stays 2 while y becomes
    // 0.8. The offsets are added to the position: 1 + 0.5 = 1.5 and 2 - 1 = 1.
    item->scaleY = 0.8f;
    engine::GameObject* holder = engine::GameObject::Create("Fit");
    holder->SetActive(false);
    auto* fit = holder->AddComponent<CameraAspectBehaviour>();
    fit->camToResize = camera;
    fit->toResize = {item};
    holder->SetActive(true);
    EXPECT_EQ(item->GetTransform()->LocalPosition(), engine::Vector3(1.5f, 1, 3));
    EXPECT_EQ(item->GetTransform()->LocalScale(), engine::Vector3(2, 0.8f, 1));
}

TEST_F(AspectTest, ARowForOneClassMovesTheRectOnlyOnThatClassAndKeepsTheOtherAxis) {
    Kivra::Data row;
    row.Param = Kivra::PARAM::POS_Y;
    row.IsOffsetFor16x9Active = true;
    row.OffsetFor16x9 = -40;
    // The row is active for 16:9 alone, so 4:3 and 2:1 have to leave the y of 25 as it was.
    for (auto [aspect, y] : {std::pair{16.0f / 9, -40.0f}, {4.0f / 3, 25.0f}, {2.0f, 25.0f}}) {
        SCOPED_TRACE(aspect);
        engine::Camera* camera = MainCamera(aspect);
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Panel");
        // The cast holds because CreateWith made the object with a RectTransform as its transform.
        auto* rect = static_cast<engine::RectTransform*>(go->GetTransform());
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetAnchoredPosition({60, 25});
        Kivra::OffsetData::SetData({row}, rect);
        // The offset replaces the old value and is not added to it: y becomes -40, not 25 - 40 =
        // -15, and x keeps its 60.
        EXPECT_EQ(rect->AnchoredPosition(), engine::Vector2(60, y));
        engine::Object::DestroyImmediate(go);
        engine::Object::DestroyImmediate(camera->GetGameObject());
    }
}

}  // namespace
}  // namespace game
