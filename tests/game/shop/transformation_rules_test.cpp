// The transformations' rules at their edges: which families take the customer off stage, the
// skins chosen before a customer walks in, the accessory's drawing and tint, levitation without
// its clip, and what a script does when the potion or the scene data is not what it expects.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/random.h"
#include "engine/data/instantiate.h"
#include "engine/data/prefs.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/const.h"
#include "game/data/data_base.h"
#include "game/shop/transformation_fixture.h"
#include "game/shop/transformations/accessory_transformation.h"
#include "game/shop/transformations/elemental_transformation.h"
#include "game/shop/transformations/super_transformation.h"

namespace game {
namespace {

// Checks the hand-over scripts from the outside: Stage puts a customer and a bottle in the shop,
// TransformationManager builds the script for the order or for a given potion, and Play runs it
// and returns its times and sounds. The tests then look at the customer's place, scale and
// visibility, and at the errors logged since Stage cleared the log. Anything a test changes in the
// scene or the prefs is changed between Stage and the building of the script. The skin test needs
// no bottle, so it opens the shop without Stage.
class TransformationRulesTest : public testing::TransformationTest {
protected:
    // Reads the skin the skeleton really wears, which could differ from the one the buyer object
    // reports.
    static std::string SkinOf(engine::GameObject* customer) {
        return customer->GetComponent<engine::SkeletonAnimation>()->GetSkeleton()->SkinName();
    }
    static int Reactions(const Run& run) {
        int n = 0;
        for (const auto& h : run.sounds) n += IsReaction(h);
        return n;
    }
    // The scale must be exactly one, while the position may be off by less than 0.01, since a
    // moved customer may not land on the exact point.
    static bool InPlace(engine::Transform* t) {
        return t->GetGameObject()->ActiveSelf() && t->LocalScale() == engine::Vector3::One &&
               (t->Position() - BuyerController::EndPosition).Magnitude() < 0.01f;
    }
    static engine::Transform* Accessory(const Staged& s, const std::string& group) {
        return s.buyer->Transform()->Find(std::string(TransformationManagerUtils::kAccessoryPath) + "/" + group);
    }
};

TEST_F(TransformationRulesTest, TheFamiliesThatTakeTheCustomerOffStageAreTheShopsNoExitPotions) {
    // One customer serves for the whole table, because the scripts below are built but never
    // played.
    Staged s = Stage(7);
    for (const auto& row : TransformationManager::Data()) {
        SCOPED_TRACE(engine::EnumName(row.key));
        std::unique_ptr<BaseTransformation> t = row.value(s.buyer->Transform(), row.key);
        // The family is told by the script's class, so this compares the manager's table with the
        // separate rule that BuyerController keeps for the walk out. If only one of them learns of
        // a new potion, the potion's name is in the trace.
        const bool off_stage = dynamic_cast<TransformationManager::ElementalTransformation*>(t.get()) ||
                               dynamic_cast<TransformationManager::SuperTransformation*>(t.get());
        EXPECT_EQ(off_stage, BuyerController::IsNoExitPotion(row.key));
    }
}

TEST_F(TransformationRulesTest, APotionWithoutAScriptIsLoggedAndStillHandedOverAndWalkedOut) {
    for (Name potion : {Name::FairyPotion, Name::None}) {
        SCOPED_TRACE(engine::EnumName(potion));
        Staged s = Stage(1);
        std::unique_ptr<BaseTransformation> t = TransformationManager::Transformation(s.buyer->Transform(), potion);
        // The error comes while the script is built, before it is played, and a usable script is
        // still returned.
        EXPECT_EQ(ErrorsWith("no transformation for " + engine::EnumName(potion)), 1);
        const Run run = Play(*t, s);
        // Even without a transformation the bottle is taken in the usual way, here in 1.15 s give
        // or take three frames.
        EXPECT_NEAR(run.take, 1.15f, 3 * kFrame);
        EXPECT_EQ(Reactions(run), 1);
        ASSERT_FALSE(run.sounds.empty());
        EXPECT_EQ(run.sounds.front().clip, "piet");
        EXPECT_TRUE(InPlace(s.buyer->Transform()));
        // The walk out goes by the order cursor, which Stage set to 1, and that order lets the
        // customer leave on foot.
        EXPECT_TRUE(s.buyer->Exit().has_value());
        // Counts all errors since Stage, so the play and the exit added none to the one from the
        // building.
        EXPECT_EQ(Errors(), 1);
    }
}

TEST_F(TransformationRulesTest, APlompIsDressedByHisDrawAndTheYouthElixirsPigComesInAsTheGrandmother) {
    // The seed whose first draw of 0 to 99 is `draw`.
    auto seed_drawing = [](int draw) {
        // Tries seeds from 1 upwards with no upper limit, so it returns only when some seed gives
        // the draw asked for.
        for (unsigned seed = 1;; ++seed) {
            engine::Random::InitState(seed);
            if (engine::Random::Range(0, 100) == draw) return seed;
        }
    };
    struct Case {
        int draw;
        const char* skin;
    };
    // 50 and 51 are the two sides of the border: a draw of 50 still gives PlompMama and 51 is the
    // first to give PlompPapa.
    for (const Case& c : {Case{50, "PlompMama"}, Case{51, "PlompPapa"}}) {
        SCOPED_TRACE(c.draw);
        OpenShop(7);
        auto plomp = BuyerManager::GenerateBuyerFromPreservation({Personage::GLOMPO, "Idle", 0, ""});
        // The search has already used up the first draw of the seed it returns, so the generator
        // is set to that seed again. This comes after the customer is made, so that making him
        // cannot use the draw.
        engine::Random::InitState(seed_drawing(c.draw));
        TransformationManager::AdditionalConditions(*plomp);
        EXPECT_EQ(plomp->Skin(), c.skin);
        EXPECT_EQ(SkinOf(plomp->Object()), c.skin);
    }
    OpenShop(1);  // the dog's beard: nobody is dressed
    auto dog = BuyerManager::GenerateBuyerFromPreservation({Personage::DOG, "Idle", 0, ""});
    TransformationManager::AdditionalConditions(*dog);
    // He was made with an empty skin name and still reports "default", so the call left him as he
    // was.
    EXPECT_EQ(dog->Skin(), "default");

    OpenShop(17, StatusGame::Shop);  // the youth elixir, served by the shop itself
    engine::GameObject* pig = nullptr;
    // The lambda stores what it finds, so the pig is caught within a frame of appearing, early in
    // the walk.
    ASSERT_TRUE(RunUntil([&] { return (pig = engine::GameObject::Find("PIG(Clone)")) != nullptr; }, 1));
    // More than 5 units short of the counter, which shows that the skin is on before he arrives
    // and not changed in view.
    EXPECT_LT(pig->GetTransform()->Position().x, BuyerController::EndPosition.x - 5);  // still walking in
    EXPECT_EQ(SkinOf(pig), "PigGrandma");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(TransformationRulesTest, EyesAndTattooTakeTheSavedColourAndEveryDrawingEndsAtItsSizeAndFullAlpha) {
    struct Case {
        int order;
        std::string saved;  // "color_cooking_potion"; empty: none saved
        engine::Color color;
        const char* error;  // the error logged, if any
    };
    std::vector<Case> cases;
    // Every colour of the dictionary is tried on both tinted kinds, the eyes of order 2 and the
    // tattoo of order 5.
    for (int order : {2, 5})  // EYES_1, TATTOO_4
        for (const auto& [color, rgba] : Const::ColorDictionary.entries)
            cases.push_back({order, engine::EnumName(color), rgba, nullptr});
    // A white tint leaves a sprite's own colours unchanged, so white stands for "not tinted" here
    // and in the two error cases.
    cases.push_back({4, "Black", engine::Color::White, nullptr});  // hair keeps its own colour
    cases.push_back({2, "", engine::Color::White, "no saved \"color_cooking_potion\""});
    cases.push_back({5, "Purple", engine::Color::White, "holds \"Purple\", which is no PotionColor"});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.order) + " " + c.saved);
        Staged s = Stage(c.order);
        // Set after Stage and before the script is built, so that the script meets exactly this
        // saved value.
        if (!c.saved.empty())
            engine::Prefs::SetString(Const::COLOR_COOK_POTION, c.saved);
        else
            engine::Prefs::DeleteKey(Const::COLOR_COOK_POTION);
        auto t = TransformationManager::Transformation(s.buyer->Transform());
        auto* accessory = dynamic_cast<TransformationManager::AccessoryTransformation*>(t.get());
        ASSERT_TRUE(accessory);
        engine::SpriteRenderer* drawing = accessory->AccessoryRender.Get();
        ASSERT_TRUE(drawing);
        // The drawing stays hidden until it grows.
        EXPECT_FALSE(drawing->Enabled());
        // Read before Grow, which sets the scale to zero; the drawing has to come back to this
        // authored size, whatever it is.
        const engine::Vector3 size = drawing->GetTransform()->LocalScale();
        accessory->Grow();
        // Checked with no frame in between: Grow itself must set the clear, zero-size start, or
        // the full drawing could flash up for a frame.
        EXPECT_EQ(drawing->GetColor().a, 0);
        EXPECT_EQ(drawing->GetTransform()->LocalScale(), engine::Vector3::Zero);
        Seconds(2.1f);
        EXPECT_TRUE(drawing->Enabled());
        // The comparison includes alpha, so it also proves that the fade reached its end.
        EXPECT_EQ(drawing->GetColor(), c.color);
        EXPECT_EQ(drawing->GetTransform()->LocalScale(), size);
        EXPECT_EQ(Errors(), c.error ? 1 : 0);
        if (c.error) {
            EXPECT_EQ(ErrorsWith(c.error), 1);
        }
    }
}

