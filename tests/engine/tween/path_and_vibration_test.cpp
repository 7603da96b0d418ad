/*
 * Tests the curve that path tweens follow, then the path tweens themselves, and last the punch and
 * shake tweens. Curves are built directly from points and queried by a fraction of their length.
 * The tween tests move a transform by Goto or by ticks and compare it with such a curve or with
 * hand-worked positions. Shakes draw on the shared random state, so those tests seed it first.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/tween/path_curve.h"
#include "tween_fixture.h"

namespace engine {
namespace {

using detail::PathCurve;

// The first point is the origin, where a new transform starts, so the path tween test can pass the
// rest as waypoints and still get the same curve.
const std::vector<Vector3> kPoints = {{0, 0, 0}, {1, 2, 0}, {3, 1, 0}, {4, 3, 1}, {6, 0, 0}};

TEST(PathCurveTest, ACatmullRomCurvePassesThroughEveryPoint) {
    for (int resolution : {1, 4, 10, 50}) {
        SCOPED_TRACE(testing::Message() << "resolution " << resolution);
        PathCurve curve;
        curve.Build(kPoints, PathType::CatmullRom, resolution);
        for (int i = 0; i < static_cast<int>(kPoints.size()); ++i) {
            // PointAt takes a fraction of the whole length, so the distance to the point is
            // divided by the total.
            const float f = curve.PointDistance(i) / curve.Length();
            ExpectNear(kPoints[static_cast<size_t>(i)], curve.PointAt(f), 1e-4f);
            // The small step forward keeps rounding from landing just before the point and
            // reporting the previous index. At the last point it would pass the end, so 1 is used.
            EXPECT_EQ(i, curve.PointIndexAt(f + 1e-4f < 1 ? f + 1e-4f : 1.0f));
        }
        // Curved, so longer than the straight segments once measured in more than one piece.
        PathCurve straight;
        straight.Build(kPoints, PathType::Linear, resolution);
        // With a resolution of 1 each segment is measured as one straight piece, so the curve
        // comes out no longer than the line.
        if (resolution > 1) {
            EXPECT_GT(curve.Length(), straight.Length());
        }
    }
}

TEST(PathCurveTest, DistanceAlongThePathIsEvenAndDegeneratePathsStayPut) {
    PathCurve line;
    line.Build({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, PathType::Linear, 10);
    EXPECT_FLOAT_EQ(4.0f, line.Length());
    // A quarter of length 4 is 1 unit, halfway along the first leg; three quarters is 3 units,
    // halfway up the second.
    ExpectNear({1, 0, 0}, line.PointAt(0.25f));
    ExpectNear({2, 1, 0}, line.PointAt(0.75f));

    PathCurve curve;
    curve.Build({{0, 0, 0}, {4, 0, 0}}, PathType::CatmullRom, 10);  // mirrored ends: a straight line
    ExpectNear({1, 0, 0}, curve.PointAt(0.25f));

    PathCurve repeated;
    repeated.Build({{1, 1, 0}, {1, 1, 0}, {3, 1, 0}}, PathType::CatmullRom, 10);  // a first point twice
    ExpectNear({1, 1, 0}, repeated.PointAt(0.0f));
    ExpectNear({3, 1, 0}, repeated.PointAt(1.0f));
    // The first segment has no length, so distance 0 belongs to both equal points, and the later
    // index is the one reported.
    EXPECT_EQ(1, repeated.PointIndexAt(0.0f));

    PathCurve single;
    single.Build({{5, 5, 5}}, PathType::CatmullRom, 10);
    // A lone point gives a path without length, and the middle of it must still be that point.
    ExpectNear({5, 5, 5}, single.PointAt(0.5f));
}

TEST_F(TweenTest, APathMovePassesItsWaypointsInOrder) {
    Transform* t = NewTransform();
    std::vector<Vector3> waypoints(kPoints.begin() + 1, kPoints.end());
    std::vector<int> reached;
    Tween move = Tweens::Path(t, waypoints, 4.0f, PathType::CatmullRom, PathMode::Sidescroller2D, 10)
                     .SetEase(Ease::Linear)
                     .OnWaypointChange([&](int i) { reached.push_back(i); });
    PathCurve curve;  // the same curve the tween builds from where the transform starts
    curve.Build(kPoints, PathType::CatmullRom, 10);
    for (int i = 1; i < static_cast<int>(kPoints.size()); ++i) {
        // With a linear ease over 4 seconds, time is proportional to distance, so this lands on
        // waypoint i.
        move.Goto(4.0f * curve.PointDistance(i) / curve.Length());
        ExpectNear(kPoints[static_cast<size_t>(i)], t->Position(), 1e-3f);
    }
    // Index 0 is the starting position, reported as well as the four waypoints.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), reached);
    EXPECT_EQ(Quaternion::Identity, t->Rotation());  // no look-ahead: never turned
}

TEST_F(TweenTest, APathMoveLooksAheadAsItsModeSays) {
    // Each mode turns a different axis towards the motion. For a move straight up, the
    // side-scroller turns 90 degrees to bring its x axis round, while the top-down object already
    // points up and stays at 0.
    struct Case { PathMode mode; Quaternion expected; };
    const Case cases[] = {
        {PathMode::Sidescroller2D, Quaternion::Euler(0, 0, 90)},
        {PathMode::TopDown2D, Quaternion::Euler(0, 0, 0)},
        {PathMode::Full3D, Quaternion::LookRotation(Vector3::Up)},
        {PathMode::Ignore, Quaternion::Identity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode));
        // A new transform for each case, so that no rotation carries over from the mode before.
        Transform* t = NewTransform();
        Tweens::Path(t, {{0, 4, 0}}, 1.0f, PathType::Linear, c.mode).SetLookAhead();  // straight up
        Tick();
        EXPECT_EQ(c.expected, t->Rotation());
    }
}

TEST_F(TweenTest, ASpeedBasedRelativeLocalPathLoopsIncrementally) {
    Transform* parent = NewTransform("Parent");
    parent->SetPosition({10, 0, 0});
    Transform* t = NewTransform("Child");
    t->SetParent(parent, false);
    // The speed makes one pass 2 / 4 = 0.5 seconds, and two loops take 1 second.
    Tween move = Tweens::LocalPath(t, {{1, 0, 0}, {2, 0, 0}}, 4.0f)  // 2 units at 4 per second
                     .SetRelative()
                     .SetSpeedBased()
                     .SetEase(Ease::Linear)
                     .SetLoops(2, LoopType::Incremental);
    Tick(3);
    EXPECT_FLOAT_EQ(0.5f, move.Duration(false));
    // At 0.75 seconds the first loop has added 2 units and the second is halfway, 2 + 1 = 3. The
    // end is at 4, or 14 in the world with the parent at 10.
    ExpectNear({3, 0, 0}, t->LocalPosition());
    Tick();
    ExpectNear({4, 0, 0}, t->LocalPosition());
    ExpectNear({14, 0, 0}, t->Position());
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, PunchesAndShakesReturnToTheirStartValue) {
    Random::InitState(7);
    Transform* t = NewTransform();
    const Vector3 start_position(1, 2, 0);
    const Vector3 start_scale(1, 1, 1);
    const Vector3 start_angles(0, 0, 30);
    struct Case {
        const char* name;
        Tween (*make)(Transform*);
    };
    const Case cases[] = {
        {"punch position", [](Transform* t) { return Tweens::PunchPosition(t, {0.5f, 0.25f, 0}, 1.0f, 7, 1.0f); }},
        {"punch position, stiff", [](Transform* t) { return Tweens::PunchPosition(t, {1, 0, 0}, 0.5f, 0, 0.0f); }},
        {"punch scale", [](Transform* t) { return Tweens::PunchScale(t, {0.2f, 0.2f, 0}, 1.0f, 0, 0.0f); }},
        {"punch rotation", [](Transform* t) { return Tweens::PunchRotation(t, {0, 0, 15}, 1.25f, 10, 1.0f); }},
        {"shake position", [](Transform* t) { return Tweens::ShakePosition(t, 1.0f, 0.5f); }},
        {"shake position, snapped", [](Transform* t) { return Tweens::ShakePosition(t, 1.0f, 3.0f, 10, 90, true, false); }},
        {"shake rotation", [](Transform* t) { return Tweens::ShakeRotation(t, 0.25f, {0, 0, 20}, 5, 90); }},
        {"shake scale", [](Transform* t) { return Tweens::ShakeScale(t, 0.75f, {0.3f, 0.3f, 0}, 10, 180); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one transform, so the start pose is set again before each tween captures
        // it.
        t->SetLocalPosition(start_position);
        t->SetLocalScale(start_scale);
        t->SetLocalEulerAngles(start_angles);
        Tween tween = c.make(t).SetEase(Ease::Linear);
        float moved = 0.0f;
        // Samples at most half a second, and stops early for the short shake that ends after 0.25.
        for (int i = 0; i < 8 && tween.IsActive(); ++i) {
            Tick(1, 0.0625f);
            // Keeps the largest departure in position, scale or degrees. The units are mixed,
            // which does no harm since the total only has to show that something moved.
            moved = std::max({moved, Vector3::Distance(t->LocalPosition(), start_position),
                              Vector3::Distance(t->LocalScale(), start_scale),
                              Quaternion::Angle(t->LocalRotation(), Quaternion::Euler(start_angles))});
        }
        EXPECT_GT(moved, 0.01f) << "it never moved";
        // Another 2.5 seconds outlasts the longest case, 1.25 seconds.
        Tick(40, 0.0625f);
        EXPECT_FALSE(tween.IsActive());
        // All three parts of the pose are compared, so a tween that disturbed a part it does not
        // own would fail too.
        ExpectNear(start_position, t->LocalPosition(), 1e-4f);
        ExpectNear(start_scale, t->LocalScale(), 1e-4f);
        EXPECT_EQ(Quaternion::Euler(start_angles), t->LocalRotation());
    }
}

TEST_F(TweenTest, AShakeIsRepeatableFromTheSameSeed) {
    auto run = [this] {
        // Seeding inside the lambda starts both runs from the same random state.
        Random::InitState(42);
        Transform* t = NewTransform();
        Tweens::ShakePosition(t, 1.0f, {1, 1, 0}).SetEase(Ease::Linear);
        std::vector<Vector3> path;
        // Four ticks cover half of the one-second shake, so the samples are taken while it is
        // still moving.
        for (int i = 0; i < 4; ++i) {
            Tick(1, 0.125f);
            path.push_back(t->LocalPosition());
        }
        return path;
    };
    const std::vector<Vector3> first = run();
    EXPECT_EQ(first, run());
    for (const Vector3& p : first) EXPECT_EQ(0.0f, p.z);  // no strength on z, no movement on z
}

}  // namespace
}  // namespace engine
