/*
 * Pins down how a Transform behaves inside a hierarchy: local and world poses, sibling order,
 * lookup by path, and the two conversion matrices. Each test builds a small tree of GameObjects
 * through Make, changes it through Transform calls, and compares the resulting poses, orders or
 * pointers with what is expected. Vectors go through ExpectNear and child order through
 * ChildNames; the log capture comes from the base fixture.
 */
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

// Absolute tolerance per component. Rotations are computed in single precision, so a turn of 90
// degrees can leave tiny remainders where the expected value is 0.
constexpr float kTolerance = 1e-4f;

// Checks axis by axis, so one wrong vector can fail up to three times. A failure is reported at
// the line inside this helper, so the vectors and the reason in the message are what identify the
// caller.
void ExpectNear(Vector3 expected, Vector3 actual, const char* why = "") {
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(expected[i], actual[i], kTolerance) << "expected " << expected << ", got " << actual << " " << why;
}

class TransformTest : public EngineTest {
protected:
    static Transform* Make(const std::string& name, Transform* parent = nullptr) {
        Transform* t = GameObject::Create(name)->GetTransform();
        // Passing false keeps the local pose, so a new child sits relative to its parent instead
        // of being compensated for the parent's scale and rotation.
        if (parent) t->SetParent(parent, false);
        return t;
    }
    // Joins the names without a separator, which stays readable because the children here have
    // one-letter names: the order c, a, b gives "cab".
    static std::string ChildNames(const Transform* t) {
        std::string out;
        for (Transform* c : t->Children()) out += c->GetGameObject()->Name();
        return out;
    }
};

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalOne) {
    for (bool keep_world : {true, false}) {
        SCOPED_TRACE(keep_world ? "world pose stays" : "local pose stays");
        Transform* parent = Make("parent");
        parent->SetPosition({10, 0, 0});
        parent->SetRotation(Quaternion::Euler(0, 0, 90));
        parent->SetLocalScale({2, 2, 2});
        Transform* child = Make("child");
        child->SetPosition({1, 2, 0});
        child->SetRotation(Quaternion::Euler(0, 0, 30));

        child->SetParent(parent, keep_world);
        if (keep_world) {
            ExpectNear({1, 2, 0}, child->Position());
            ExpectNear({0, 0, 30}, child->EulerAngles());
            ExpectNear({1, 1, 1}, child->LossyScale());
            // A world scale of 1 under a parent scaled by 2 needs a local scale of 1 / 2.
            ExpectNear({0.5f, 0.5f, 0.5f}, child->LocalScale());
        } else {
            ExpectNear({1, 2, 0}, child->LocalPosition());
            // (1, 2, 0) scaled by 2 is (2, 4, 0), turned by 90 degrees about z is (-4, 2, 0), and
            // moved by 10 along x is (6, 2, 0).
            ExpectNear({6, 2, 0}, child->Position(), "scaled by 2, turned by 90, moved by 10");
            // Turns about the same axis add up: 90 from the parent plus 30 of its own.
            ExpectNear({0, 0, 120}, child->EulerAngles());
        }
        EXPECT_EQ(child->Parent(), parent);
        EXPECT_EQ(child->GetSiblingIndex(), 0);
        Object::DestroyImmediate(parent->GetGameObject());
    }
}

TEST_F(TransformTest, ParentCannotBecomeChildOfItsDescendant) {
    Transform* root = Make("root");
    Transform* leaf = Make("leaf", Make("mid", root));
    // The refused call must leave root where it was. A cycle would have no top at which a walk up
    // the parents could stop.
    root->SetParent(leaf);
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, "cannot become the child of its own descendant"));
}

TEST_F(TransformTest, SiblingIndexFirstLastAndSet) {
    Transform* parent = Make("p");
    Transform* a = Make("a", parent);
    Transform* b = Make("b", parent);
    Transform* c = Make("c", parent);
    struct Step {
        Transform* who;
        int index;  // -1: first, -2: last
        const char* order;
    };
    // Out-of-range indexes are clamped: from "bac", b to 99 gives "acb", and b to -5 gives "bac"
    // again. The last step moves a to the index it already has and changes nothing. Since -1 and
    // -2 are markers in this table, the negative index under test is -5.
    const Step steps[] = {
        {c, -1, "cab"}, {c, -2, "abc"}, {a, -2, "bca"}, {a, 1, "bac"},
        {b, 99, "acb"}, {b, -5, "bac"}, {a, 1, "bac"},
    };
    // Each step starts from the order the previous one left, so inserting or removing a step
    // changes what the later ones must expect.
    for (const Step& s : steps) {
        if (s.index == -1)
            s.who->SetAsFirstSibling();
        else if (s.index == -2)
            s.who->SetAsLastSibling();
        else
            s.who->SetSiblingIndex(s.index);
        EXPECT_EQ(ChildNames(parent), s.order) << s.who->GetGameObject()->Name() << " to " << s.index;
    }
    EXPECT_EQ(c->GetSiblingIndex(), 2);
    EXPECT_EQ(parent->GetChild(0), b);
    EXPECT_THROW(parent->GetChild(3), ArgumentException);
    EXPECT_THROW(parent->GetChild(-1), ArgumentException);

    // Roots are ordered within their scene.
    Transform* other = Make("other");
    // The root "p" was created first and holds index 0, so the new root comes after it.
    EXPECT_EQ(other->GetSiblingIndex(), 1);
    other->SetAsFirstSibling();
    EXPECT_EQ(other->GetSiblingIndex(), 0);
    EXPECT_EQ(parent->GetSiblingIndex(), 1);
}

