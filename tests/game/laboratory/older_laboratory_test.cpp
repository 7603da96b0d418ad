// The older laboratory in its scene: the start, the stock, the voice lines, the touch log, the
// drop, the right choice, the hints, the vat's reactions and the end.
#include <gtest/gtest.h>

#include <cmath>

#include "audio/audio_controller.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/tween/tweens.h"
#include "game/laboratory/older_laboratory_fixture.h"

namespace game::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

// Puts a flat drop point into the plane z = 0, as SetPosition takes three coordinates.
Vector3 At(Vector2 p) { return {p.x, p.y, 0}; }

// Walks the children instead of looking them up by path, since a lookup does not find hidden
// objects. Each child's own flag adds 0 or 1, whether or not the holder itself is shown.
int ActiveChildren(engine::GameObject* holder) {
    int n = 0;
    for (engine::Transform* child : holder->GetTransform()->Children()) n += child->GetGameObject()->ActiveSelf();
    return n;
}

// ---- start ----

TEST_F(OlderLaboratoryTest, TheStartTakesTheChosenCommonsAndTheRecipesMainAtOnce) {
    // The main ingredient starts at 0 in stock, to show that taking it does not push the amount
    // below zero.
    PotionLaboratory* lab = Open(StatusGame::Cooking, 0);
    ASSERT_NE(nullptr, lab);
    EXPECT_EQ(6, lab->CountOfUsedIngrid());
    EXPECT_EQ(6, ActiveChildren(Go("CommonShelf")));
    int lowered = 0;
    for (engine::Transform* child : Go("CommonShelf")->GetTransform()->Children()) {
        std::string name = child->GetGameObject()->Name();
        // The item is the part of the object's name before the first underscore; a name without
        // one is parsed whole. The ASSERT stops the test before an unparsed name is dereferenced.
        auto item = engine::EnumParse<game::Name>(name.substr(0, name.find('_')));
        ASSERT_TRUE(item) << name;
        const bool chosen = child->GetGameObject()->ActiveSelf();
        // A chosen ingredient goes from 5 to 4 and the others keep 5, so the stock has to agree
        // with what the shelf shows, child by child.
        EXPECT_EQ(chosen ? kStock - 1 : kStock, Stock(*item)) << name;
        lowered += chosen;
    }
    EXPECT_EQ(6, lowered);
    EXPECT_EQ(0, Stock(game::Name::Amanita));  // 0 stays 0
    // The chosen ones lie in the slots in the order drawn; the coals in slot 7, six others beside.
    std::vector<engine::GameObject*> chosen = lab->DefaultIngridList();
    // Guards the loop below, which indexes six entries.
    ASSERT_EQ(6u, chosen.size());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Go("CommonSlots")->GetTransform()->GetChild(i)->Position(), chosen[i]->GetTransform()->Position());
    engine::GameObject* coals = lab->MainIngridient();
    ASSERT_NE(nullptr, coals);
    EXPECT_TRUE(coals->ActiveSelf());
    EXPECT_EQ(Go("MainSlots/Slot7")->GetTransform()->Position(), coals->GetTransform()->Position());
    EXPECT_EQ(7, ActiveChildren(Go("MainShelf")));
    EXPECT_EQ(TypeOfCookingPotion::POTION, lab->TypeOfCooking());
    EXPECT_EQ(0, Errors());
}

TEST_F(OlderLaboratoryTest, VoiceLinesNumberTheShelvesFrom78And96) {
    PotionLaboratory* lab = Open();
    struct Case {
        const char* holder;
        int first;
    };
    for (const Case c : {Case{"CommonShelf", 78}, Case{"MainShelf", 96}}) {
        SCOPED_TRACE(c.holder);
        engine::Transform* holder = Go(c.holder)->GetTransform();
        // The number is the child's place in its holder, hidden children included: the third child
        // of CommonShelf gets kx-80. Reordering the children in the scene would therefore shift
        // the voice lines.
        for (int i = 0; i < holder->ChildCount(); ++i)
            EXPECT_EQ("kx-" + std::to_string(c.first + i), lab->SoundsOfName().at(holder->GetChild(i)->GetGameObject()->Name()));
    }
}

