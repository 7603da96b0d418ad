#include "game/navigation/start_cut_scene_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/audio_controller.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/scene_manager.h"
#include "engine/data/scene_file.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "framework/scenes/scene_loader.h"
#include "game/navigation/navigation_fixture.h"

namespace game {
namespace {

constexpr float kFixedTimes = 19.4f;
// The shipped clips: door open and close 0.8 each, joy 1.2, change_clothes 1.5, throw_book 0.8,
// catch_book 0.8, the knock 1.2.
constexpr float kShippedClips = 7.1f;
// A frame of slack for each of the chain's twenty steps.
constexpr float kSlack = 20 * testsupport::kFrame;

class IntroTest : public testing::NavigationTest {
protected:
    // Loads the intro without its first frame, so a test can change the scene before the chain starts.
    void Load() {
        engine::SceneFile::InstallSceneSource();
        ASSERT_TRUE(engine::SceneFile::LoadBuildList());
        ASSERT_TRUE(engine::SceneManager::LoadScene("StartCutScene"));
        intro_ = Find<StartCutSceneController>("StartCutSceneController");
        ASSERT_NE(intro_, nullptr);
    }
    // Runs until the switch to the map is asked for: the seconds from the first frame, -1 when it
    // never comes. Notes the first frame each watched sound plays and what the scene shows then.
    float RunUntilMap(float limit = 40) {
        for (int frame = 1; frame <= FramesIn(limit); ++frame) {
            Frame();
            for (auto& [name, at] : heard_)
                if (at < 0 && QLM::AudioControllerBase::IsSoundPlaying(name)) at = frame * kFrame;
            if (QLM::SceneLoaderBase::GetTargetSceneName() == "Map") return frame * kFrame;
        }
        return -1;
    }
    static engine::Transform* Part(const std::string& root, const std::string& path = "") {
        engine::GameObject* go = engine::GameObject::Find(root);
        if (!go) return nullptr;
        return path.empty() ? go->GetTransform() : go->GetTransform()->Find(path);
    }
    static int Order(const std::string& root, const std::string& path = "") {
        engine::Transform* t = Part(root, path);
        return t ? t->GetComponent<engine::SpriteRenderer>()->SortingOrder() : -1;
    }
    // Every animator clip of the intro lasts 0 s, and so does the knock.
    void ZeroClips() {
        zero_clips_ = engine::AnimatorController::FromJson(
            engine::Json::parse(R"({"clips": [{"name": "Open_door"}, {"name": "Close_door"}, {"name": "joy"},
                                   {"name": "catch_book"}, {"name": "change_clothes"}, {"name": "throw_book"}]})"),
            "zero clips");
        for (const char* holder : {"Door", "Plompi", "Witch"})
            Part(holder)->GetComponent<engine::Animator>()->SetRuntimeAnimatorController(zero_clips_.get());
        zero_knock_ = engine::SkeletonData::FromJson(
            engine::Json::parse(R"({"bones": [{"name": "root"}], "animations": [{"name": "animation", "duration": 0}]})"),
            "zero knock");
        intro_->_skeletonAnimation->SetSkeletonDataAsset(zero_knock_.get());
    }

    StartCutSceneController* intro_ = nullptr;
    std::vector<std::pair<std::string, float>> heard_ = {{"kx-4", -1}, {"hand_appearing", -1}, {"hand_knocking", -1}};
    std::unique_ptr<engine::AnimatorController> zero_clips_;
    std::unique_ptr<engine::SkeletonData> zero_knock_;
};

TEST_F(IntroTest, TheChainTakesItsFixedTimesPlusTheClipsAndEndsOnTheMap) {
    struct Case {
        const char* name;
        bool zero_clips;
        float expected;
    };
    for (const Case& c : {Case{"shipped clips", false, kFixedTimes + kShippedClips}, Case{"every clip 0 s", true, kFixedTimes}}) {
        SCOPED_TRACE(c.name);
        Load();
        if (c.zero_clips) ZeroClips();
        for (auto& entry : heard_) entry.second = -1;
        const float at = RunUntilMap();
        EXPECT_GE(at, c.expected - 1e-3f);
        EXPECT_LE(at, c.expected + kSlack);
        EXPECT_LT(at, 30) << "the whole intro within 30 s";
        // The witch's line, then the hand appearing, then its knocking.
        EXPECT_GT(heard_[0].second, 0);
        EXPECT_GT(heard_[1].second, heard_[0].second);
        EXPECT_GT(heard_[2].second, heard_[1].second);
        Seconds(1.5f);
        EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "Map");
    }
}

