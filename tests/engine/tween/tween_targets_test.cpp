/*
 * Checks that tweens drive colours and floats purely through IColorTarget and IFloatTarget, using
 * two fake components that hold the values in plain fields. One test runs several tweens over both
 * fakes and reads the fields after a fixed number of ticks. The other asks for a property that the
 * fake denies having, then destroys a component in the middle of its fade.
 */
#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "tween_fixture.h"

namespace engine {
namespace {

// Stand-ins for the components that will implement the target interfaces.
class FakeImage : public Component, public IColorTarget, public IFloatTarget {
public:
    Color color = Color::White;
    float fill = 1.0f;
    Color GetTweenColor() const override { return color; }
    void SetTweenColor(const Color& c) override { color = c; }
    bool HasTweenFloat(FloatProperty p) const override { return p == FloatProperty::FillAmount; }
    float GetTweenFloat(FloatProperty) const override { return fill; }
    void SetTweenFloat(FloatProperty, float v) override { fill = v; }
};

class FakeRect : public Component, public IFloatTarget {
public:
    float alpha = 1.0f;
    Vector2 anchored;
    bool HasTweenFloat(FloatProperty p) const override {
        return p == FloatProperty::Alpha || p == FloatProperty::AnchoredPositionX || p == FloatProperty::AnchoredPositionY;
    }
    float GetTweenFloat(FloatProperty p) const override {
        // Whatever is neither Alpha nor X is taken as Y, here and in the setter, so a property
        // newly admitted by HasTweenFloat needs its own branch in both.
        return p == FloatProperty::Alpha ? alpha : (p == FloatProperty::AnchoredPositionX ? anchored.x : anchored.y);
    }
    void SetTweenFloat(FloatProperty p, float v) override {
        if (p == FloatProperty::Alpha) alpha = v;
        else if (p == FloatProperty::AnchoredPositionX) anchored.x = v;
        else anchored.y = v;
    }
};

TEST_F(TweenTest, ColourAndFloatTargetsAreDrivenThroughTheirInterfaces) {
    auto* image = GameObject::Create("Image")->AddComponent<FakeImage>();
    auto* rect = GameObject::Create("Panel")->AddComponent<FakeRect>();
    Tweens::Color(image, Color(1, 0, 0, 1), 1.0f).SetEase(Ease::Linear);
    Tweens::FillAmount(image, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Fade(rect, 0.0f, 1.0f).SetEase(Ease::Linear);  // a float target's alpha
    Tweens::AnchorPos(rect, {0, -5}, 1.0f).SetEase(Ease::Linear);
    Tick(2);
    EXPECT_EQ(Color(1, 0.5f, 0.5f, 1), image->color);
    EXPECT_FLOAT_EQ(0.5f, image->fill);
    EXPECT_FLOAT_EQ(0.5f, rect->alpha);
    EXPECT_EQ(Vector2(0, -2.5f), rect->anchored);
    EXPECT_TRUE(Tweens::IsTweening(rect));

    Tweens::Fade(image, 0.0f, 0.5f).SetEase(Ease::Linear);  // a colour target's alpha, colour untouched
    // The colour tween and the fade both end on the second of these ticks. The fade was made later
    // and so runs later, which is why its alpha of 0 stays.
    Tick(2);
    EXPECT_EQ(Color(1, 0, 0, 0), image->color);
    EXPECT_FALSE(Tweens::IsTweening(rect));
}

TEST_F(TweenTest, AMissingPropertyIsRefusedAndADestroyedComponentEndsItsTweens) {
    auto* image = GameObject::Create("Image")->AddComponent<FakeImage>();
    EXPECT_FALSE(Tweens::OrthoSize(image, 3.0f, 1.0f).IsActive());
    EXPECT_TRUE(log_.Contains(LogType::Error, "has no orthographic size"));

    Tween fade = Tweens::Fade(image, 0.0f, 1.0f).OnComplete(Record("complete")).OnKill(Record("kill"));
    Frames();
    Object::Destroy(image->GetGameObject());
    // Eight frames are two seconds, well past the fade's one second, so a tween that survived
    // would have recorded its completion.
    Frames(8);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(events_.empty());
}

}  // namespace
}  // namespace engine
