// The menu's helpers no shipped scene places: the loading picture, the random logo and the scene
// taken from the buffer, each on a fixture of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/data/resources.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "framework/scenes/buffer_manager.h"
#include "framework/scenes/scene_loader.h"
#include "game/navigation/load_save_scene.h"
#include "game/navigation/loading_image_switcher.h"
#include "game/navigation/navigation_fixture.h"
#include "game/navigation/random_fade_logo.h"

namespace game {
namespace {

class MenuPartsTest : public testing::NavigationTest {
protected:
    static engine::Sprite* Picture(const char* name) {
        return engine::Resources::Load<engine::Sprite>(std::string("Game/Navigation/Navigation#") + name);
    }
    // An inactive object with an image, so that a test fills the component before it wakes up.
    template <class T>
    static T* Make(engine::Image*& image) {
        engine::GameObject* go = engine::GameObject::Create("Picture");
        go->SetActive(false);
        image = go->AddComponent<engine::Image>();
        return go->AddComponent<T>();
    }
    // Turning the object off first makes the second call a real activation even if it was already
    // on, so a test can show the same component again and again. On a fresh object from Make the
    // first call changes nothing.
    static void Show(engine::Component* c) {
        c->GetGameObject()->SetActive(false);
        c->GetGameObject()->SetActive(true);
    }
};

TEST_F(MenuPartsTest, TheLoadingPictureChangesEveryShowAndShowsEachOnceAPass) {
    engine::Image* image = nullptr;
    auto* switcher = Make<LoadingImageSwitcher>(image);
    const std::vector<engine::Sprite*> pictures = {Picture("coin"), Picture("ghost"), Picture("button_back")};
    for (engine::Sprite* p : pictures) switcher->_possibleLoadingPictures.push_back(p);
    std::vector<engine::Sprite*> shown;
    // Three pictures over six shows give two full passes, indexes 0 to 2 and 3 to 5 of shown.
    for (int i = 0; i < 6; ++i) {
        Show(switcher);
        shown.push_back(image->OverrideSprite());
    }
    for (int pass = 0; pass < 2; ++pass)
        for (engine::Sprite* p : pictures)
            EXPECT_EQ(std::count(shown.begin() + pass * 3, shown.begin() + pass * 3 + 3, p), 1) << pass;
    // The counts above already rule out a repeat within a pass, so the pair that matters here is i
    // = 3: the picture that ends the first pass must not open the second.
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]) << i;
}

TEST_F(MenuPartsTest, TheLogoIsPickedFromTheListAndAnEmptyEntryOrListLeavesTheImage) {
    engine::Image* image = nullptr;
    auto* logo = Make<RandomFadeLogo>(image);
    engine::Sprite* before = Picture("coin");
    image->SetSprite(before);
    Show(logo);
    EXPECT_EQ(logo->img.Get(), image);
    EXPECT_EQ(image->GetSprite(), before) << "no logos";
    // A null entry must not blank the image: when it is drawn, the sprite already there stays,
    // which is why no element of seen may be null.
    logo->logos = {Picture("ghost"), nullptr, Picture("button_back")};
    std::vector<engine::Sprite*> seen;
    // The pick is random, so the loop is long: with three equally likely entries, a given logo
    // would be missed in all 40 shows with a chance of (2/3)^40, about 1 in 10 million.
    for (int i = 0; i < 40; ++i) {
        Show(logo);
        seen.push_back(image->GetSprite());
    }
    for (engine::Sprite* s : seen) EXPECT_NE(s, nullptr);
    EXPECT_NE(std::count(seen.begin(), seen.end(), Picture("ghost")), 0);
    EXPECT_NE(std::count(seen.begin(), seen.end(), Picture("button_back")), 0);
}

TEST_F(MenuPartsTest, TheBufferedSceneIsLoggedAndOpenedAndNoneWhenNothingIsStored) {
    struct Case {
        bool stored;
        const char* logged;
        const char* opened;
    };
    // None is a switch the switcher refuses with its error: the menu stays.
    for (const Case& c : {Case{true, "Leprikon", "Leprikon"}, Case{false, "None", "MainMenu"}}) {
        SCOPED_TRACE(c.logged);
        OpenScene("MainMenu");
        // Each case puts the key into its own state; without the removal, a value left by the
        // stored case could still be read by the second.
        if (c.stored)
            QLM::BufferManager::SetVar(LoadSaveScene::kNextSceneKey, QLM::Scenes::Leprikon);
        else
            QLM::BufferManager::RemoveVar(LoadSaveScene::kNextSceneKey);
        // Whatever opening MainMenu logged is dropped, so the checks below see only entries
        // written from LoadScene on.
        log_.Clear();
        engine::GameObject::Create("Loader")->AddComponent<LoadSaveScene>()->LoadScene();
        EXPECT_TRUE(log_.Contains(engine::LogType::Log, c.logged));
        EXPECT_EQ(log_.Contains(engine::LogType::Error, "Switch to Null scene is impossible!"), !c.stored);
        Seconds(1.5f);
        EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), c.opened);
    }
}

}  // namespace
}  // namespace game
