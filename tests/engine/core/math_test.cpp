/*
 * Pins the results of the value types and number helpers with small case tables and hand-worked
 * values. Vectors compare through their own ==, which forgives small rounding errors, while plain
 * floats use the tolerant GoogleTest macros. The conventions fixed here hold across the tests:
 * angles in degrees, x to the right, y up, z forward, and yaw about y.
 */
#include <gtest/gtest.h>

#include "engine/core/bounds.h"
#include "engine/core/color.h"
#include "engine/core/mathf.h"
#include "engine/core/matrix4x4.h"
#include "engine/core/quaternion.h"
#include "engine/core/rect.h"
#include "engine/core/vector.h"

namespace engine {
namespace {

void ExpectNear(Vector3 expected, Vector3 actual, float tolerance) {
    EXPECT_NEAR(expected.x, actual.x, tolerance) << "expected " << expected << ", got " << actual;
    EXPECT_NEAR(expected.y, actual.y, tolerance) << "expected " << expected << ", got " << actual;
    EXPECT_NEAR(expected.z, actual.z, tolerance) << "expected " << expected << ", got " << actual;
}

// --- Mathf ---

TEST(MathfTest, ApproximatelyIsRelativeWithAFloorNearZero) {
    struct Case { float a, b; bool equal; };
    // The allowed gap grows with the values: at 1e6 a gap of 0.5 is equal and 2 is not. Near zero
    // it shrinks to almost nothing, so even 1e-30 differs from 0.
    const Case cases[] = {
        {1.0f, 1.0f + 1e-7f, true}, {1.0f, 1.001f, false}, {1e6f, 1e6f + 0.5f, true},
        {1e6f, 1e6f + 2.0f, false}, {0.0f, 0.0f, true},    {0.0f, 1e-30f, false},
        {-1.0f, 1.0f, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.equal, Mathf::Approximately(c.a, c.b)) << c.a << " vs " << c.b;
}

TEST(MathfTest, RepeatPingPongAndDeltaAngle) {
    struct Case { float t, length, repeat, pingPong; };
    // Repeat stays in [0, length) for negative input too: -1 becomes 2. PingPong runs up and back
    // over twice the length: 4 is 1 past the turn at 3, so it gives 2, and 7.5 is 1.5 into the
    // second round.
    const Case cases[] = {
        {0.0f, 3.0f, 0.0f, 0.0f}, {2.0f, 3.0f, 2.0f, 2.0f}, {3.0f, 3.0f, 0.0f, 3.0f},
        {4.0f, 3.0f, 1.0f, 2.0f}, {-1.0f, 3.0f, 2.0f, 1.0f}, {7.5f, 3.0f, 1.5f, 1.5f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.repeat, Mathf::Repeat(c.t, c.length)) << "Repeat(" << c.t << ")";
        EXPECT_FLOAT_EQ(c.pingPong, Mathf::PingPong(c.t, c.length)) << "PingPong(" << c.t << ")";
    }

    struct AngleCase { float current, target, delta; };
    // The result lies above -180 and goes up to 180, so a half turn counts as +180 from either
    // side. From 0 to 270 the shorter way is -90.
    const AngleCase angles[] = {
        {0, 90, 90}, {0, 270, -90}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, -180, 180}, {720, 45, 45},
    };
    for (const AngleCase& c : angles)
        EXPECT_FLOAT_EQ(c.delta, Mathf::DeltaAngle(c.current, c.target)) << c.current << " -> " << c.target;
    // The short way from 350 to 10 is +20, and a quarter of it gives 355; plain interpolation
    // would give 265.
    EXPECT_FLOAT_EQ(355.0f, Mathf::LerpAngle(350.0f, 10.0f, 0.25f));
}

TEST(MathfTest, RoundToIntRoundsHalvesToEven) {
    struct Case { float f; int expected; };
    // A tie goes to the even neighbour: 2.5 and -2.5 give 2 and -2, while 3.5 gives 4.
    const Case cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {2.4f, 2}, {2.6f, 3}, {0.5f, 0}, {-0.6f, -1}};
    for (const Case& c : cases) EXPECT_EQ(c.expected, Mathf::RoundToInt(c.f)) << c.f;
    EXPECT_EQ(-3, Mathf::FloorToInt(-2.5f));
    EXPECT_EQ(-2, Mathf::CeilToInt(-2.5f));
}

TEST(MathfTest, ClampedAndUnclampedHelpers) {
    EXPECT_FLOAT_EQ(10.0f, Mathf::Lerp(0.0f, 10.0f, 2.0f));
    EXPECT_FLOAT_EQ(20.0f, Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f));
    EXPECT_FLOAT_EQ(0.0f, Mathf::InverseLerp(5.0f, 5.0f, 7.0f));
    EXPECT_FLOAT_EQ(0.25f, Mathf::InverseLerp(0.0f, 8.0f, 2.0f));
    EXPECT_FLOAT_EQ(1.0f, Mathf::Sign(0.0f));
    EXPECT_FLOAT_EQ(5.0f, Mathf::MoveTowards(4.5f, 5.0f, 1.0f));
    EXPECT_FLOAT_EQ(-10.0f, Mathf::MoveTowardsAngle(0.0f, 270.0f, 10.0f));  // the short way round
    // 3 is as near to 2 as to 4, and the tie goes up. For 70, 64 is nearer than 128.
    EXPECT_EQ(4, Mathf::ClosestPowerOfTwo(3));
    EXPECT_EQ(64, Mathf::ClosestPowerOfTwo(70));
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1024));
    // Zero is a special case: the usual bit test n & (n - 1) gives 0 for it as well.
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
}

