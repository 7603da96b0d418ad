// The settings controls scenario: a test scene holding every audio toggle kind, a click-sound
// button, the language button with its sliding panel of language toggles and two texts by key,
// played by taps from tests/app/scenarios/settings_controls.scn.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/behaviour.h"
#include "engine/core/debug.h"
#include "engine/core/type_registry.h"
#include "engine/data/reflect.h"
#include "engine/platform/application.h"
#include "engine/ui/text.h"
#include "localization/sliding_panel.h"
#include "headless_driver.h"
#include "support/temp_folder.h"
#include "tests/app/app_fixture.h"

namespace app {
namespace {

using namespace engine;

// Logs what the player would see change: "text <name>: <text>" for its texts, and
// "panel shown at (x, y)" or "panel hidden at (x, y)" when the panel comes to rest.
class SettingsProbe : public Behaviour {
public:
    // The names given here are the keys under which the scene JSON sets the probe's fields, so
    // "texts" and "panel" must stay the same in both places.
    void Reflect(FieldVisitor& f) override {
        f("texts", texts);
        f("panel", panel);
    }
    // Compares each text and the panel's place with what was last logged and logs only the
    // differences, so a value that stays the same for many frames gives one line.
    void LateUpdate() override {
        for (size_t i = 0; i < texts.size(); ++i) {
            Text* text = texts[i].Get();
            // An empty reference is skipped but keeps its index, so the later texts still match
            // their own slots in shown_.
            if (!text) continue;
            // New slots start as "\x01", which differs from ordinary text and from an empty
            // string, so the first pass logs even a text that is empty.
            if (shown_.size() <= i) shown_.resize(i + 1, "\x01");
            if (text->GetText() == shown_[i]) continue;
            shown_[i] = text->GetText();
            Debug::Log("text " + text->GetGameObject()->Name() + ": " + shown_[i]);
        }
        QLM::SlidingPanel* p = panel.Get();
        // Returning before rest_ is touched keeps the places passed during a slide out of the log.
        // Texts are handled above, so they are still logged while the panel moves.
        if (!p || p->isMoving) return;
        Vector3 at = p->GetTransform()->LocalPosition();
        // Only a new place counts: a panel that stops where it last rested logs nothing, even if
        // sliderShown has changed.
        if (at == rest_) return;
        rest_ = at;
        std::ostringstream line;
        line << "panel " << (p->sliderShown ? "shown" : "hidden") << " at (" << at.x << ", " << at.y << ")";
        Debug::Log(line.str());
    }

