// Steady tween updates allocate nothing. Counted by replacing the global allocation functions
// of this test program (plain malloc underneath); left out under the address sanitizer, which
// keeps its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "tween_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define POTIONSHOP_COUNT_ALLOCATIONS 0
#else
#define POTIONSHOP_COUNT_ALLOCATIONS 1
#endif

namespace {
long g_allocations = 0;
}  // namespace

#if POTIONSHOP_COUNT_ALLOCATIONS
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace engine {
namespace {

TEST_F(TweenTest, SteadyUpdatesAllocateNothing) {
    if (!POTIONSHOP_COUNT_ALLOCATIONS) GTEST_SKIP() << "allocations are not counted under the sanitizer";
    Transform* t = NewTransform();
    Transform* other = NewTransform("Other");
    float value = 0;
    int updates = 0;
    Tweens::Virtual(0, 1, 100, [&](float v) { value = v; }).SetLoops(-1, LoopType::Yoyo).OnUpdate([&] { ++updates; });
    Tweens::Move(t, {5, 0, 0}, 0.5f).SetLoops(-1, LoopType::Yoyo);
    Tweens::LocalRotate(other, {0, 0, 90}, 0.5f, RotateMode::LocalAxisAdd).SetLoops(-1, LoopType::Incremental);
    Tweens::Path(other, {{1, 1, 0}, {2, 0, 0}, {3, 1, 0}}, 1.0f, PathType::CatmullRom).SetLoops(-1).SetLookAhead();
    Tweens::PunchScale(other, {0.2f, 0.2f, 0}, 0.75f).SetLoops(-1);
    Tweens::NewSequence()
        .Append(Tweens::ScaleX(t, 2, 0.25f))
        .AppendCallback([&] { ++updates; })
        .Append(Tweens::ScaleX(t, 1, 0.25f))
        .SetLoops(-1);
    Tick(2);  // start-up captures start values and builds the paths

    const long before = g_allocations;
    Tick(40);
    EXPECT_EQ(before, g_allocations);
    EXPECT_GT(updates, 40);
    Tweens::DelayedCall(1.0f, [] {});
    EXPECT_GT(g_allocations, before) << "the count is live";
}

}  // namespace
}  // namespace engine
