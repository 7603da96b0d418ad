/*
 * Covers the way from repeated taps on a hidden door to the access prompt, and from there back to
 * a scene. The door counts taps in a row and clears the count by a timer; the sixth counted tap
 * unloads the menu and opens the HiddenInfo scene with the prompt. The prompt tests open the
 * window directly with a code and collect in opened the scenes it reports on success.
 */
#include "services/devtools/hidden_information.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools_fixture.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/input_field.h"
#include "services/devtools/access_window.h"

namespace QLM {
namespace {

class HiddenInformationTest : public testing::DevtoolsTest {};

TEST_F(HiddenInformationTest, TheSixthTapWithinEightSecondsLeavesForThePrompt) {
    struct Case {
        const char* name;
        std::vector<float> pauses;  // seconds before each tap
        bool active;
        bool opens;
    };
    // In "the sixth after 8 s" the count was cleared, so the late tap is the first of a new row.
    // In "five, a pause, six" the taps after the pause make a full row of their own and open the
    // prompt.
    for (const Case& c : {Case{"five taps", {0, 0, 0, 0, 0}, true, false},
                          Case{"six taps", {0, 0, 0, 0, 0, 0}, true, true},
                          Case{"six taps within 8 s", {0, 7.5f, 0, 0, 0, 0}, true, true},
                          Case{"the sixth after 8 s", {0, 0, 0, 0, 0, 8.1f}, true, false},
                          Case{"five, a pause, six", {0, 0, 0, 0, 0, 8.1f, 0, 0, 0, 0, 0}, true, true},
                          Case{"switched off", {0, 0, 0, 0, 0, 0}, false, false}}) {
        SCOPED_TRACE(c.name);
        // A round that opened the prompt unloaded the menu and the door with it, so the old
        // pointer must not be used and a new door is made.
        if (Active() != "MainMenu") {
            engine::SceneManager::LoadScene("MainMenu");
            door = engine::GameObject::Create("HiddenInformation")->AddComponent<HiddenInformation>();
        }
        door->active = c.active;
        for (float pause : c.pauses) {
            if (pause > 0) StepSeconds(pause);
            // Once the prompt is open the door is gone, so tapping stops with the menu.
            if (Active() == "MainMenu") TapDoor(1);
        }
        EXPECT_EQ(Active(), c.opens ? "HiddenInfo" : "MainMenu");
        if (c.opens) {
            EXPECT_EQ(engine::SceneManager::GetSceneByName("MainMenu"), nullptr) << "the menu is unloaded";
            EXPECT_NE(Prompt(), nullptr);
            EXPECT_NE(engine::GameObject::Find("Camera"), nullptr);
        } else {
            // A door that counted taps has its clearing timer pending, while a switched-off one
            // neither counts nor starts it.
            EXPECT_EQ(door->IsInvoking("ClearCountClicks"), c.active);
            StepSeconds(8.1f);
            EXPECT_EQ(door->clicksInRow, 0);
        }
    }
}

TEST_F(HiddenInformationTest, TheSceneLeftGoesAtTheEndOfTheFrameAndTheNewOneIsActiveAtOnce) {
    engine::GameObject* left = door->GetGameObject();
    TapDoor(5);
    // The sixth tap is made without the frame step that TapDoor adds, so the checks below see the
    // state within the same frame.
    door->Tap();
    EXPECT_EQ(Active(), "HiddenInfo");
    EXPECT_EQ(engine::SceneManager::SceneCount(), 1);
    EXPECT_TRUE(IsLive(left) || left->IsDestroying()) << "still there within the frame";
    // The raw pointer cannot be tested once the object is destroyed, but the Ref then turns false.
    engine::Ref<engine::GameObject> gone(left);
    Step();
    EXPECT_FALSE(gone);
}

TEST_F(HiddenInformationTest, OnlyACodeOfFourDigitsInTheSettingsOpensTheWindow) {
    EXPECT_EQ(HiddenInformation::passValue(), "7391");
    // Length alone is not enough: "73a1" and " 739" have four characters but not four digits. The
    // last entry is made of full-width digits, which do not count as digits here.
    for (const char* code : {"", "739", "73910", "73a1", " 739", "７３９１"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(HiddenInformation::AccessCode(code), std::nullopt);
    }
    // The several refused codes give a single warning, and no log text may contain their digits.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1) << "logged once";
    EXPECT_FALSE(log.Contains("73"));
}

class AccessWindowTest : public testing::DevtoolsTest {
protected:
    void Open(const std::string& code) {
        prompt = HiddenInformation::AccessWindow::Open(code, SafeEvent<std::string>::Handler([this](std::string scene) {
                                                            opened.push_back(scene);
                                                        }),
                                                        "MainMenu", true);
    }
    void Type(const std::string& text) {
        engine::InputField* field = prompt->passwordInput.Get();
        field->ActivateInputField();
        field->SetText(text);
    }
    HiddenInformation::AccessWindow* prompt = nullptr;
    std::vector<std::string> opened;
};

TEST_F(AccessWindowTest, OnlyTheExactCodeSucceedsAndOnlyOnce) {
    Open("7391");
    for (const char* wrong : {"", "1234", "739", "73911"}) {
        // A wrong entry neither reports a scene nor closes the window, so the same prompt can be
        // tried again.
        Type(wrong);
        prompt->CheckValidPassword();
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_NE(Prompt(), nullptr);
    Type("7391");
    prompt->passwordInput->DeactivateInputField();  // the edit ends, as a click on "Enter" does first
    prompt->CheckValidPassword();                   // then "Enter"
    // Ending the edit and pressing "Enter" follow each other on the same correct text, yet success
    // is reported once.
    EXPECT_EQ(opened, (std::vector<std::string>{"MainMenu"}));
    Step();
    EXPECT_EQ(Prompt(), nullptr) << "destroyed";
}

TEST_F(AccessWindowTest, TheFieldTakesDigitsOnlyAndShowsThemMasked) {
    Open("7391");
    // The letter, the dash and the space are dropped, which leaves the four digits 7391.
    Type("7a3-9 1");
    EXPECT_EQ(prompt->passwordInput->GetText(), "7391");
    EXPECT_EQ(prompt->passwordInput->DisplayText(), "****");
}

TEST_F(AccessWindowTest, WithoutACodeNothingOpensIt) {
    Open("");
    Type("");
    prompt->CheckValidPassword();
    EXPECT_TRUE(opened.empty());
}

TEST_F(AccessWindowTest, CancelLoadsTheSceneLeftAfresh) {
    Open("7391");
    // The count belongs to the old door. Loading the scene anew discards that door, count
    // included, instead of returning to it.
    door->clicksInRow = 3;
    prompt->LoadFirstScene();
    Step();
    EXPECT_EQ(Active(), "MainMenu");
    EXPECT_EQ(engine::GameObject::FindObjectOfType<HiddenInformation>(), nullptr) << "a new load of the (empty) scene";
}

}  // namespace
}  // namespace QLM
