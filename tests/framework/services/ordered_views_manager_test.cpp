/*
 * Checks the stack that OrderedViewsManager keeps: views sorted by order from the bottom up, where
 * the group sharing the highest order is shown and lower views are hidden. Fake views append what
 * they hear to one shared list, and the tests compare that list and a text form of the stack with
 * expected values. Two tables cover plain sequences of operations and changes made from inside a
 * notification. The other tests cover null arguments, log messages, a view that throws and a view
 * whose object was destroyed.
 */
#include "framework/services/ordered_views_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "framework/framework_fixture.h"

namespace QLM {
namespace {

using testing::FrameworkTest;

// Writes "name+" or "name-" for every visibility it is told.
struct View : IOrderedView {
    View(std::string name, std::vector<std::string>* told) : name(std::move(name)), told(told) {}
    // The call is recorded before anything else happens, so a view that throws still leaves its
    // entry in the list. A failing view does not reach its callback.
    void OnVisibilityChanged(bool visible) override {
        told->push_back(name + (visible ? "+" : "-"));
        if (fail) throw std::runtime_error("view broke");
        if (on_told) on_told(visible);
    }
    std::string name;
    std::vector<std::string>* told;
    bool fail = false;
    std::function<void(bool)> on_told;
};

class OrderedViewsManagerTest : public FrameworkTest {
protected:
    // A repeated name gives back the existing view, since emplace does not replace. The manager is
    // handed pointers to these views, and a std::map keeps its elements in place while others are
    // added, so the pointers stay valid.
    View& Make(const std::string& name) { return views.emplace(name, View(name, &told)).first->second; }
    // "name:order" from the bottom up.
    std::string Stack() {
        // The cast holds only while the registered views are of type View. A test that registers
        // another kind must have it dropped before calling this.
        std::string out;
        for (const auto& node : OrderedViewsManager::Nodes())
            out += (out.empty() ? "" : " ") + static_cast<View*>(node.value)->name + ":" + std::to_string(node.order);
        return out;
    }
    std::map<std::string, View> views;
    std::vector<std::string> told;
};

struct Op {
    char kind;  // 'a' add, 'r' remove, 'v' global visibility
    const char* view;
    int order;  // add: the order; v: 0 off, 1 on
};

struct StackCase {
    const char* name;
    std::vector<Op> ops;
    std::string stack;
    std::vector<std::string> told;  // by the last operation
};

class OrderedViewsStackTest : public OrderedViewsManagerTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(OrderedViewsStackTest, OnlyTheTopOrderIsVisible) {
    const StackCase& c = GetParam();
    // All four views exist before the operations run, because at() throws for an unknown name. The
    // visibility operation carries a null name, so the lookup has to stay inside the add and
    // remove branches.
    for (const char* name : {"A", "B", "C", "D"}) Make(name);
    for (size_t i = 0; i < c.ops.size(); ++i) {
        told.clear();
        const Op& op = c.ops[i];
        if (op.kind == 'a') OrderedViewsManager::AddView(&views.at(op.view), op.order);
        if (op.kind == 'r') OrderedViewsManager::RemoveView(&views.at(op.view));
        if (op.kind == 'v') OrderedViewsManager::SetVisibility(op.order != 0);
    }
    EXPECT_EQ(Stack(), c.stack);
    EXPECT_EQ(told, c.told);
}

// Notifications run from the top of the stack down. Order 0 or -1 means one above the current top:
// A gets 1 on an empty stack, then B gets 1 + 1 = 2, which gives "B+", "A-". A removed view hears
// nothing, so taking B away yields just "A+". A normal change tells the new top group and the
// group below it: adding D at 4 over 1, 2 and 3 gives "D+", "C-", as A and B are hidden already.
// Switching global visibility tells the whole stack.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrderedViewsStackTest,
    ::testing::Values(
        StackCase{"FirstViewOfOrderZeroGetsOne", {{'a', "A", 0}}, "A:1", {"A+"}},
        StackCase{"MinusOneMeansOne", {{'a', "A", -1}}, "A:1", {"A+"}},
        StackCase{"ZeroGoesAboveTheTop", {{'a', "A", 0}, {'a', "B", 0}}, "A:1 B:2", {"B+", "A-"}},
        StackCase{"RemovingTheTopShowsTheNext", {{'a', "A", 0}, {'a', "B", 0}, {'r', "B", 0}}, "A:1", {"A+"}},
        StackCase{"SameOrderNewestOnTopBothVisible", {{'a', "A", 3}, {'a', "B", 3}}, "A:3 B:3", {"B+", "A+"}},
        StackCase{"LowOrderGoesBelowAndIsHidden", {{'a', "A", 5}, {'a', "C", 1}}, "C:1 A:5", {"C-"}},
        StackCase{"LowOrderBetweenGroups", {{'a', "A", 2}, {'a', "B", 9}, {'a', "C", 5}}, "A:2 C:5 B:9", {"C-"}},
        StackCase{"ReaddingInTheTopGroupWithZeroChangesNothing", {{'a', "A", 0}, {'a', "B", 0}, {'a', "B", 0}}, "A:1 B:2", {}},
        StackCase{"ReaddingWithTheSameOrderChangesNothing", {{'a', "A", 4}, {'a', "A", 4}}, "A:4", {}},
        StackCase{"ReaddingWithAnotherOrderMovesIt", {{'a', "A", 4}, {'a', "B", 6}, {'a', "A", 8}}, "B:6 A:8",
                  {"A+", "B-"}},
        StackCase{"RemovingAnAbsentViewChangesNothing", {{'a', "A", 0}, {'r', "B", 0}}, "A:1", {}},
        StackCase{"SimpleRefreshTellsTwoGroupsOnly", {{'a', "A", 1}, {'a', "B", 2}, {'a', "C", 3}, {'a', "D", 4}},
                  "A:1 B:2 C:3 D:4", {"D+", "C-"}},
        StackCase{"GlobalOffHidesEveryView", {{'a', "A", 1}, {'a', "B", 2}, {'a', "C", 3}, {'v', nullptr, 0}},
                  "A:1 B:2 C:3", {"C-", "B-", "A-"}},
        StackCase{"GlobalOnShowsTheTopGroupAgain",
                  {{'a', "A", 1}, {'a', "B", 2}, {'a', "C", 2}, {'v', nullptr, 0}, {'v', nullptr, 1}}, "A:1 B:2 C:2",
                  {"C+", "B+", "A-"}},
        StackCase{"WhileOffANewTopStaysHidden", {{'a', "A", 1}, {'v', nullptr, 0}, {'a', "B", 2}}, "A:1 B:2",
                  {"B-", "A-"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A refused null leaves an error in the log and no node in the stack.
TEST_F(OrderedViewsManagerTest, NullViewsAreRefused) {
    OrderedViewsManager::AddView(nullptr, 0);
    OrderedViewsManager::RemoveView(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Ordered Views: You trying add is NULL"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Ordered Views: You trying remove is NULL view"));
    EXPECT_EQ(OrderedViewsManager::First(), nullptr);
}

TEST_F(OrderedViewsManagerTest, LowOrderMessageNamesBothOrders) {
    // A at 5 is the top, so C at 1 goes underneath. First() is the bottom end of the stack and
    // therefore returns C.
    OrderedViewsManager::AddView(&Make("A"), 5);
    OrderedViewsManager::AddView(&Make("C"), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Log,
                             "Ordered Views: You added new View with low order and call hide. Your order: 1 < top order: 5"));
    EXPECT_EQ(static_cast<View*>(OrderedViewsManager::First()->value)->name, "C");
}

TEST_F(OrderedViewsManagerTest, AThrowingViewIsLoggedAndDropped) {
    View& a = Make("A");
    View& b = Make("B");
    OrderedViewsManager::AddView(&a, 1);
    // The flag must be set before the view is added, since adding B at the top notifies it at
    // once. B throws on that call and is dropped, and A, on top again, is told to show itself as
    // the last notification.
    b.fail = true;
    OrderedViewsManager::AddView(&b, 2);

    EXPECT_EQ(Stack(), "A:1");
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "CatchedException: Ordered View runtime_error - view broke"));
    EXPECT_EQ(told.back(), "A+");
}

// A view that changes the stack the first time it is shown: the refresh still reaches every view
// that remains, and none of them hears the same twice.
struct ChangeCase {
    const char* name;
    std::function<void(std::map<std::string, View>&)> change;
    std::string stack;
    std::vector<std::string> told;
};

class OrderedViewsChangeTest : public OrderedViewsManagerTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(OrderedViewsChangeTest, NoLowerViewStaysVisibleUnderTheNewTop) {
    const ChangeCase& c = GetParam();
    // A and B start together in the visible group of order 1. E is made but left out of the stack,
    // for the case that adds it during the notification.
    for (const char* name : {"A", "B", "D", "E"}) Make(name);
    OrderedViewsManager::AddView(&views.at("A"), 1);
    OrderedViewsManager::AddView(&views.at("B"), 1);
    // The flag is set before the change runs. The change may start a nested refresh that shows D
    // again, and without the flag the callback would then repeat the change.
    views.at("D").on_told = [&, done = false](bool visible) mutable {
        if (visible && !std::exchange(done, true)) c.change(views);
    };
    told.clear();
    OrderedViewsManager::AddView(&views.at("D"), 3);
    EXPECT_EQ(Stack(), c.stack);
    EXPECT_EQ(told, c.told);
}

// The change runs right after "D+". A removed B gets no "B-", so just "A-" follows. E added at 2
// lies below D at 3 and is hidden with the rest: "E-", "B-", "A-". When D removes itself, the
// group of order 1 is the top again and hears "B+", "A+" instead of being hidden.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrderedViewsChangeTest,
    ::testing::Values(
        ChangeCase{"RemovesAViewBelow", [](auto& v) { OrderedViewsManager::RemoveView(&v.at("B")); }, "A:1 D:3",
                   {"D+", "A-"}},
        ChangeCase{"AddsAViewBelow", [](auto& v) { OrderedViewsManager::AddView(&v.at("E"), 2); },
                   "A:1 B:1 E:2 D:3", {"D+", "E-", "B-", "A-"}},
        ChangeCase{"RemovesItself", [](auto& v) { OrderedViewsManager::RemoveView(&v.at("D")); }, "A:1 B:1",
                   {"D+", "B+", "A+"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A view on a scene object that forgets to unregister.
class CarelessView : public engine::Behaviour, public IOrderedView {
public:
    void OnVisibilityChanged(bool visible) override { told->push_back(visible ? "+" : "-"); }
    // Must be set before the view is added to the stack, because the first notification comes
    // during AddView and writes through this pointer.
    std::vector<std::string>* told = nullptr;
};

TEST_F(OrderedViewsManagerTest, AViewWhoseObjectIsGoneIsDroppedWithoutACall) {
    View& a = Make("A");
    OrderedViewsManager::AddView(&a, 1);
    std::vector<std::string> careless_told;
    auto* careless = engine::GameObject::Create("Careless")->AddComponent<CarelessView>();
    careless->told = &careless_told;
    OrderedViewsManager::AddView(careless, 2);
    ASSERT_EQ(careless_told, (std::vector<std::string>{"+"}));

    // DestroyImmediate removes the object within the call, so no frame has to pass. The manager
    // still holds a node for the view at this point and has to notice during the next refresh that
    // its object is gone.
    engine::Object::DestroyImmediate(careless->GetGameObject());
    told.clear();
    OrderedViewsManager::SetVisibility(false);
    OrderedViewsManager::SetVisibility(true);

    // The single entry is the "+" from before the destruction: neither switch of the global
    // visibility reached the dead view. A is alone in the stack and hears both.
    EXPECT_EQ(careless_told.size(), 1u);
    EXPECT_EQ(Stack(), "A:1");
    EXPECT_EQ(told, (std::vector<std::string>{"A-", "A+"}));
}

}  // namespace
}  // namespace QLM