TEST_F(TransformTest, FindByPathAndPath) {
    Transform* root = Make("root");
    Transform* a = Make("a", root);
    Transform* b = Make("b", a);
    Make("b", root);  // a second "b", directly under the root
    struct Case {
        const char* path;
        const Transform* found;
    };
    // A path must match as a whole: "a/b/c" gives null although "a/b" exists, not the deepest
    // object reached.
    const Case cases[] = {{"a", a}, {"a/b", b}, {"a/x", nullptr}, {"x/b", nullptr},
                          {"", nullptr}, {"a/", nullptr}, {"a/b/c", nullptr}};
    for (const Case& c : cases) EXPECT_EQ(root->Find(c.path), c.found) << '"' << c.path << '"';
    // A single name is looked up among root's direct children, so this is the second "b" and not
    // the one below a.
    EXPECT_EQ(root->Find("b")->Parent(), root);

    EXPECT_EQ(b->Path(), "root/a/b");
    EXPECT_EQ(root->Path(), "root");
    EXPECT_EQ(GameObject::Find("root/a/b"), b->GetGameObject());
    EXPECT_EQ(GameObject::Find("/root/a"), a->GetGameObject());
    // Only a is switched off, yet b below it also drops out of GameObject::Find.
    a->GetGameObject()->SetActive(false);
    EXPECT_EQ(GameObject::Find("root/a/b"), nullptr) << "inactive objects are not found";
    EXPECT_EQ(root->Find("a/b"), b) << "a transform finds inactive children";
}

TEST_F(TransformTest, TranslateAndRotateInLocalOrWorldAxes) {
    Transform* parent = Make("parent");
    parent->SetLocalScale({2, 2, 2});
    Transform* t = Make("t", parent);
    t->SetLocalRotation(Quaternion::Euler(0, 0, 90));

    t->Translate({1, 0, 0});
    // The step is one world unit along the turned x axis. Under a parent scaled by 2 that is a
    // local move of 0.5.
    ExpectNear({0, 1, 0}, t->Position(), "local x points up; a parent's scale does not stretch the step");
    t->Translate({1, 0, 0}, Space::World);
    ExpectNear({1, 1, 0}, t->Position());

    ExpectNear({0, 1, 0}, t->Right());
    Transform* world = Make("world");
    // Copies the orientation, so the same 90 degrees in local and in world space start from one
    // pose and can be compared.
    world->SetRotation(t->Rotation());

    t->Rotate({90, 0, 0});
    ExpectNear({0, 1, 0}, t->Right(), "turning about its own x keeps its x");
    // Forward starts as (0, 0, 1). Turning it by 90 about x gives (0, -1, 0), and the earlier 90
    // about z carries that to (1, 0, 0).
    ExpectNear({1, 0, 0}, t->Forward());
    world->Rotate({90, 0, 0}, Space::World);
    ExpectNear({0, 0, 1}, world->Right(), "turning about the world x moves its x");
    ExpectNear({0, -1, 0}, world->Forward());

    Transform* axis = Make("axis");
    axis->Rotate(Vector3::Up, 90);
    ExpectNear({0, 0, -1}, axis->Right());
}

TEST_F(TransformTest, NegativeAndZeroScale) {
    Transform* mirror = Make("mirror");
    mirror->SetLocalScale({-1, 1, 1});
    Transform* m = Make("m", mirror);
    m->SetLocalPosition({2, 0, 0});
    ExpectNear({-2, 0, 0}, m->Position());
    ExpectNear({-1, 1, 1}, m->LossyScale());
    m->SetPosition({3, 1, 0});
    // The mirrored axis flips the sign on the way back: 3 / -1 = -3.
    ExpectNear({-3, 1, 0}, m->LocalPosition());

    Transform* flat = Make("flat");
    flat->SetPosition({1, 2, 3});
    flat->SetLocalScale({0, 1, 1});
    Transform* f = Make("f", flat);
    f->SetLocalPosition({5, 6, 7});
    // x is 5 * 0 + 1 = 1, y is 6 + 2 = 8, z is 7 + 3 = 10.
    ExpectNear({1, 8, 10}, f->Position());
    f->SetPosition({9, 9, 9});
    ExpectNear({1, 9, 9}, f->Position(), "only the flattened axis is lost");

    Transform* loose = Make("loose");
    loose->SetPosition({4, 5, 6});
    loose->SetParent(flat, true);
    ExpectNear({1, 5, 6}, loose->Position());
    // Keeping the world pose under a zero scale invites a division by 0. An infinity or NaN here
    // would spread to whatever is computed from this transform.
    for (float v : {loose->LocalScale().x, loose->LocalScale().y, loose->LocalPosition().x})
        EXPECT_TRUE(std::isfinite(v));
}

TEST_F(TransformTest, WorldMatricesInvertEachOther) {
    Transform* parent = Make("parent");
    parent->SetPosition({1, -2, 3});
    parent->SetRotation(Quaternion::Euler(10, 20, 30));
    // An uneven, partly negative scale above a rotated child gives a sheared matrix, which no
    // single position, rotation and scale can describe.
    parent->SetLocalScale({2, -1, 0.5f});
    Transform* t = Make("t", parent);
    t->SetLocalPosition({4, 5, 6});
    t->SetLocalRotation(Quaternion::Euler(-40, 5, 70));
    t->SetLocalScale({1, 3, 1});

    Vector3 p{0.5f, -7, 2};
    ExpectNear(p, t->InverseTransformPoint(t->TransformPoint(p)));
    ExpectNear(t->Position(), t->TransformPoint(Vector3::Zero));
    Matrix4x4 product = t->LocalToWorldMatrix() * t->WorldToLocalMatrix();
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) EXPECT_NEAR(product(row, col), row == col ? 1 : 0, kTolerance) << row << col;
}

}  // namespace
}  // namespace engine
