#include <gtest/gtest.h>

#include <set>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "game/laboratory/laboratory_fixture.h"

namespace game {
namespace {

using C = ColorOfPotionInVat;

class HeroineTest : public testing::LaboratoryTest {
protected:
    // The laboratory without its controller: the heroine and her scene, nothing driving them.
    void OpenQuietLaboratory() {
        Order(3, "Cooking", "POTION");
        OpenLaboratory();
        engine::Object::Destroy(engine::GameObject::Find("Laboratory"));
        Frame();
    }
    static std::string Talk() {
        return Heroine()->Animator()->GetCurrentAnimatorStateInfo(PlompiController::kTalkLayer).name;
    }
    static std::string Attachment(const char* slot) {
        engine::Skeleton* skeleton = Heroine()->Skeleton()->GetSkeleton();
        const auto* a = skeleton->CurrentAttachment(skeleton->Data().FindSlot(slot));
        return a ? a->name : "";
    }
};

TEST_F(HeroineTest, TheCookingControllerPutsTheWandInHerHandWhenItIsCreated) {
    Order(3, "Cooking", "POTION");
    OpenLaboratory();
    EXPECT_EQ(Attachment(PlompiController::kWandSlot), "magic_wand");
    EXPECT_EQ(Attachment(PlompiController::kHandSlot), "");
    Heroine()->TakePotionInHand();
    EXPECT_EQ(Attachment(PlompiController::kHandSlot), "28");
}

TEST_F(HeroineTest, ALineTalksForItsLengthAndItsFollowUpRunsWhenItEnds) {
    OpenQuietLaboratory();
    int ended = 0;
    EXPECT_FLOAT_EQ(Heroine()->Speak("kx-76", 0, [&] { ++ended; }, true), 2.3f);
    Frame();
    EXPECT_TRUE(Heroine()->IsSpeaking());
    EXPECT_EQ(Talk(), PlompiController::kTalkState);
    Seconds(2.2f);
    EXPECT_EQ(ended, 0);
    Seconds(0.2f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Heroine()->IsSpeaking());
    EXPECT_EQ(Talk(), PlompiController::kEmptyState);
}

TEST_F(HeroineTest, ALineThatCannotPlayStillTalksBrieflyAndGoesOn) {
    OpenQuietLaboratory();
    int ended = 0;
    EXPECT_EQ(Heroine()->Speak("kx-9999", 0, [&] { ++ended; }, true), 0);
    Seconds(0.05f);
    EXPECT_TRUE(Heroine()->IsSpeaking());
    Seconds(0.1f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Heroine()->IsSpeaking());
}

TEST_F(HeroineTest, TheFirstOfTwoOverlappingLinesEndsTheTalkingWhileTheSecondSounds) {
    OpenQuietLaboratory();
    Heroine()->Speak("kx-76", 0, nullptr, true);  // 2.3 s
    Seconds(1);
    Heroine()->Speak("kx-73", 0, nullptr, true);  // 2.9 s
    Seconds(1.4f);
    EXPECT_FALSE(Heroine()->IsSpeaking());
    EXPECT_TRUE(QLM::AudioControllerBase::IsSoundPlaying("kx-73"));
}

TEST_F(HeroineTest, ANewLiquidColourIsDrawnFromTheCandidatesWithoutTheCurrentOne) {
    struct Case {
        bool simple;
        C current;
        std::set<C> possible;
    };
    const Case cases[] = {
        {true, C::Green, {C::Pink, C::Orange}},
        {true, C::Fire, {C::Green, C::Pink, C::Orange}},
        {false, C::Ice, {C::Green, C::Orange, C::Pink, C::Electric, C::Nature, C::Fire, C::Yellow, C::Black}},
    };
    OpenQuietLaboratory();
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.current) + (c.simple ? " simple" : ""));
        std::set<C> seen;
        for (int i = 0; i < 60; ++i) {
            Heroine()->_currentPotionColor = c.current;
            Heroine()->ChangePotionColor(nullptr, std::nullopt, c.simple);
            seen.insert(Heroine()->CurrentPotionColor());
        }
        EXPECT_EQ(seen, c.possible);
    }
}

TEST_F(HeroineTest, TheCurrentColourPassedInReplaysTheMagicButKeepsTheBubbles) {
    OpenQuietLaboratory();
    engine::ParticleSystem* bubbles = Heroine()->_currentBubleParticle.Get();
    const int sounds = Plays("magic_spell2");
    int done = 0;
    Heroine()->ChangePotionColor([&] { ++done; }, C::Green, false);
    EXPECT_EQ(Heroine()->_currentBubleParticle.Get(), bubbles);
    EXPECT_TRUE(Heroine()->magicParticles[0]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Plays("magic_spell2"), sounds + 1);
    Seconds(3.1f);
    EXPECT_EQ(done, 0);
    Seconds(0.2f);
    EXPECT_EQ(done, 1);
    Heroine()->ChangePotionColor(nullptr, C::Fire, false);
    EXPECT_EQ(Heroine()->_currentBubleParticle.Get(), Heroine()->bubbleParticles[6].Get());
    EXPECT_TRUE(Heroine()->bubbleParticles[6]->GetGameObject()->ActiveSelf());
}

TEST_F(HeroineTest, AnIngredientSplashesAndTheOwlReactsASecondLater) {
    OpenQuietLaboratory();
    int done = 0;
    Heroine()->PutIngridToVat([&] { ++done; }, std::nullopt, true);
    EXPECT_TRUE(Played("splash4"));
    EXPECT_TRUE(Heroine()->splashParticles[0]->GetGameObject()->ActiveSelf());
    Seconds(0.9f);
    EXPECT_EQ(Plays("owl1") + Plays("owl2"), 0);
    Seconds(0.2f);
    EXPECT_EQ(Plays("owl1") + Plays("owl2"), 1);
    Seconds(2.2f);
    EXPECT_EQ(done, 1);
}

TEST_F(HeroineTest, TheNextIdleIsNeverTheCurrentOne) {
    OpenQuietLaboratory();
    engine::Animator* animator = Heroine()->Animator();
    for (int i = 0; i < 40; ++i) {
        const int before = animator->GetInteger(PlompiController::kRandomIdle);
        Heroine()->SetNextRandomIdle();
        const int after = animator->GetInteger(PlompiController::kRandomIdle);
        EXPECT_NE(after, before);
        EXPECT_TRUE(after >= 2 && after <= 5) << after;
    }
}

}  // namespace
}  // namespace game
