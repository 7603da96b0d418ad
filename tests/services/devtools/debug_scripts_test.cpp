// The small development scripts.
#include <gtest/gtest.h>

#include "devtools_fixture.h"
#include "engine/data/prefs.h"
#include "engine/ui/button.h"
#include "services/devtools/debug_mode.h"
#include "services/devtools/delete_player_prefs_after_start.h"

namespace QLM {
namespace {

class DebugScriptsTest : public testing::DevtoolsTest {};

TEST_F(DebugScriptsTest, EveryClickOfTheDebugButtonWritesDM) {
    for (bool debug : {false, true}) {
        auto* go = engine::GameObject::Create("Debug");
        auto* button = go->AddComponent<engine::Button>();
        go->AddComponent<DebugMOde>()->isDebug = debug;
        Step();
        button->onClick.Invoke();
        // The value is the reverse of isDebug: true writes 0 and false writes 1. The default of -1
        // tells a missing key from a written 0.
        EXPECT_EQ(engine::Prefs::GetInt("DM", -1), debug ? 0 : 1);
        // With the key gone, the second click has to write it again, so a button that reacted only
        // once would fail here.
        engine::Prefs::DeleteKey("DM");
        button->onClick.Invoke();
        EXPECT_EQ(engine::Prefs::GetInt("DM", -1), debug ? 0 : 1) << "every time";
    }
}

TEST_F(DebugScriptsTest, TheWiperDeletesEveryPreferenceWhenItsSceneStarts) {
    engine::Prefs::SetInt("money", 30);
    engine::GameObject::Create("Wiper")->AddComponent<DeletePlayerPrefsAfterStart>();
    // Adding the component deletes nothing yet; the preferences go only when the next step runs.
    EXPECT_TRUE(engine::Prefs::HasKey("money"));
    Step();
    EXPECT_FALSE(engine::Prefs::HasKey("money"));
}

}  // namespace
}  // namespace QLM