// --- vectors ---

TEST(VectorTest, EqualityIsApproximateAndTinyVectorsNormaliseToZero) {
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.001f));
    EXPECT_EQ(Vector3::Zero, Vector3(1e-6f, 0, 0).Normalized());
    EXPECT_EQ(Vector2::Up, Vector2(0, 5).Normalized());
    EXPECT_EQ(Vector2(3, 4), Vector2(Vector3(3, 4, 9)));
    EXPECT_EQ(Vector3(3, 4, 0), Vector3(Vector2(3, 4)));
}

TEST(VectorTest, AnglesMovesAndProjections) {
    EXPECT_FLOAT_EQ(90.0f, Vector2::SignedAngle(Vector2::Right, Vector2::Up));
    EXPECT_FLOAT_EQ(-90.0f, Vector2::SignedAngle(Vector2::Up, Vector2::Right));
    // A zero vector has no direction, and the answer is 0 rather than the NaN of a division by its
    // length.
    EXPECT_FLOAT_EQ(0.0f, Vector3::Angle(Vector3::Zero, Vector3::Up));
    EXPECT_EQ(Vector3(10, 0, 0), Vector3::MoveTowards(Vector3(9.5f, 0, 0), Vector3(10, 0, 0), 1.0f));
    EXPECT_EQ(Vector3(1, 0, 0), Vector3::MoveTowards(Vector3::Zero, Vector3(10, 0, 0), 1.0f));
    EXPECT_EQ(Vector2(3, 0), Vector2::ClampMagnitude(Vector2(10, 0), 3.0f));
    // The length of the axis does not matter: 2 * 7 / 49 * 7 = 2. A zero axis gives zero rather
    // than a division by its squared length.
    EXPECT_EQ(Vector3(2, 0, 0), Vector3::Project(Vector3(2, 5, 0), Vector3(7, 0, 0)));
    EXPECT_EQ(Vector3::Zero, Vector3::Project(Vector3(2, 5, 0), Vector3::Zero));
    EXPECT_EQ(Vector3::Forward, Vector3::Cross(Vector3::Right, Vector3::Up));
}

// --- quaternions ---

TEST(QuaternionTest, EulerAnglesRoundTripIntoZeroTo360) {
    struct Case { Vector3 in, out; };
    // Angles come back in [0, 360), so -30 reads as 330. At a pitch of 90 or 270, yaw and roll
    // turn about the same line and cannot be told apart, so these cases keep roll at 0 and expect
    // the whole turn in yaw.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-30, -45, -60}, {330, 315, 300}},
        {{90, 30, 0}, {90, 30, 0}},
        {{-90, 10, 0}, {270, 10, 0}},
        {{270, 0, 0}, {270, 0, 0}},
        {{45, 180, 90}, {45, 180, 90}},
        {{100, 0, 0}, {80, 180, 180}},  // pitch past the pole comes back as the equal rotation
        {{0, 360, -360}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::Euler(c.in);
        Vector3 angles = q.EulerAngles();
        ExpectNear(c.out, angles, 1e-3f);
        EXPECT_EQ(q, Quaternion::Euler(angles)) << c.in << " came back as " << angles;
    }
}