TEST_F(OlderLaboratoryTest, AMissingIngredientIsSaidTwiceThenTheMapOpensAndReturnPotionStays) {
    Open(StatusGame::NeedIngridient);
    EXPECT_EQ(kStock, Stock(game::Name::Toad));  // nothing is taken
    EXPECT_EQ(0, ActiveChildren(Go("CommonShelf")));
    EXPECT_TRUE(QLM::AudioController::IsSoundPlaying("kx-72", QLM::StreamGroup::VOICE));
    Seconds(1.8f);  // "kx-72" lasts 1.7 s
    EXPECT_TRUE(QLM::AudioController::IsSoundPlaying("kx-73", QLM::StreamGroup::VOICE));
    // Now 4.5 s in. The second line began at about 1.7 s and runs until about 4.6 s, so the
    // laboratory must still be the active scene.
    Seconds(2.7f);
    EXPECT_EQ("OlderLaboratory", engine::SceneManager::GetActiveScene()->Name());
    Seconds(2.5f);  // "kx-73" lasts 2.9 s, then the switch
    EXPECT_EQ("Map", engine::SceneManager::GetActiveScene()->Name());
    EXPECT_EQ(StatusGame::ReturnPotion, DataBase::Status());
}

TEST_F(OlderLaboratoryTest, LeavingTheSceneWritesReturnPotionAndRunsNothingLater) {
    PotionLaboratory* lab = Open();
    lab->UseCurrInstrument("vat");  // a pending pulse hint
    lab->PlayCurrentFx(Effects::KNIFES);  // pending effect calls
    // Set to another value just before leaving, so that the ReturnPotion read below must come from
    // the laboratory's destruction.
    DataBase::SetStatus(StatusGame::Cooking);
    engine::Object::Destroy(lab->GetGameObject());
    // The destruction is carried out within this frame; the checks after it rely on that.
    Frame();
    EXPECT_EQ(nullptr, PotionLaboratory::Instance());
    EXPECT_EQ(StatusGame::ReturnPotion, DataBase::Status());
    // Longer than the 3.5 s of the pulse hint and the 0.9 s of the effect, so a call that outlived
    // the laboratory would have run by now and could log an error.
    Seconds(4);
    EXPECT_EQ(0, Errors());
}

// ---- touches ----

TEST_F(OlderLaboratoryTest, EveryTouchLogsTheStateByItsName) {
    PotionLaboratory* lab = Open();
    // Press, one held frame and Release produce the three touch phases, and each must log the
    // state it met.
    Press({0, -4.5f, 0});
    Frame();
    Release();
    EXPECT_TRUE(log_.Contains("OnTouchDown: PUT_INGRID_TO_CONTAINER"));
    EXPECT_TRUE(log_.Contains("OnTouch: PUT_INGRID_TO_CONTAINER"));
    EXPECT_TRUE(log_.Contains("OnTouchUp: PUT_INGRID_TO_CONTAINER"));
    // In CHOICE_INSTRUMENT a touch only takes and lets go: nothing moves.
    lab->UseCurrInstrument("vat");
    // The state is forced after the choice, because the choice is what supplies the current
    // ingredient and the drop point for the drag.
    lab->setStateOfLaboratory(PotionLaboratoryState::CHOICE_INSTRUMENT);
    engine::GameObject* current = lab->CurrDefaultIngrid();
    Vector3 home = current->GetTransform()->Position();
    // This drag ends right on the drop point with the right ingredient; the state alone keeps it
    // from being taken.
    DragTo(current, lab->ChekingPos());
    EXPECT_EQ(home, current->GetTransform()->Position());
    EXPECT_EQ(PotionLaboratoryState::CHOICE_INSTRUMENT, lab->stateOfLaboratory());
    EXPECT_TRUE(log_.Contains("OnTouchUp: CHOICE_INSTRUMENT"));
}

