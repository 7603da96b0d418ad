// Each of the 23 scripts on the virtual clock, on the customer of an order of its potion built
// from his real template: how long the take and the script last, what is heard and when, the one
// reaction, where the customer ends, the objects the script makes and when they go, and how the
// customer leaves the stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/const.h"
#include "game/data/data_base.h"
#include "game/shop/transformation_fixture.h"
#include "game/shop/transformations/accessory_transformation.h"

namespace game {
namespace {

// Serves both as "not seen yet" in Seen and as "must not happen" in Made, so an event that never
// comes matches its expectation without a special case.
constexpr float kNever = std::numeric_limits<float>::infinity();
// Made with the transformation, before the script starts.
constexpr float kEarlier = -std::numeric_limits<float>::infinity();
// Goes when the walked-out customer is destroyed.
constexpr float kWithCustomer = -1;

// The stage state checked right after the script. Mama is checked exactly like InPlace; the change
// of skin that sets it apart is tested by potion, not by this value.
enum class End { InPlace, Mama, AtStart, Lifted, Gone, Shrunk };

// Expected life of one object the script makes, looked up by name. The initialisers are positional
// and four floats stand side by side, so a swapped pair compiles and only shows up as a wrong
// time.
struct Made {
    const char* name;
    float made;   // first seen
    float shows;  // first active with a scale above zero
    float plays;  // first with a playing particle system
    // kNever here means it is still there when the observation ends, about six seconds after the
    // departure begins.
    float goes;
    bool attached;  // a child of the customer
};

// Expectations for one script. The order picks the customer to stage and the potion picks the
// script, which lets a customer of one order drink a potion no order asks for.
struct Row {
    Name potion;
    int order;
    float take;
    float length;
    float reaction;
    std::vector<testing::Heard> sounds;  // the reaction's left out
    End end;
    std::vector<Made> made;
};

// Builds the whole table afresh; the lambdas hold the sound and object lists that several potions
// share.
std::vector<Row> Rows() {
    using H = testing::Heard;
    // Sounds are compared by index, so clips due at the same moment still have a fixed order: here
    // the clip passed in must come second of the two at 5.5.
    auto accessory = [](const char* after) {
        return std::vector<H>{{"piet", 1.85f}, {"show_ghost", 3.5f}, {"Poyavlenie detalei", 5.5f}, {after, 5.5f}};
    };
    // The element's own clip is heard twice, at 8 and at 11, and the second time it must precede
    // ghost1.
    auto elemental = [](const char* sound) {
        return std::vector<H>{{"piet", 1.35f}, {"pere8", 4}, {"pul", 6.25f}, {sound, 8}, {sound, 11}, {"ghost1", 11}};
    };
    // The figure exists from 6 but counts as showing only at 8, and goes at 14, a second after the
    // 13-second script. The particle object plays from the moment it is made and outlasts the
    // observation.
    auto figure = [](const char* name) {
        return std::vector<Made>{{name, 6, 8, kNever, 14, false},
                                 {"ElementalTransformationParticle(Clone)", 6, 6, 6, kNever, false}};
    };
    // Only the clip at 8.5 differs between the two potions that use this list.
    auto replaced = [](const char* leave) {
        return std::vector<H>{{"piet", 1.35f}, {"kill_pumpkin", 5}, {"Glompo golos", 6}, {leave, 8.5f}};
    };
    // clang-format off
    return {
        {Name::EssenceOfColor, 6, 1.15f, 12, 4.75f, {{"piet", 2.1f}, {"show_ghost", 4.75f}, {"shagi", 9}},
         End::AtStart, {}},
        {Name::ElixirOfHairGrowth, 4, 1.15f, 7.5f, 3.5f, accessory("pere11"), End::InPlace, {}},
        {Name::ElixirOfTheLips, 16, 1.15f, 9.5f, 3.5f, accessory("pere11"), End::InPlace, {}},
        {Name::ElixirOfTheBeard, 1, 1.15f, 8, 3.5f, accessory("pere11"), End::InPlace, {}},
        {Name::ElixirOfTheMustache, 15, 1.15f, 9.5f, 3.5f, accessory("pere11"), End::InPlace, {}},
        {Name::ElixirTheEye, 2, 1.15f, 9.5f, 3.5f, accessory("pere9"), End::InPlace, {}},
        {Name::ElixirOfTheTattoo, 5, 1.15f, 8.5f, 3.5f, accessory("pere11"), End::InPlace, {}},
        {Name::Elementalarth, 7, 1.15f, 13, 8, elemental("Zemlya"), End::Gone, figure("ElementalEarthPlomp(Clone)")},
        {Name::ElementalOfFire, 14, 1.15f, 13, 8, elemental("fire"), End::Gone, figure("ElementalFirePlomp(Clone)")},
        {Name::ElementalOfIce, 28, 1.15f, 13, 8, elemental("ice_transformation"), End::Gone,
         figure("ElementalIcePlomp(Clone)")},
        // No order asks for it; the plomp of an elemental order drinks it.
        {Name::ElementalOfElectricDischarge, 7, 1.15f, 13, 8, elemental("thunder"), End::Gone,
         figure("ElementalElectricPlomp(Clone)")},
        {Name::ElementalWater, 21, 1.15f, 13, 8, elemental("water_transformation"), End::Gone,
         figure("ElementalWaterPlomp(Clone)")},
        {Name::LevitationPotion, 3, 1.15f, 5.2f, 3.2f,
         {{"piet", 0.55f}, {"purplering1", 1.2f}, {"dig", 3.2f}, {"purplering2", 3.95f}}, End::Lifted, {}},
        {Name::GhostPotion, 39, 1.15f, 15, 6, {{"piet", 1.35f}, {"kill_pumpkin", 5}, {"show_ghost", 6}, {"ghost1", 8}},
         End::Shrunk, {{"Ghost(Clone)", kEarlier, 6, 6, 15, false}}},
        {Name::ElixirSuperMagic, 10, 1.15f, 15.5f, 7, replaced("ghost1"), End::Shrunk,
         {{"Dino(Clone)", kEarlier, 6, kNever, 15.5f, false}}},
        {Name::TransformationsDressings, 34, 1.15f, 15.5f, 7, replaced("ghost2"), End::Shrunk,
         {{"Pumpkin(Clone)", kEarlier, 6, kNever, 15.5f, false}}},
        {Name::ElixirYouth, 17, 1.6f, 8.75f, 6.75f, {{"piet", 0.35f}, {"pere5", 5}, {"dragon_breath", 6.75f}},
         End::Mama, {}},
        {Name::ElixirForColds, 46, 1.6f, 6.5f, 4.5f, {{"piet", 0.35f}, {"pere1", 4.5f}}, End::InPlace, {}},
        {Name::ElixirAntipyretic, 42, 1.6f, 5, 2.5f, {{"piet", 0.35f}, {"magic_spell3", 2.5f}}, End::InPlace, {}},
        {Name::PotionOfTheFirefly, 12, 1.6f, 6.25f, 4.5f, {{"piet", 0.35f}, {"pere4", 2.75f}, {"show_ghost", 4.5f}},
         End::InPlace, {{"Light(Clone)", 4.5f, 4.5f, 4.5f, kWithCustomer, true}}},
        {Name::ElixirOfLifeForce, 24, 1.6f, 7, 5, {{"piet", 0.35f}, {"thunder", 5}}, End::InPlace, {}},
        {Name::PotionOfTheDragonsBreath, 44, 1.6f, 6.85f, 3.5f,
         {{"piet", 0.35f}, {"dragon_breath", 3.5f}, {"dragon_breath", 3.85f}}, End::InPlace,
         {{"Fire(Clone)", 0, 0, 3.5f, kWithCustomer, true}}},
        {Name::Electra, 31, 1.6f, 6, 3, {{"piet", 0.35f}, {"electric2", 3}, {"electric1", 6}}, End::InPlace,
         {{"Electra(Clone)", 3, 3, 3, kWithCustomer, true}}},
    };
    // clang-format on
}

// What was seen of one made object, in seconds after the script started.
struct Seen {
    // Each time starts as kNever and is written once, at the first sighting.
    float made = kNever, shows = kNever, plays = kNever, goes = kNever;
    bool attached = false;
};

class TransformationScriptsTest : public testing::TransformationTest {
protected:
    // Each wait may end up to a frame late; a tween's end may come in the frame before (it counts
    // its first frame); nothing comes earlier.
    static void ExpectAt(float measured, float expected, int waits, const std::string& what) {
        // An infinite expectation is a marker, not a time, so it gets no tolerance: what must
        // never happen has to be unseen, and what existed beforehand has to carry exactly
        // kEarlier.
        if (std::isinf(expected)) {
            EXPECT_EQ(measured, expected) << what;
            return;
        }
        // The window is lopsided because delays add up. With 8 waits, an event expected at 6
        // passes from 1.5 frames before 6 up to 9 frames after it.
        EXPECT_GE(measured, expected - 1.5f * kFrame) << what;
        EXPECT_LE(measured, expected + (waits + 1) * kFrame) << what;
    }
    static bool Plays(engine::GameObject* go) {
        // One playing system among those found is enough, so an effect counts as playing as soon
        // as its first part starts.
        for (auto* p : go->GetComponentsInChildren<engine::ParticleSystem>(true))
            if (p->IsPlaying()) return true;
        return false;
    }
};

// Each row goes through the same phases: stage the customer, play the script while sampling the
// made objects, check sounds and final state, then run the departure and compare the objects last.
// A failed ASSERT ends the whole test, so the rows after it are not run.
TEST_F(TransformationScriptsTest, EveryPotionTakesDrinksChangesAndLeavesOnTime) {
    const std::vector<Row> rows = Rows();
    // One row per script, in the factory's order.
    ASSERT_EQ(rows.size(), TransformationManager::Data().Count());
    // Comparing the keys one by one catches a script that was reordered or exchanged in the
    // factory, which the count alone would miss.
    for (size_t i = 0; i < rows.size(); ++i) ASSERT_EQ(rows[i].potion, TransformationManager::Data().entries[i].key);
    for (const Row& row : rows) {
        SCOPED_TRACE(engine::EnumName(row.potion));
        Staged s = Stage(row.order);
        DataBase::GetInstance()->SetColorAndFormAccessory(row.potion, PotionColor::Black);
        // Tests false once the customer is destroyed; the sampling and the departure loop both
        // rely on this to notice the end.
        engine::Ref<engine::Transform> customer = s.buyer->Transform();
        TransformationManager::AdditionalConditions(*s.buyer);
        std::unique_ptr<BaseTransformation> t = TransformationManager::Transformation(customer.Get(), row.potion);

        // Parallel to row.made: the same index means the same object.
        std::vector<Seen> seen(row.made.size());
        // Samples all expected objects at one moment. It runs before the script, is handed to
        // Play, and runs again in every frame of the departure, so one record spans the whole life
        // of an object.
        auto look = [&](float now) {
            for (size_t i = 0; i < row.made.size(); ++i) {
                engine::GameObject* go = AnyObject(row.made[i].name);
                Seen& o = seen[i];
                if (!go) {
                    // A missing object has gone only if it was seen earlier; otherwise it is
                    // simply not made yet.
                    if (o.made != kNever && o.goes == kNever) o.goes = now;
                    continue;
                }
                if (o.made == kNever) o.made = now;
                // Existing is not enough to show: objects made early stay inactive or at scale
                // zero until their moment, and the x scale stands for all axes.
                if (o.shows == kNever && go->ActiveInHierarchy() && go->GetTransform()->LocalScale().x > 0)
                    o.shows = now;
                // Tracked apart from showing, since Fire(Clone) shows at 0 but plays only from
                // 3.5.
                if (o.plays == kNever && Plays(go)) o.plays = now;
                // Overwritten at each sighting, so the last one before it goes counts. Testing
                // customer first keeps an object that outlives the customer from counting as
                // attached.
                o.attached = customer && go->GetTransform()->Parent() == customer.Get();
            }
        };
        // Anything already present gets kEarlier as its made time. Ghost(Clone) is expected so,
        // yet shows only at 6, so it must be hidden at this point.
        look(kEarlier);
        const Run run = Play(*t, s, look);

        // The take may be up to 4 frames late, the script's length up to 9.
        ExpectAt(run.take, row.take, 3, "take");
        ExpectAt(run.length, row.length, 8, "length");
        std::vector<testing::Heard> reactions, heard;
        // The conditional picks the list to append to, so both lists keep the order in which the
        // sounds were heard.
        for (const testing::Heard& h : run.sounds) (IsReaction(h) ? reactions : heard).push_back(h);
        ASSERT_EQ(reactions.size(), 1u);
        ExpectAt(reactions[0].at, row.reaction, 8, "reaction");
        // An extra or missing sound stops here, before the loops and the lookups below index into
        // the list.
        ASSERT_EQ(heard.size(), row.sounds.size());
        for (size_t i = 0; i < heard.size(); ++i) {
            EXPECT_EQ(heard[i].clip, row.sounds[i].clip) << i;
            ExpectAt(heard[i].at, row.sounds[i].at, 8, heard[i].clip);
        }
        // The wide tolerance above would let the two breaths drift apart by several frames; their
        // gap, 3.85 - 3.5 = 0.35, is held to 1.5 frames.
        if (row.potion == Name::PotionOfTheDragonsBreath) {
            EXPECT_NEAR(heard[2].at - heard[1].at, 0.35f, kFrame * 1.5f);
        }

        // Even a customer taken off stage must still exist after the script; only a walk out
        // destroys him.
        ASSERT_TRUE(customer);
        engine::GameObject* who = customer->GetGameObject();
        const engine::Vector3 at = customer->Position();
        // The margin below 1 allows for rounding in a scale that was animated back to full size.
        const bool shown = who->ActiveSelf() && customer->LocalScale().x > 0.99f;
        switch (row.end) {
            case End::InPlace:
            case End::Mama:
                EXPECT_TRUE(shown);
                EXPECT_LT((at - BuyerController::EndPosition).Magnitude(), 0.01f);
                break;
            case End::AtStart:
                EXPECT_TRUE(shown);
                EXPECT_LT((at - BuyerController::StartPosition).Magnitude(), 0.01f);
                break;
            // Hidden as well as moved: he ends inactive, 10 units above the place where he stood.
            case End::Lifted:
                EXPECT_FALSE(who->ActiveSelf());
                EXPECT_LT((at - BuyerController::EndPosition - engine::Vector3(0, 10, 0)).Magnitude(), 0.01f);
                break;
            case End::Gone:
                EXPECT_FALSE(who->ActiveSelf());
                EXPECT_LT((at - BuyerController::EndPosition).Magnitude(), 0.01f);
                break;
            // Still active but scaled to exactly zero; his position is not checked.
            case End::Shrunk:
                EXPECT_TRUE(who->ActiveSelf());
                EXPECT_EQ(customer->LocalScale(), engine::Vector3::Zero);
                break;
        }
        const std::string skin = who->GetComponent<engine::SkeletonAnimation>()->GetSkeleton()->SkinName();
        if (row.potion == Name::ElixirYouth) {
            EXPECT_EQ(skin, "PigMama");
        }
        // The cast gives null for scripts of other kinds, so this block runs for the accessory
        // potions without listing them. The drawing must be named after the needed potion and have
        // finished fading in.
        if (auto* accessory = dynamic_cast<TransformationManager::AccessoryTransformation*>(t.get())) {
            engine::SpriteRenderer* drawing = accessory->AccessoryRender.Get();
            ASSERT_TRUE(drawing);
            EXPECT_EQ(drawing->GetGameObject()->Name(), engine::EnumName(DataBase::NeedPotionData().Name));
            EXPECT_TRUE(drawing->Enabled());
            EXPECT_EQ(drawing->GetColor().a, 1);
            EXPECT_GT(drawing->GetTransform()->LocalScale().x, 0.1f);
        }

        // The departure: the shop's walk out, or nothing for those taken off stage.
        std::optional<engine::Yield> walk = s.buyer->Exit();
        // Exit returns a wait only when there is a walk out, and that must agree with the game's
        // own list of potions without an exit.
        EXPECT_EQ(walk.has_value(), !BuyerController::IsNoExitPotion(DataBase::NeedPotion()));
        float destroyed = kNever;
        bool arrived = false;
        // Converted to seconds after the script's start, the clock the made objects are timed on.
        const float exit_at = engine::Time::GetTime() - run.script_at;
        // Six seconds cover both the destruction 4 seconds into the walk out and objects that go
        // after the script ends, such as the elemental figures.
        for (int i = 0; i < FramesIn(6); ++i) {
            Frame();
            const float now = engine::Time::GetTime() - run.script_at;
            look(now);
            // Checked once, after the walk has ended and before the customer is destroyed at about
            // 4 seconds, while he can still be read.
            if (walk && !arrived && now - exit_at >= 3.05f) {
                arrived = true;
                EXPECT_LT((customer->Position() - BuyerController::StartPosition).Magnitude(), 0.01f);
            }
            if (!customer && destroyed == kNever) destroyed = now;
        }
        // If he is never destroyed the difference stays infinite and fails the upper bound.
        if (walk)
            ExpectAt(destroyed - exit_at, 4, 2, "destroyed after the walk out");
        else
            EXPECT_TRUE(customer);

        // Compared only now because an object may go during the departure.
        for (size_t i = 0; i < row.made.size(); ++i) {
            const Made& m = row.made[i];
            SCOPED_TRACE(m.name);
            ExpectAt(seen[i].made, m.made, 8, "made");
            ExpectAt(seen[i].shows, m.shows, 8, "shows");
            ExpectAt(seen[i].plays, m.plays, 8, "plays");
            // An attached object goes with its customer, so its expected time is the one just
            // measured rather than a constant.
            ExpectAt(seen[i].goes, m.goes == kWithCustomer ? destroyed : m.goes, 8, "goes");
            EXPECT_EQ(seen[i].attached, m.attached);
        }
        EXPECT_EQ(Errors(), 0);
        // The count alone would not say what went wrong; this adds each error's text to the
        // failure.
        for (const auto& e : log_.entries)
            if (e.type == engine::LogType::Error) ADD_FAILURE() << e.message;
    }
}

}  // namespace
}  // namespace game