TEST_F(TransformationRulesTest, OfTwoDrawingsOfTheSameSpriteTheFirstInChildOrderGrows) {
    Staged s = Stage(1);  // Beard_1
    engine::Transform* group = Accessory(s, Const::BEARD);
    engine::GameObject* authored = group->Find("Beard_1")->GetGameObject();
    // The copy shows the same sprite as the authored drawing, so the sprite alone cannot tell them
    // apart.
    engine::GameObject* first = engine::Instantiate(authored, group);
    // The new name shows that the choice goes by sprite and child order: the object still named
    // "Beard_1" is the one that stays hidden.
    first->SetName("Beard_1 first");
    first->GetTransform()->SetAsFirstSibling();
    auto t = TransformationManager::Transformation(s.buyer->Transform());
    Play(*t, s);
    EXPECT_TRUE(first->GetComponent<engine::SpriteRenderer>()->Enabled());
    EXPECT_FALSE(authored->GetComponent<engine::SpriteRenderer>()->Enabled());
}

TEST_F(TransformationRulesTest, LevitationWithoutItsActionClipRisesAndHidesAtOnce) {
    Staged s = Stage(3);
    // Without a controller the animator has no clips, so the script cannot find the one it takes
    // its timing from.
    s.buyer->GetAnimator()->SetRuntimeAnimatorController(nullptr);
    auto t = TransformationManager::Transformation(s.buyer->Transform());
    const Run run = Play(*t, s);
    EXPECT_NEAR(run.length, 1.2f, 6 * kFrame);
    std::vector<std::string> heard;
    for (const auto& h : run.sounds) {
        // The reaction is drawn from three clips, so it is left out of the fixed list and counted
        // separately below.
        if (IsReaction(h)) continue;
        heard.push_back(h.clip);
        // All the other sounds must start within about 0.55 s, since there is no action clip to
        // wait for.
        EXPECT_LT(h.at, 0.55f + 6 * kFrame) << h.clip;
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"purplering1", "dig", "purplering2", "piet"}));
    EXPECT_EQ(Reactions(run), 1);
    EXPECT_FALSE(s.buyer->Object()->ActiveSelf());
    EXPECT_EQ(ErrorsWith("have no clip with name: levitaciya"), 1);
}