TEST(QuaternionTest, RotatesVectorsRollThenPitchThenYaw) {
    EXPECT_EQ(Vector3::Up, Quaternion::Euler(0, 0, 90) * Vector3::Right);
    EXPECT_EQ(Vector3::Right, Quaternion::Euler(0, 90, 0) * Vector3::Forward);
    EXPECT_EQ(Vector3::Down, Quaternion::Euler(90, 0, 0) * Vector3::Forward);
    // Z is applied before Y: right turns up first, and the yaw leaves up alone.
    EXPECT_EQ(Vector3::Up, Quaternion::Euler(0, 90, 90) * Vector3::Right);
    // Written as a product, the rotation applied first stands on the right: roll, then pitch, then
    // yaw.
    EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 0, 90),
              Quaternion::Euler(90, 90, 90));
}

TEST(QuaternionTest, InterpolationAndConstruction) {
    Quaternion yaw90 = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(Quaternion::Euler(0, 45, 0), Quaternion::Slerp(Quaternion::Identity, yaw90, 0.5f));
    EXPECT_EQ(yaw90, Quaternion::Slerp(Quaternion::Identity, yaw90, 3.0f));
    // Halfway, Lerp and Slerp agree by symmetry; at other fractions they can differ.
    EXPECT_EQ(Quaternion::Euler(0, 45, 0), Quaternion::Lerp(Quaternion::Identity, yaw90, 0.5f));
    EXPECT_EQ(Quaternion::Euler(0, 30, 0), Quaternion::RotateTowards(Quaternion::Identity, yaw90, 30.0f));
    EXPECT_NEAR(90.0f, Quaternion::Angle(Quaternion::Identity, yaw90), 1e-3f);
    EXPECT_EQ(yaw90, Quaternion::AngleAxis(90, Vector3(0, 5, 0)));
    EXPECT_EQ(yaw90, Quaternion::LookRotation(Vector3::Right));
    EXPECT_EQ(Vector3::Up, Quaternion::FromToRotation(Vector3::Right, Vector3::Up) * Vector3::Right);
    // For opposite vectors the axis is not unique, so the test looks at where the vector ends up,
    // not at the quaternion.
    EXPECT_EQ(Vector3::Left, Quaternion::FromToRotation(Vector3::Right, Vector3::Left) * Vector3::Right);
    EXPECT_EQ(Quaternion::Identity, yaw90 * Quaternion::Inverse(yaw90));
    Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_EQ(q, Quaternion(-q.x, -q.y, -q.z, -q.w));  // the same rotation
}

// --- matrices ---

TEST(Matrix4x4Test, TrsTransformsPointsAndInvertsToIdentity) {
    // (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and moved to (1, 4, 3).
    // MultiplyVector() skips the move and stays at (0, 2, 0).
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 0, 90), {2, 2, 2});
    EXPECT_EQ(Vector3(1, 4, 3), m.MultiplyPoint(Vector3(1, 0, 0)));
    EXPECT_EQ(Vector3(1, 4, 3), m.MultiplyPoint3x4(Vector3(1, 0, 0)));
    EXPECT_EQ(Vector3(0, 2, 0), m.MultiplyVector(Vector3(1, 0, 0)));
    EXPECT_EQ(Vector3(1, 2, 3), m.GetPosition());

    Matrix4x4 skewed = Matrix4x4::TRS({-4, 0.5f, 7}, Quaternion::Euler(10, 200, -35), {0.5f, 3, -2});
    EXPECT_TRUE((skewed * skewed.Inverse()).IsIdentity()) << skewed * skewed.Inverse();
    EXPECT_TRUE((skewed.Inverse() * skewed).IsIdentity());
    // Rotation and translation leave the determinant alone, so it is the product of the scales:
    // 0.5 * 3 * -2 = -3.
    EXPECT_NEAR(-3.0f, skewed.Determinant(), 1e-4f);
    // A scale of 0 flattens an axis and has no inverse; the zero matrix stands for that.
    EXPECT_EQ(Matrix4x4::Zero, Matrix4x4::Scale({1, 0, 1}).Inverse());

    // A product applies its right-hand matrix first.
    Matrix4x4 parent = Matrix4x4::TRS({5, 0, 0}, Quaternion::Euler(0, 90, 0), Vector3::One);
    EXPECT_EQ(parent.MultiplyPoint(skewed.MultiplyPoint(Vector3(1, 1, 1))), (parent * skewed).MultiplyPoint(Vector3(1, 1, 1)));
    EXPECT_EQ(parent, parent.Transpose().Transpose());
    Matrix4x4 moved = Matrix4x4::Identity;
    // Column 3 holds the translation.
    moved.SetColumn(3, {7, 8, 9, 1});
    EXPECT_EQ(Vector3(7, 8, 9), moved.GetPosition());
    EXPECT_EQ(Vector3(8, 8, 9), moved.MultiplyPoint(Vector3(1, 0, 0)));
}