TEST_F(OlderLaboratoryTest, TheDropRadiusIsExclusive) {
    struct Case {
        float distance;
        bool reached;
    };
    // The distance must be less than 1.2: at 1.2 the state stays as it was, at 1.19 the ingredient
    // is taken and the state turns to NONE.
    for (const Case c : {Case{1.2f, false}, Case{1.19f, true}}) {
        SCOPED_TRACE(c.distance);
        PotionLaboratory* lab = Open();
        lab->UseCurrInstrument("vat");
        engine::GameObject* current = lab->CurrDefaultIngrid();
        current->GetTransform()->SetPosition(At(lab->ChekingPos() + Vector2(0, c.distance)));
        lab->CheckIngridPos(current);
        EXPECT_EQ(c.reached ? PotionLaboratoryState::NONE : PotionLaboratoryState::PUT_INGRID_TO_CONTAINER,
                  lab->stateOfLaboratory());
        engine::SceneManager::Shutdown();
    }
}

TEST_F(OlderLaboratoryTest, TheRightChoiceIsTheCurrentCommonOrTheMainOneAtTheEnd) {
    PotionLaboratory* lab = Open();
    engine::GameObject* coals = lab->MainIngridient();
    // No common ingredient current yet: only the main rule.
    lab->SetCountOfUsedIngrid(0);
    EXPECT_TRUE(lab->GetResultOfChoiseIngrid(coals));
    // Back to the full count, so that the vat's choice is made with ingredients left.
    lab->SetCountOfUsedIngrid(6);
    lab->UseCurrInstrument("vat");
    engine::GameObject* current = lab->CurrDefaultIngrid();
    // The choice has taken the current ingredient out of the list, so the front entry is a
    // different one.
    engine::GameObject* other = lab->DefaultIngridList().front();
    struct Case {
        int count;
        bool current, main, other;
    };
    // With 6 or 1 left the current ingredient alone is right. At 0 the main one becomes right too,
    // and the current one stays right as long as the main object exists.
    for (const Case c : {Case{6, true, false, false}, Case{1, true, false, false}, Case{0, true, true, false}}) {
        SCOPED_TRACE(c.count);
        lab->SetCountOfUsedIngrid(c.count);
        EXPECT_EQ(c.current, lab->GetResultOfChoiseIngrid(current));
        EXPECT_EQ(c.main, lab->GetResultOfChoiseIngrid(coals));
        EXPECT_EQ(c.other, lab->GetResultOfChoiseIngrid(other));
    }
    // Without a main-ingredient object the current one is right only while some are left.
    engine::Object::Destroy(coals);
    // Lets the destruction take effect, so that the laboratory no longer finds a main ingredient.
    Frame();
    lab->SetCountOfUsedIngrid(1);
    EXPECT_TRUE(lab->GetResultOfChoiseIngrid(current));
    lab->SetCountOfUsedIngrid(0);
    EXPECT_FALSE(lab->GetResultOfChoiseIngrid(current));
}

TEST_F(OlderLaboratoryTest, TheSpecialIngredientFinishesHalfASecondAfterItsReaction) {
    PotionLaboratory* lab = Open();
    lab->UseCurrInstrument("vat");
    // The main ingredient is accepted only at a count of 0, which is set here instead of using up
    // all six.
    lab->SetCountOfUsedIngrid(0);
    engine::GameObject* coals = lab->MainIngridient();
    coals->GetTransform()->SetPosition(At(lab->ChekingPos()));
    lab->CheckIngridPos(coals);
    Seconds(0.5f);  // it moves onto the drop point, vanishes and the vat reacts
    EXPECT_FALSE(coals->ActiveSelf());
    // At 0.95 s the elixir is still absent, and at 1.05 s it must be there: about half a second of
    // arrival and half a second after the reaction.
    Seconds(0.45f);
    EXPECT_EQ(nullptr, Go("FinalElixir"));
    Seconds(0.1f);
    ASSERT_NE(nullptr, Go("FinalElixir"));
    // The special ingredient is not counted among the commons, so the count stays at 0 and does
    // not go to -1.
    EXPECT_EQ(0, lab->CountOfUsedIngrid());
    Seconds(0.5f);
    EXPECT_NEAR(1.2f, Go("FinalElixir")->GetTransform()->LocalScale().x, 1e-3f);
}

