/*
 * Checks the text that HierarchyDump writes for a scene, and its lookup by path. Objects are made
 * in a fresh active scene named Look, on top of UiTest's setup. One test matches pieces of the
 * dump; the other contrasts FindAny with GameObject::Find, which skips inactive objects.
 */
#include "engine/data/hierarchy_dump.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/scene_manager.h"
#include "engine/physics/box_collider2d.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

class HierarchyDumpTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        SceneManager::SetActiveScene(SceneManager::CreateScene("Look"));
    }
};

TEST_F(HierarchyDumpTest, ListsObjectsWithTheirComponentsStateAndScreenRectangles) {
    Canvas* canvas = MakeCanvas();
    MakeRect("Button", canvas->GetTransform(), {0, 0}, {100, 50});
    GameObject* box = GameObject::Create("Box");
    box->AddComponent<BoxCollider2D>();
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->GetTransform()->SetParent(box->GetTransform(), false);
    hidden->SetActive(false);
    Frames(1);

    std::ostringstream out;
    HierarchyDump::Write(out);
    EXPECT_THAT(out.str(), HasSubstr("scene Look (active)\n"));
    // The button is centred in the 800 by 600 canvas: (800 - 100) / 2 = 350 and (600 - 50) / 2 =
    // 275. Matching both lines as one string also proves that Button directly follows Canvas, one
    // level deeper.
    EXPECT_THAT(out.str(), HasSubstr("  Canvas [Canvas, GraphicRaycaster] rect(0, 0, 800, 600)\n"
                                     "    Button rect(350, 275, 100, 50)\n"));
    EXPECT_THAT(out.str(), HasSubstr("  Box [BoxCollider2D]\n    Hidden (inactive)\n"));
}

TEST_F(HierarchyDumpTest, FindsObjectsByPathWhetherActiveOrNot) {
    GameObject* box = GameObject::Create("Box");
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->GetTransform()->SetParent(box->GetTransform(), false);
    box->SetActive(false);

    EXPECT_EQ(HierarchyDump::FindAny("Box"), box);
    EXPECT_EQ(HierarchyDump::FindAny("Box/Hidden"), hidden);
    EXPECT_EQ(GameObject::Find("Box/Hidden"), nullptr);
    EXPECT_EQ(HierarchyDump::FindAny("Box/Nope"), nullptr);
    // A scene's name is not part of a path.
    EXPECT_EQ(HierarchyDump::FindAny("Look"), nullptr);
}

}  // namespace
}  // namespace engine