// --- colours ---

TEST(ColorTest, ParsesHtmlStrings) {
    struct Case { const char* text; bool ok; Color32 expected; };
    // Short forms double a digit, so the alpha 8 is 0x88 = 136, while 80 is 128. After the hash,
    // 3, 4, 6 or 8 digits parse and 2 or 7 do not; names ignore case, and digits without a hash
    // are refused.
    const Case cases[] = {
        {"#FF0000", true, {255, 0, 0, 255}},    {"#f00", true, {255, 0, 0, 255}},
        {"#FF000080", true, {255, 0, 0, 128}},  {"#F008", true, {255, 0, 0, 136}},
        {"#12abEF", true, {0x12, 0xAB, 0xEF, 255}}, {"red", true, {255, 0, 0, 255}},
        {"Lightblue", true, {0xAD, 0xD8, 0xE6, 255}}, {"darkblue", true, {0, 0, 0xA0, 255}},
        {"grey", true, {128, 128, 128, 255}},   {"", false, {}},
        {"#", false, {}},                       {"#GG0000", false, {}},
        {"FF0000", false, {}},                  {"#FF00000", false, {}},
        {"#FF", false, {}},                     {"notacolor", false, {}},
        {" red", false, {}},
    };
    for (const Case& c : cases) {
        // Starts at a value that none of the cases yields, so a failed parse that writes to it
        // shows.
        Color color(0.25f, 0.25f, 0.25f, 0.25f);
        ASSERT_EQ(c.ok, TryParseHtmlString(c.text, color)) << '"' << c.text << '"';
        if (c.ok) EXPECT_EQ(c.expected, Color32(color)) << '"' << c.text << '"';
        else EXPECT_EQ(Color(0.25f, 0.25f, 0.25f, 0.25f), color) << "failed parse changed the colour";
    }
}

TEST(ColorTest, HtmlStringsAndByteConversion) {
    // 0.5 * 255 is 127.5, which rounds to 128, hex 80.
    EXPECT_EQ("FF8000", ToHtmlStringRGB(Color(1, 0.5f, 0)));
    EXPECT_EQ("FF00FF00", ToHtmlStringRGBA(Color(2, -1, 1, 0)));  // clamped
    EXPECT_EQ(Color32(0, 128, 255, 255), Color32(Color(0, 0.5f, 1)));
    EXPECT_EQ(Color(1, 0, 0, 1), Color(Color32(255, 0, 0, 255)));
    EXPECT_FLOAT_EQ(1.0f, Color().a);
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 0.5f), Color::Lerp(Color::Clear, Color::White, 0.5f));
}

TEST(ColorTest, HsvRoundTrip) {
    const Color colors[] = {Color::Red, Color::Yellow, Color(0.2f, 0.7f, 0.4f), Color(0.9f, 0.1f, 0.6f),
                            Color::Gray, Color::Black, Color(0.3f, 0.3f, 0.8f)};
    for (Color c : colors) {
        float h, s, v;
        Color::RGBToHSV(c, h, s, v);
        // Greys and black have no hue, yet h must still be in [0, 1); 1 is the same hue as 0.
        EXPECT_GE(h, 0.0f);
        EXPECT_LT(h, 1.0f);
        EXPECT_EQ(c, Color::HSVToRGB(h, s, v)) << c << " via hsv " << h << ", " << s << ", " << v;
    }
    float h, s, v;
    Color::RGBToHSV(Color::Cyan, h, s, v);
    EXPECT_FLOAT_EQ(0.5f, h);
    EXPECT_EQ(Color::Red, Color::HSVToRGB(1.0f, 1.0f, 1.0f));  // hue wraps
}

