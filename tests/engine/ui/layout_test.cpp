/*
 * Checks where layout groups put their children and what sizes they give them. Each test builds a
 * row or column without a canvas, sets the group's options, triggers a rebuild directly or by
 * running a frame, and compares edges or sizes with sums of padding, spacing and child sizes.
 * Rects are centred on their parent, so edges are measured from its middle.
 */
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/font.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

class LayoutTest : public UiTest {
protected:
    // A 400 x 100 row with three 50 x 30 children.
    HorizontalLayoutGroup* MakeRow(RectTransform* children[3]) {
        RectTransform* row = MakeRect("Row", nullptr, {0, 0}, {400, 100});
        auto* group = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
        // The order is left, right, top, bottom: 10 + 20 leave 370 of the width and 5 + 5 leave 90
        // of the height.
        group->SetPadding({10, 20, 5, 5});
        group->SetSpacing(7);
        for (int i = 0; i < 3; ++i) children[i] = MakeRect("Child" + std::to_string(i), row, {0, 0}, {50, 30});
        return group;
    }
    // The rect's x is the distance from the pivot to the left edge. A child 50 wide with its left
    // edge at -190 has its pivot at -165 and a rect x of -25.
    static float Left(RectTransform* r) { return r->LocalPosition().x + r->GetRect().x; }
    static float Top(RectTransform* r) { return r->LocalPosition().y + r->GetRect().YMax(); }
};

TEST_F(LayoutTest, HorizontalGroupPlacesThreeChildrenWithSpacingAndPadding) {
    RectTransform* children[3];
    HorizontalLayoutGroup* group = MakeRow(children);
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group->GetRectTransform());
    // The row's left edge is at -200, its top at 50.
    EXPECT_FLOAT_EQ(Left(children[0]), -200 + 10);
    EXPECT_FLOAT_EQ(Left(children[1]), -200 + 10 + 50 + 7);
    EXPECT_FLOAT_EQ(Left(children[2]), -200 + 10 + 2 * (50 + 7));
    for (auto* c : children) {
        EXPECT_FLOAT_EQ(Top(c), 50 - 5);
        EXPECT_EQ(c->SizeDelta(), Vector2(50, 30)) << "sizes are left alone";
    }
    EXPECT_FLOAT_EQ(group->PreferredWidth(), 10 + 20 + 3 * 50 + 2 * 7);

    // Centred, the block of children sits in the middle of the padded area.
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    // The block is 164 wide, which leaves 206 of the 370; half of that puts the first child's left
    // edge at -87. Its top is at 50 - 5 - 30 = 15.
    LayoutRebuilder::RebuildAll();
    float block = 3 * 50 + 2 * 7;
    EXPECT_FLOAT_EQ(Left(children[0]), -200 + 10 + (400 - 30 - block) / 2);
    EXPECT_FLOAT_EQ(Top(children[0]), 50 - 5 - (100 - 10 - 30) / 2.0f);
}

TEST_F(LayoutTest, ControlledSizesShareTheRoomByFlexibleSize) {
    RectTransform* children[3];
    HorizontalLayoutGroup* group = MakeRow(children);
    // Child control is not switched off here, so the group sets the sizes and the 50 x 30 from
    // MakeRow is lost. This child is the one with a flexible width, so it takes all the spare
    // room; child 0 asks for nothing and ends at 0.
    children[1]->GetGameObject()->AddComponent<LayoutElement>()->SetFlexibleWidth(2);
    auto* fixed = children[2]->GetGameObject()->AddComponent<LayoutElement>();
    fixed->SetPreferredWidth(60);
    fixed->SetFlexibleWidth(0);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(true);
    Frames(1);
    // 370 inside the padding, 14 of spacing, 60 for the fixed child: 296 shared 0 : 2.
    EXPECT_FLOAT_EQ(children[0]->SizeDelta().x, 0);
    EXPECT_FLOAT_EQ(children[1]->SizeDelta().x, 296);
    EXPECT_FLOAT_EQ(children[2]->SizeDelta().x, 60);
    EXPECT_FLOAT_EQ(children[0]->SizeDelta().y, 90) << "the height fills the row";
    EXPECT_FLOAT_EQ(Left(children[2]), -200 + 10 + 0 + 7 + 296 + 7);
}

TEST_F(LayoutTest, SizeFitterFollowsTheTextAndAGroupOfFitters) {
    RectTransform* column = MakeRect("Column", nullptr, {0, 0}, {300, 10});
    auto* group = column->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    group->SetSpacing(4);
    // Sizes travel upwards: the text and the spacer report preferred heights, the group adds them
    // with its spacing, and the fitter writes the sum over the column's height of 10. The width
    // goes the other way, from the column's 300 to the line.
    column->GetGameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    RectTransform* line = MakeRect("Line", column, {0, 0}, {0, 0});
    auto* text = line->GetGameObject()->AddComponent<Text>();
    text->SetText("one\ntwo");
    text->SetFontSize(20);
    RectTransform* spacer = MakeRect("Spacer", column, {0, 0}, {0, 0});
    spacer->GetGameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(30);
    Frames(1);
    float two_lines = 2 * text->GetFont()->LineHeight(20);
    EXPECT_NEAR(line->SizeDelta().y, two_lines, 1e-3f);
    EXPECT_NEAR(column->SizeDelta().y, two_lines + 4 + 30, 1e-3f);
    EXPECT_FLOAT_EQ(line->SizeDelta().x, 300);
}

}  // namespace
}  // namespace engine