TEST_F(OlderLaboratoryTest, AWrongIngredientFliesBackAndTheStateReturns) {
    PotionLaboratory* lab = Open();
    lab->UseCurrInstrument("vat");
    Frame();
    // The current ingredient has left the list, which makes its front entry a wrong choice.
    engine::GameObject* wrong = lab->DefaultIngridList().front();
    Vector3 home = wrong->GetTransform()->Position();
    DragTo(wrong, lab->ChekingPos());
    // NONE lasts while the ingredient flies home; the earlier state comes back once it has
    // arrived, within 0.3 s.
    EXPECT_EQ(PotionLaboratoryState::NONE, lab->stateOfLaboratory());
    Seconds(0.3f);
    EXPECT_EQ(home, wrong->GetTransform()->Position());
    EXPECT_EQ(PotionLaboratoryState::PUT_INGRID_TO_CONTAINER, lab->stateOfLaboratory());
    EXPECT_TRUE(wrong->ActiveSelf());
}

// ---- hints ----

TEST_F(OlderLaboratoryTest, ThePulseHintStartsAfterThreeAndAHalfSecondsUnlessTheRightOneIsPicked) {
    for (bool pick : {false, true}) {
        SCOPED_TRACE(pick);
        PotionLaboratory* lab = Open();
        lab->UseCurrInstrument("vat");
        engine::GameObject* current = lab->CurrDefaultIngrid();
        Seconds(2);
        // The finger goes down and stays there, so picking alone has to cancel the hint, without a
        // drop.
        if (pick) Press(current->GetTransform()->Position());
        // 3.4 s have passed, so neither case may pulse yet; the next 0.2 s go past 3.5 s.
        Seconds(1.4f);
        EXPECT_FALSE(engine::Tweens::IsTweening(current->GetTransform()));
        Seconds(0.2f);
        EXPECT_EQ(!pick, engine::Tweens::IsTweening(current->GetTransform()));
        engine::SceneManager::Shutdown();
        // The picking case leaves its finger down, and the input is not part of the scene that was
        // shut down.
        engine::Input::Reset();
    }
}

// ---- the vat ----

TEST_F(OlderLaboratoryTest, CreatureEffectsAndVatResetsAlternate) {
    PotionLaboratory* lab = Open();
    auto* vat = Go("Vat/Boiler")->GetComponent<engine::Animator>();
    auto shown_effects = [] { return ActiveChildren(Go("Effects")); };
    // A reaction in any other state of the vat does nothing.
    vat->Play("Boil");
    Frame();
    // FirstEffect shows which half of the alternation is done: true after a reset, false after a
    // creature. Here it has to stay false.
    lab->SetBoilEffect();
    EXPECT_FALSE(lab->FirstEffect());
    // In "Boil_with_cahge_color" it resets the vat; the next one plays a creature.
    vat->Play("Boil_with_cahge_color");
    Frame();
    lab->SetBoilEffect();
    EXPECT_TRUE(lab->FirstEffect());
    EXPECT_EQ(0, shown_effects());
    lab->SetBoilEffect();
    EXPECT_FALSE(lab->FirstEffect());
    bool shown = shown_effects() == 1;
    // Forty frames are about 0.67 s, enough for the half-second delay. The loop ends as soon as an
    // effect shows, so a short one is not missed by waiting too long.
    for (int i = 0; i < 40 && !shown; ++i) {  // the stars show half a second late
        Frame();
        shown = shown_effects() == 1;
    }
    EXPECT_TRUE(shown);
}

TEST_F(OlderLaboratoryTest, TheStarsShowHalfASecondLateAndHideAtPointNine) {
    PotionLaboratory* lab = Open();
    lab->PlayCurrentFx(Effects::STARS);
    // The 0.9 s run from the call, not from the moment the stars show, so they are visible from
    // 0.5 s to 0.9 s. The checks fall at 0.45, 0.6 and 0.95 s.
    EXPECT_FLOAT_EQ(0.9f, lab->EffectTime());
    Seconds(0.45f);
    EXPECT_EQ(nullptr, Go("Effects/stars_fx"));
    Seconds(0.15f);
    EXPECT_NE(nullptr, Go("Effects/stars_fx"));
    Seconds(0.35f);
    EXPECT_EQ(nullptr, Go("Effects/stars_fx"));
    EXPECT_TRUE(QLM::AudioController::IsSoundPlaying("boiling", QLM::StreamGroup::FX));
}

}  // namespace
}  // namespace game::testing
