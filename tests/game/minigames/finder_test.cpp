/*
 * Tests the ingredient search in the opened game scene: which types are drawn, what a tap does,
 * when the all-found event comes and when a hint appears. The draw depends on the seed, so objects
 * are looked up by type, and several helpers pass over CemeteryFireflies because that object does
 * not lie still. A tap is accepted or refused at once, but an accepted object is booked only after
 * its flight to the logo, so the tests let time run before they check the result.
 */
#include "game/minigames/finder/base_finder_controller.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "engine/data/scene_file.h"
#include "engine/physics/box_collider2d.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/get_screen.h"
#include "game/data/data_base.h"
#include "game/minigames/common/time_controller.h"
#include "game/minigames/field/enemy_field_part.h"
#include "game/minigames/finder/searched_ingredient.h"
#include "minigames_fixture.h"

namespace game {
namespace {

using game::Name;
using Entry = BaseFinderController::FindItemObject;

class FinderTest : public testing::MiniGamesTest {
protected:
    // Gives a case a fresh scene. Running tweens are dropped as well, so that none is left over
    // from the scene just shut down. Objects and entries fetched earlier must be looked up again
    // afterwards.
    void Reopen() {
        engine::SceneManager::Shutdown();
        engine::Tweens::Reset();
        OpenFrame();
    }
    static bool Searched(Name type) {
        for (const auto& e : Finder()->IngredientsToFind())
            if (e->typeOfItem == type) return true;
        return false;
    }
    // A type on the field that is not searched and lies still.
    static Name Decoy() {
        for (Name type : DataBase::GetInstance()->GetIngredientsOfType(TypeOfIngridient::RANDOM))
            if (!Searched(type) && type != Name::CemeteryFireflies) return type;
        return Name::None;
    }
    // The i-th searched type that lies still, and its object.
    static Name StillSearched(int i) {
        // The order of the two conditions matters: i falls only on entries that lie still, so the
        // fireflies use up no index. Of seven distinct types at least six lie still, so 0 to 5
        // find one.
        for (const auto& e : Finder()->IngredientsToFind())
            if (e->typeOfItem != Name::CemeteryFireflies && i-- == 0) return e->typeOfItem;
        return Name::None;
    }
    static Entry* EntryOf(Name type) {
        for (const auto& e : Finder()->IngredientsToFind())
            if (e->typeOfItem == type) return e.get();
        return nullptr;
    }
    static engine::Transform* Logo(Name type) { return EntryOf(type)->itemLogoTarget.Get(); }
    // Booking sends an object back to the pool and switches it off. One that is still flying or
    // was refused stays active.
    static bool Booked(engine::GameObject* go) { return !go->ActiveSelf(); }
};

TEST_F(FinderTest, SetUpSearchesSevenDistinctTypesAndSpreadsTheEightOthersAsDecoys) {
    const std::vector<Name> commons = DataBase::GetInstance()->GetIngredientsOfType(TypeOfIngridient::RANDOM);
    for (int seed : {1, 2, 3, 20261031}) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        Reopen();
        std::set<Name> searched;
        for (const auto& e : Finder()->IngredientsToFind()) {
            searched.insert(e->typeOfItem);
            EXPECT_EQ(e->targetFindingCount, 1);
            EXPECT_EQ(e->TextCount->GetText(), "1");
        }
        EXPECT_EQ(searched.size(), 7u);
        EXPECT_EQ(Finder()->RandSearchedTypes().Count(), 7);
        EXPECT_EQ(Finder()->RandOtherTypes().Count(), 8);
        // A logo shows just for a searched type, but all fifteen types have an object on the
        // field, 7 searched and 8 decoys.
        for (Name type : commons) {
            engine::Transform* logo = Finder()->AllIngredientsLogo()->Find(engine::EnumName(type) + "logo");
            EXPECT_EQ(logo->GetGameObject()->ActiveSelf(), searched.count(type) == 1) << engine::EnumName(type);
            ASSERT_NE(OnField(type), nullptr) << engine::EnumName(type);
        }
        EXPECT_EQ(Field()->IngredientsOnField().size(), 15u);
    }
}

TEST_F(FinderTest, AMissingLogoIsLoggedAndItsTypeIsNotSearched) {
    // The scene is loaded step by step here, because the logos have to be gone before the first
    // frame, when the finder draws its types.
    ServeFrame();
    engine::SceneFile::InstallSceneSource();
    ASSERT_TRUE(engine::SceneFile::LoadBuildList());
    ASSERT_TRUE(engine::SceneManager::LoadScene(kForest));  // made, not yet started
    engine::Transform* panel = Finder()->AllIngredientsLogo();
    // Ten of the fifteen types lose their logo, which leaves fewer than the seven wanted. The draw
    // must stop at five instead of searching on for two more, and the ten end up among the other
    // types.
    for (Name type : {Name::SkeletonOfFish, Name::DriedBatWing, Name::DeathCap, Name::EggQuail, Name::FeatherFeather,
                      Name::ClawOfMonster, Name::ThistleThorns, Name::Wolfberry, Name::DriedSpider, Name::Toad})
        engine::Object::DestroyImmediate(panel->Find(engine::EnumName(type) + "logo")->GetGameObject());
    Frames(1);
    EXPECT_EQ(Finder()->IngredientsToFind().size(), 5u);  // the five with logos, and the draw ends
    EXPECT_TRUE(Searched(Name::Web) && Searched(Name::AnAcornOf1000Oak) && Searched(Name::CemeteryFireflies) &&
                Searched(Name::SwampLeech) && Searched(Name::SeedsOfEvilPumpkin));
    EXPECT_TRUE(log_.Contains(engine::LogType::Error, "no logo \"Toadlogo\""));
    Seconds(1);
    EXPECT_EQ(Finder()->RandOtherTypes().Count(), 10);
}

TEST_F(FinderTest, TapsOnTheField) {
    struct Case {
        const char* name;
        // Taps and returns the object whose fate is checked.
        engine::GameObject* (*act)(FinderTest&);
        // The sounds are read right after the act, booked and foundTypes 1.5 s later. These two
        // can differ: when the second object of a type is refused, booked is false for it, yet the
        // first one still makes foundTypes 1.
        bool tapSound, wrongSound, booked;
        int foundTypes;
    };
    const Case cases[] = {
        {"a searched object is accepted, flies and is booked",
         [](FinderTest&) {
             engine::GameObject* go = OnField(StillSearched(0));
             Tap(go);
             return go;
         },
         true, false, true, 1},
        {"a decoy is refused",
         [](FinderTest&) {
             engine::GameObject* go = OnField(Decoy());
             Tap(go);
             EXPECT_FALSE(go->GetComponent<engine::BoxCollider2D>()->Enabled());  // until its punch ends
             EXPECT_FLOAT_EQ(Finder()->LastFoundTime(), engine::Time::GetTime() - kFrame);  // the hint clock restarts
             return go;
         },
         true, true, false, 0},
        {"a second object of a type whose one is flying is refused",
         [](FinderTest&) {
             const Name type = StillSearched(1);
             engine::GameObject* first = OnField(type);
             Field()->ActiveParts().front()->ActivateIngredientByName(type);  // the pool's second one
             engine::GameObject* second = engine::GameObject::Find(
                 "EnemyField/StartPart/" + engine::EnumName(type) + "_2" + SearchedIngredient::kEmployed);
             // One object of the type is wanted and the one in flight already fills that count, so
             // the second is refused before anything is booked.
             Tap(first);
             // The first tap has already played this sound. Stopping it makes the later check
             // speak for the second tap alone.
             QLM::AudioControllerBase::StopSound("candy_tap");
             Tap(second);
             return second;
         },
         true, true, false, 1},
        {"no time left: nothing",
         [](FinderTest&) {
             TimeController::Instance()->SetLeftTime(0);
             engine::GameObject* go = OnField(StillSearched(0));
             Tap(go);
             return go;
         },
         false, false, false, 0},
        {"another tag: nothing",
         [](FinderTest&) {
             // The clock must stand still here, unlike after a refused decoy: a tap on her does
             // not put off the next hint.
             const float clock = Finder()->LastFoundTime();
             engine::GameObject* heroine = engine::GameObject::Find("PlompyParent/Plompy");
             TapAt(heroine->GetTransform()->Position() + engine::Vector3{0, 0.8f, 0});
             EXPECT_FLOAT_EQ(Finder()->LastFoundTime(), clock);
             return heroine;
         },
         false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reopen();
        Frames(1);
        engine::GameObject* go = c.act(*this);
        EXPECT_EQ(Playing("candy_tap"), c.tapSound);
        EXPECT_EQ(Playing("wrong_action"), c.wrongSound);
        Seconds(1.5f);
        EXPECT_EQ(Booked(go), c.booked);
        int found = 0;
        for (const auto& e : Finder()->IngredientsToFind()) found += e->ItemIsFound ? 1 : 0;
        EXPECT_EQ(found, c.foundTypes);
        EXPECT_EQ(Finder()->RandSearchedTypes().Count(), 7 - c.foundTypes);
        // A refusal switches the collider off while the punch lasts. By now the object has to be
        // ready for another tap.
        if (c.wrongSound) {
            EXPECT_TRUE(go->GetComponent<engine::BoxCollider2D>()->Enabled());
        }
    }
}

TEST_F(FinderTest, ABookedTypeIsTickedAndItsObjectGoesBackToThePool) {
    OpenFrame();
    const Name type = StillSearched(0);
    engine::GameObject* go = OnField(type);
    Tap(go);
    Seconds(1.5f);
    Entry* entry = EntryOf(type);
    EXPECT_TRUE(entry->ItemIsFound);
    EXPECT_EQ(entry->targetFindingCount, 0);
    EXPECT_EQ(entry->currentFindingCount, 0);
    EXPECT_TRUE(Logo(type)->GetChild(1)->GetGameObject()->ActiveSelf());  // the tick
    EXPECT_FALSE(entry->TextCount->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(Logo(type)->GetComponent<engine::Image>()->GetColor().a, 0);
    // The SearchedIngredient::kEmployed suffix that an object carries while on the field is gone
    // again.
    EXPECT_EQ(go->Name(), engine::EnumName(type) + "_1");
    EXPECT_EQ(go->GetTransform()->Parent(), Field()->IngredientsPoolParent());
    EXPECT_TRUE(Playing("galochka"));
}

TEST_F(FinderTest, AllFoundComesOnceAfterTheLastBooking) {
    OpenFrame();
    int raised = 0;
    bool allBookedThen = false;
    // The state is captured inside the handler, since a look after the wait could not show whether
    // the event came before the last booking. With 7 of the 15 objects booked, 8 are left on the
    // field.
    Finder()->OnAllElementsFoundEvent.Add(engine::Action<>::Bound(Finder(), [&] {
        ++raised;
        allBookedThen = BaseFinderController::IsAllObjectsFound(Finder()->IngredientsToFind()) &&
                        Field()->IngredientsOnField().size() == 8u;
    }));
    std::vector<engine::GameObject*> objects;
    for (const auto& e : Finder()->IngredientsToFind()) objects.push_back(OnField(e->typeOfItem));
    for (engine::GameObject* go : objects) Tap(go);
    Seconds(3);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(allBookedThen);
    Seconds(3);
    EXPECT_EQ(raised, 1);
}

// A hinted object flies at once and its flight's end call comes 0.5 s after its booking: when it and
// a plain object are booked in one frame, both end calls come after the last booking.
TEST_F(FinderTest, AllFoundComesOnceWhenTheLastTwoTypesAreBookedInOneFrame) {
    OpenFrame();
    int raised = 0;
    Finder()->OnAllElementsFoundEvent.Add(engine::Action<>::Bound(Finder(), [&] { ++raised; }));
    const Name hinted = StillSearched(0), plain = StillSearched(1);
    for (const auto& e : Finder()->IngredientsToFind())
        if (e->typeOfItem != hinted && e->typeOfItem != plain) Tap(OnField(e->typeOfItem));
    Seconds(2);
    ASSERT_EQ(raised, 0);
    // The fireflies may be a decoy still on the field or a searched type already booked. In the
    // second case there is nothing to switch off.
    if (engine::GameObject* fireflies = OnField(Name::CemeteryFireflies))
        fireflies->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);  // it would fly across the taps

    // 7.3 units at 12 a second: 36.5 frames; the plain one, tapped 2 frames later: 0.5 s of punch and
    // 0.9 units, 34.5 frames.
    engine::GameObject* a = OnField(hinted);
    engine::GameObject* b = OnField(plain);
    // Each object is put straight below its own logo, so the flight length is just the difference
    // in y. Counted from the first tap both arrive after 36.5 frames, the plain one as 2 + 34.5,
    // and the half keeps them away from a frame boundary.
    a->GetTransform()->SetPosition({Logo(hinted)->Position().x, Logo(hinted)->Position().y - 7.3f, 0});
    b->GetTransform()->SetPosition({Logo(plain)->Position().x, Logo(plain)->Position().y - 0.9f, 0});
    Frames(1);
    // A hinted object skips the 0.5 s punch, so the two flights get their different lengths to
    // make up for it.
    a->GetComponent<SearchedIngredient>()->ShowingHelp();
    Tap(a);
    Tap(b);
    int aFrame = -1, bFrame = -1;
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        if (aFrame < 0 && Booked(a)) aFrame = frame;
        if (bFrame < 0 && Booked(b)) bFrame = frame;
    }
    // If neither object were booked, both values would be −1 and still equal. The check on raised
    // rules that out, because the event needs both booked.
    EXPECT_EQ(aFrame, bFrame);
    EXPECT_EQ(raised, 1);
}

TEST_F(FinderTest, TheHintTargetsTheFirstWantedObjectInsideTheScreen) {
    OpenFrame();
    const Name first = StillSearched(0), second = StillSearched(1);
    engine::GameObject* a = OnField(first);
    engine::GameObject* b = OnField(second);
    const std::vector<engine::Ref<engine::GameObject>>& objects = Field()->IngredientsOnField();
    // Builds a separate list of two entries, so the found flags can be set freely without touching
    // the finder's own state.
    auto entries = [&](bool firstFound, bool secondFound) {
        BaseFinderController::FindItemObjects list;
        for (Name type : {first, second}) list.push_back(std::make_shared<Entry>(1, 0, type, nullptr, nullptr));
        list[0]->ItemIsFound = firstFound;
        list[1]->ItemIsFound = secondFound;
        return list;
    };
    const float right = QLM::GetScreen::right();
    const engine::Vector3 bAt = b->GetTransform()->Position();
    EXPECT_EQ(BaseFinderController::FindHelpObject(entries(false, false), objects), a);
    EXPECT_EQ(BaseFinderController::FindHelpObject(entries(true, false), objects), b);
    a->GetTransform()->SetPosition({right + 1, 0, 0});
    EXPECT_EQ(BaseFinderController::FindHelpObject(entries(false, false), objects), b);
    b->GetTransform()->SetPosition({right, bAt.y, 0});  // on the edge is outside
    EXPECT_EQ(BaseFinderController::FindHelpObject(entries(false, false), objects), nullptr);
    EXPECT_TRUE(log_.Contains("There are no ingredients in the field of vision"));
    // The message came from the check above, so the log is emptied first. With both types found no
    // object is wanted, and the null result comes without the message.
    log_.entries.clear();
    EXPECT_EQ(BaseFinderController::FindHelpObject(entries(true, true), objects), nullptr);
    EXPECT_FALSE(log_.Contains("There are no ingredients in the field of vision"));
}

TEST_F(FinderTest, AHintComesAfterFiveQuietSecondsAndAHintedObjectFliesAtOnce) {
    OpenFrame();
    Seconds(4.9f);
    auto hinted = [] {
        for (const auto& ref : Field()->IngredientsOnField())
            if (ref && ref->GetComponent<SearchedIngredient>()->IsShowingHelp()) return ref.Get();
        return static_cast<engine::GameObject*>(nullptr);
    };
    EXPECT_EQ(hinted(), nullptr);
    Seconds(0.2f);
    engine::GameObject* go = hinted();
    ASSERT_NE(go, nullptr);
    // The fireflies move and may be out of view, so when they come first the hint may go to a
    // later entry.
    if (SearchedType(0) != Name::CemeteryFireflies) {
        EXPECT_EQ(go, OnField(SearchedType(0)));  // the first entry's
    }
    const engine::Vector3 before = go->GetTransform()->Position();
    Tap(go);
    EXPECT_TRUE(log_.Contains("stop showing"));
    EXPECT_FALSE(go->GetComponent<SearchedIngredient>()->IsShowingHelp());
    // At 12 units a second 0.1 s covers about 1.2 units, while a punch would hold the object back
    // for 0.5 s.
    Seconds(0.1f);
    EXPECT_GT(engine::Vector3::Distance(go->GetTransform()->Position(), before), 0.5f);  // no punch first
    // The sound is stopped so that a new start of it can be noticed. It has to come again about
    // 0.5 s after the tap: silent at about 0.35 s, playing at about 0.55 s.
    QLM::AudioControllerBase::StopSound("Zvyk zaleta");
    Seconds(0.25f);
    EXPECT_FALSE(Playing("Zvyk zaleta"));
    Seconds(0.2f);
    EXPECT_TRUE(Playing("Zvyk zaleta"));
}

}  // namespace
}  // namespace game