TEST_F(TransformationRulesTest, MissingSceneDataIsLoggedAndTheScriptKeepsItsTimeAndItsEnd) {
    // How the customer is left: standing at the counter, scaled to zero, hidden, or hidden 10
    // units above the counter.
    enum class End { InPlace, Shrunk, Gone, Lifted };
    struct Case {
        const char* what;
        int order;
        std::function<void(const Staged&)> spoil;
        const char* error;
        float length;
        End end;
    };
    auto destroy = [](const std::string& path) {
        // The path is captured by value because the function is kept in the case table and called
        // long after this call has returned.
        return [path](const Staged& s) {
            // Removed at once and not at the end of the frame, because the script is built right
            // afterwards with no frame in between.
            engine::Object::DestroyImmediate(s.buyer->Transform()->Find(path)->GetGameObject());
        };
    };
    // A template that does not load.
    const std::string broken = (folder_ / "broken.prefab.json").string();
    // The folder must exist first, as an ofstream creates a file but not its folders.
    std::filesystem::create_directories(folder_);
    std::ofstream(broken) << "not a template";
    auto no_template = [broken](const std::string& path) {
        // The template path stays the one the script asks for, but it now leads to a file that
        // cannot be parsed.
        return [path, broken](const Staged&) { engine::Resources::Redirect(path, broken); };
    };
    const std::string accessory = TransformationManagerUtils::kAccessoryPath;
    // Each row spoils one thing and gives the length the script must still have. The "drawing"
    // row, for example, removes EYES_1 from order 2, and the script must still last 9.5 s and
    // leave the customer in place.
    const std::vector<Case> cases = {
        {"hand", 1, destroy(BuyerController::kHandPath), "WeaponLFake", 8, End::InPlace},
        {"mouth", 39, destroy(BaseTransformation::kMouthPath), "Mouth/Mouth", 15, End::Shrunk},
        {"bottle", 7, [](const Staged& s) { s.bottle->GetGameObject()->SetName("Bottle"); }, "Potion(Clone)", 13,
         End::Gone},
        {"accessory node", 5, destroy(accessory), "ACCESSORY\"", 8.5f, End::InPlace},
        {"group", 16, destroy(accessory + "/_MOUNTH"), "_MOUNTH", 9.5f, End::InPlace},
        {"drawing", 2, destroy(accessory + "/_EYES/EYES_1"), "no drawing \"EYES_1\"", 9.5f, End::InPlace},
        {"figure", 10, no_template("Game/Transformation/Dino"), "no template \"Game/Transformation/Dino\"", 15.5f,
         End::Shrunk},
        {"elemental", 14, no_template("Game/Elemental/ElementalFirePlomp"),
         "no template \"Game/Elemental/ElementalFirePlomp\"", 13, End::Gone},
        {"effect", 12, no_template("Game/Transformation/Light"), "no template \"Game/Transformation/Light\"", 6.25f,
         End::InPlace},
        {"seller", 3, [](const Staged&) { engine::Object::DestroyImmediate(Seller()->GetGameObject()); }, "no seller",
         5.2f, End::Lifted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Staged s = Stage(c.order);
        // Gives the tinted orders a colour, so that a missing one does not add its own error to
        // the one under test.
        DataBase::GetInstance()->SetColorAndFormAccessory(DataBase::NeedPotion(), PotionColor::Red);
        c.spoil(s);
        // A Ref, so that the check after the run can tell a destroyed customer from one that is
        // only hidden or shrunk.
        engine::Ref<engine::Transform> customer = s.buyer->Transform();
        auto t = TransformationManager::Transformation(customer.Get());
        const Run run = Play(*t, s);
        // At least one, since a script may look for the same missing thing more than once.
        EXPECT_GE(ErrorsWith(c.error), 1);
        // The end is seen only on whole frames: up to one and a half frames early and nine late
        // are accepted, so a skipped or doubled step would show.
        EXPECT_GE(run.length, c.length - 1.5f * kFrame);
        EXPECT_LE(run.length, c.length + 9 * kFrame);
        // With the seller gone no reaction is heard, while every other case still has exactly one.
        EXPECT_EQ(Reactions(run), std::string(c.what) == "seller" ? 0 : 1);
        ASSERT_TRUE(customer);
        switch (c.end) {
            case End::InPlace: EXPECT_TRUE(InPlace(customer.Get())); break;
            case End::Shrunk: EXPECT_EQ(customer->LocalScale(), engine::Vector3::Zero); break;
            case End::Gone: EXPECT_FALSE(customer->GetGameObject()->ActiveSelf()); break;
            case End::Lifted:
                EXPECT_FALSE(customer->GetGameObject()->ActiveSelf());
                // Hidden as in the Gone case, but the height shows that the rise was carried out
                // in full first.
                EXPECT_NEAR(customer->Position().y, BuyerController::EndPosition.y + 10, 0.01f);
                break;
        }
    }
}

}  // namespace
}  // namespace game