TEST_F(IntroTest, AtTheEndTheOrdersTheTurnTheBookAndTheMonstersAreAsTheStoryLeavesThem) {
    Load();
    EXPECT_TRUE(QLM::AudioController::IsSoundPlaying("Loop 4 song", QLM::StreamGroup::MUSIC));
    EXPECT_EQ(Order("Plompi"), 12 + 30) << "the heroine starts 30 orders up";
    std::vector<float> monster_times;
    for (int frame = 0; frame < FramesIn(40) && QLM::SceneLoaderBase::GetTargetSceneName() != "Map"; ++frame) {
        Frame();
        engine::Transform* monsters = Part("Monsters");
        if (monsters && monster_times.empty())
            for (engine::Transform* m : monsters->Children())
                monster_times.push_back(m->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).normalizedTime);
    }
    ASSERT_EQ(QLM::SceneLoaderBase::GetTargetSceneName(), "Map");
    // The witch 60 above her scene values, the heroine back at hers.
    EXPECT_EQ(Order("Witch"), 5 + 60);
    EXPECT_EQ(Order("Witch", "WitchBook"), 6 + 60);
    EXPECT_EQ(Order("Plompi"), 12);
    for (const char* part : {"ClothesOld", "ClothesWitch"}) EXPECT_EQ(Order("Plompi", part), 13) << part;
    EXPECT_EQ(Order("Plompi", "Book"), 15);
    // She turned round, with z 0; her clothes changed, the bow and the witch's book went, hers came.
    EXPECT_EQ(Part("Plompi")->LocalScale(), engine::Vector3(-1, 1, 0));
    EXPECT_FALSE(Part("Plompi", "ClothesOld")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Part("Plompi", "ClothesWitch")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Part("Plompi", "Bow")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Part("Plompi", "Book")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Part("Witch", "WitchBook")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Part("ZombieHand")->Position(), intro_->_startPosOfHand);
    // The crowd does not idle as one: a fifth of the clip between neighbours, the first from 0.
    ASSERT_GE(monster_times.size(), 3u);
    EXPECT_NEAR(monster_times[0], kFrame, 1e-3f);
    for (size_t k = 1; k < monster_times.size(); ++k) EXPECT_NEAR(monster_times[k] - monster_times[k - 1], 0.2f, 1e-3f) << k;
    // The knocking hand's box spans its arm and fist.
    EXPECT_GT(Part("ZombieHand")->GetComponent<engine::MeshRenderer>()->LocalBounds().Size().x, 4);
}

TEST_F(IntroTest, ASkipAtAnyStepLeavesNothingPendingAndOpensTheMapOnce) {
    for (float at : {0.5f, 10.0f, 25.0f}) {
        SCOPED_TRACE(at);
        Load();
        Seconds(at);
        ASSERT_EQ(engine::SceneManager::GetActiveScene()->Name(), "StartCutScene");
        ASSERT_EQ(QLM::SceneLoaderBase::GetTargetSceneName(), "StartCutScene");
        intro_->_skipButton->Press();
        EXPECT_EQ(engine::Tweens::TotalActive(), 0);
        EXPECT_EQ(QLM::SceneLoaderBase::GetTargetSceneName(), "Map");
        Seconds(1.5f);
        EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "Map");
        // Back to the menu; nothing of the killed chain switches again.
        QLM::SceneLoader::SwitchToScene(QLM::Scenes::MainMenu, -1);
        Seconds(30);
        EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "MainMenu");
        EXPECT_FALSE(log_.Contains(engine::LogType::Error, "the next transition is impossible"));
    }
}

TEST_F(IntroTest, MissingReferencesAreLoggedAndTheChainStillEndsOnTheMapInItsFixedTimes) {
    Load();
    intro_->_plompiChar = nullptr;
    intro_->_plompiAnim = nullptr;
    intro_->_plompiBow = nullptr;
    intro_->_plompiClothes = {nullptr};
    intro_->_plompiBook = nullptr;
    intro_->_witchChar = nullptr;
    intro_->_witchAnim = nullptr;
    intro_->_witchBook = nullptr;
    intro_->_doorAnim = nullptr;
    intro_->_zombieHand = nullptr;
    intro_->_skeletonAnimation = nullptr;
    intro_->_monstersHolder = nullptr;
    intro_->_hallo = {nullptr};
    intro_->_skipButton = nullptr;
    const float at = RunUntilMap();
    EXPECT_GE(at, kFixedTimes - 1e-3f);
    EXPECT_LE(at, kFixedTimes + kSlack);
    for (const char* field : {"_plompiChar is missing", "_doorAnim is missing", "_witchChar is missing",
                              "_zombieHand is missing", "_skeletonAnimation is missing", "_monstersHolder is missing",
                              "_hallo is missing", "_skipButton is missing"})
        EXPECT_TRUE(log_.Contains(engine::LogType::Error, field)) << field;
}

}  // namespace
}  // namespace game