// --- rects and bounds ---

TEST(RectTest, ContainsIsHalfOpenAndTouchingRectsDoNotOverlap) {
    Rect r(0, 0, 10, 10);
    struct Case { Vector2 p; bool inside; };
    // The low edges belong to the rect and the high ones do not, so a point on the border between
    // two neighbours lies in just one of them.
    const Case points[] = {{{0, 0}, true},      {{9.99f, 9.99f}, true}, {{10, 5}, false},
                           {{5, 10}, false},    {{-0.01f, 5}, false},   {{5, 5}, true}};
    for (const Case& c : points) EXPECT_EQ(c.inside, r.Contains(c.p)) << c.p;
    EXPECT_TRUE(Rect(10, 0, -10, 10).Contains(Vector2(5, 5)));  // negative width

    struct OverlapCase { Rect other; bool overlaps; };
    const OverlapCase others[] = {{{10, 0, 5, 5}, false}, {{9, 9, 5, 5}, true}, {{2, 2, 1, 1}, true},
                                  {{0, 10, 10, 10}, false}, {{-5, -5, 30, 30}, true}};
    for (const OverlapCase& c : others) {
        EXPECT_EQ(c.overlaps, r.Overlaps(c.other)) << c.other;
        EXPECT_EQ(c.overlaps, c.other.Overlaps(r)) << c.other;
    }
}

TEST(RectTest, MovingOneEdgeKeepsTheOpposite) {
    Rect r(0, 0, 10, 10);
    // The left edge moves to 4 and the upper y edge to 6, which leaves a 6 by 6 rect. SetCenter()
    // then keeps that size, so the corner lands at -3, -3.
    r.SetXMin(4);
    r.SetYMax(6);
    EXPECT_EQ(Rect::MinMaxRect(4, 0, 10, 6), r);
    r.SetCenter({0, 0});
    EXPECT_EQ(Rect(-3, -3, 6, 6), r);
}

TEST(BoundsTest, EncapsulateGrowsToHoldPointsAndBoxes) {
    // Size 2 means -1 to 1. Taking in x = 3 stretches x to -1..3, so the centre moves to 1; the
    // box at y = 5 with size 1 reaches 5.5.
    Bounds b(Vector3::Zero, {2, 2, 2});
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(Vector3(-1, -1, -1), b.Min());
    EXPECT_EQ(Vector3(3, 1, 1), b.Max());
    EXPECT_EQ(Vector3(1, 0, 0), b.center);
    b.Encapsulate(Bounds({0, 5, 0}, {1, 1, 1}));
    EXPECT_EQ(Vector3(3, 5.5f, 1), b.Max());
    b.Encapsulate(Vector3(0, 0, 0));  // already inside: unchanged
    EXPECT_EQ(Vector3(-1, -1, -1), b.Min());

    Bounds unit(Vector3::Zero, Vector3::One);
    EXPECT_TRUE(unit.Contains({0.5f, 0.5f, 0.5f}));  // faces are inside
    EXPECT_FALSE(unit.Contains({0.51f, 0, 0}));
    // Boxes that share a face do intersect, unlike rects: both faces are at x = 0.5. With the
    // centre at 1.1 there is a gap of 0.1.
    EXPECT_TRUE(unit.Intersects(Bounds({1, 0, 0}, Vector3::One)));
    EXPECT_FALSE(unit.Intersects(Bounds({1.1f, 0, 0}, Vector3::One)));
    EXPECT_EQ(Vector3(0.5f, 0.2f, -0.5f), unit.ClosestPoint({4, 0.2f, -9}));
    // Expand() adds to the whole size, so a face moves out by 0.5.
    unit.Expand(1.0f);
    EXPECT_EQ(Vector3(2, 2, 2), unit.Size());
}

}  // namespace
}  // namespace engine