    std::vector<Ref<Text>> texts;
    Ref<QLM::SlidingPanel> panel;

private:
    std::vector<std::string> shown_;
    // The x of -1e9 is far from any place in this layout, so the panel's starting place is logged
    // the first time it is found at rest.
    Vector3 rest_{-1e9f, 0, 0};
};

// Builds the JSON of one 110 by 50 object. The components text is pasted in unescaped after
// "Image" and a comma, so it must hold at least one component and must not begin with a comma.
std::string Control(const std::string& name, float x, float y, const std::string& components) {
    return R"({"name": ")" + name + R"(", "transform": {"type": "RectTransform", "anchoredPosition": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(], "sizeDelta": [110, 50]},
              "components": [{"type": "Image"}, )" +
           components + "]}";
}

// The kind serves as both the object's name and its ToggleType. Callers step x by 120, which
// leaves a gap of 10 between controls 110 wide.
std::string AudioToggle(const std::string& kind, float x) {
    return Control(kind, x, 250,
                   R"({"type": "Toggle"}, {"type": "AudioToggle", "fields": {"ToggleType": ")" + kind + R"("}})");
}

// The group refers to the id "content", so these toggles work only in a scene where that object
// carries a ToggleGroup.
std::string LangToggle(const std::string& lang, float y) {
    return Control(lang, 0, y,
                   R"({"type": "Toggle", "fields": {"group": {"ref": "content"}}},
                                  {"type": "LangToggle", "fields": {"lang": ")" +
                       lang + R"("}})");
}

// Unlike in Control, the extra components follow a finished entry, so more is either empty or
// begins with its own comma. The id is what the probe and LangButton use to refer to the label.
std::string Label(const std::string& name, const std::string& id, float y, const std::string& more) {
    return R"({"name": ")" + name + R"(", "id": ")" + id + R"(", "transform": {"type": "RectTransform",
               "anchoredPosition": [300, )" +
           std::to_string(y) + R"(], "sizeDelta": [400, 40]},
             "components": [{"type": "Text", "fields": {"text": "?", "fontSize": 24}})" +
           more + "]}";
}

class SettingsControlsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        root_.Write("assets/scenes/build.json", R"({"scenes": ["InitScene", "Settings"]})");
        root_.Write("assets/scenes/InitScene.scene.json", R"({"objects": [{"name": "Main Camera", "tag": "MainCamera",
            "transform": {"position": [0, 0, -10]}, "components": [{"type": "Camera"}]}]})");
        root_.Write("assets/ProjectSettings.json",
                    R"({"first_scene_name": "Settings", "locale_text_format": "JsonSingleRoot"})");
        root_.Write("assets/Sounds/NonLanguage/clips.manifest", "0.2 Button - Click\n");
        // Both language tables hold the two keys used by the LanguageTextKey labels, with
        // different texts, so a change of language shows in the probe's log.
        root_.Write(
            "assets/LanguageText/Textenglish.json",
            R"({"data": [{"key": "play_btn", "text": "Play"}, {"key": "quit_dialogue", "text": "Leave the shop?"}]})");
        root_.Write(
            "assets/LanguageText/Textrussian.json",
            R"({"data": [{"key": "play_btn", "text": "Играть"}, {"key": "quit_dialogue", "text": "Уйти из лавки?"}]})");
        // The sprite names are the part after "#" in LangButton's "Flags#English" and
        // "Flags#Russian", so renaming one means changing both.
        root_.Write(
            "assets/Flags.atlas.json",
            R"({"sprites": [{"name": "English", "rect": [0, 0, 64, 48]}, {"name": "Russian", "rect": [64, 0, 64, 48]}]})");
        // The helpers' pieces are joined into one JSON text, so every bracket opened in a literal
        // must be closed by a later one. The final six "]}" pairs close Content, List, Panel,
        // LanguageSettings, Canvas and the objects list, in that order. Objects are wired by id:
        // the button's onClick calls ShowMenu on "panel", and the probe reads "title", "question"
        // and "caption". Nested positions are offsets within the parent, so moving
        // LanguageSettings moves the button, caption and panel together.
        root_.Write(
            "assets/scenes/Settings.scene.json",
            R"({"objects": [
            {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
             "components": [{"type": "Camera"}]},
            {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
            {"name": "Canvas", "transform": {"type": "RectTransform"},
             "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"},
                            {"type": "SettingsProbe", "fields": {"texts": [{"ref": "title"}, {"ref": "question"},
                                                                           {"ref": "caption"}],
                                                                 "panel": {"ref": "panel"}}}],
             "children": [)" +
                AudioToggle("Sounds", -550) + "," + AudioToggle("Vibro", -430) + "," + AudioToggle("FX", -310) + "," +
                AudioToggle("Music", -190) + "," + AudioToggle("Voice", -70) + "," +
                AudioToggle("MusicDeprecated", 50) + "," +
                Control("Click", -550, 150, R"({"type": "Button"}, {"type": "ButtonClickSound"})") + "," +
                Label("Title", "title", 150, R"(, {"type": "LanguageTextKey", "fields": {"text_key": "play_btn"}})") +
                "," +
                Label("Question", "question", 100,
                      R"(, {"type": "LanguageTextKey", "fields": {"text_key": "quit_dialogue"}})") +
                R"(,{"name": "LanguageSettings", "id": "settings", "transform": {"type": "RectTransform",
                        "anchoredPosition": [-400, -100], "sizeDelta": [400, 300]}, "children": [)" +
                Control("LangButton", 0, 100, R"({"type": "Button", "fields": {"onClick": [
                                {"target": {"ref": "panel"}, "method": "ShowMenu"}]}},
                              {"type": "LangButton", "fields": {"lang_array": [{"asset": "Flags#English"}, {"asset": "Flags#Russian"}],
                                "parentSettings": {"ref": "settings"}, "language_text": {"ref": "caption"}}})") +
                "," + Label("Caption", "caption", 50, "") +
                R"(,{"name": "Panel", "id": "panel", "transform": {"type": "RectTransform", "sizeDelta": [300, 200]},
                        "components": [{"type": "SlidingPanel", "fields": {"slide_direction": [1, 0],
                                                                           "Rotator": {"ref": "arrow"}}}],
                        "children": [
                          {"name": "Arrow", "id": "arrow", "transform": {"type": "RectTransform", "sizeDelta": [20, 20]}},
                          {"name": "List", "transform": {"type": "RectTransform", "sizeDelta": [300, 200]},
                           "components": [{"type": "ScrollRect", "fields": {"content": {"ref": "content"},
                                                                            "horizontal": false, "vertical": true}}],
                           "children": [{"name": "Content", "id": "content",
                                         "transform": {"type": "RectTransform", "sizeDelta": [300, 200]},
                                         "components": [{"type": "ToggleGroup", "fields": {"allowSwitchOff": true}}],
                                         "children": [)" +
                LangToggle("English", 50) + "," + LangToggle("Russian", -50) + "]}]}]}]}]}]}");
        Application::SetAssetsPath((root_ / "assets").string());
        // Fixes the starting language, so the logged texts do not depend on the machine's own
        // setting.
        Application::SetSystemLanguage(SystemLanguage::English);
        // The scene names the probe by this string, so the type has to be registered before the
        // run loads the scene.
        TypeRegistry::Register<SettingsProbe>("SettingsProbe");
    }

    // As a fixture member, the folder exists before SetUp writes into it and outlasts the run in
    // the test body. It holds both the assets and the run's data.
    testsupport::TempFolder root_{"settings_controls"};
};

// The test itself checks only the runner's return code; the taps come from the script, which is
// read from the source tree while saved data goes to the temporary folder.
TEST_F(SettingsControlsTest, TheControlsSwitchSoundVibrationAndLanguageByTaps) {
    Options options;
    options.headless = true;
    options.script = std::string(POTIONSHOP_SOURCE_DIR) + "/tests/app/scenarios/settings_controls.scn";
    options.data_dir = (root_ / "data").string();
    EXPECT_EQ(RunHeadless(options), 0);
}

}  // namespace
}  // namespace app
