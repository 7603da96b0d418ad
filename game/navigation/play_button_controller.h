#pragma once
// The main menu's play button: the intro on the very first play, the map on every later one.
// "show_cutscene" is created with 0 when the button first shows and set to 1 by the first press;
// neither is saved here, the value reaches storage with the next save of the preferences.
#include "engine/data/reflect.h"
#include "framework/ui/button_click_handler.h"

namespace game {

class PlayButtonController : public QLM::ButtonClickHandler {
public:
    static constexpr const char* kShowCutSceneKey = "show_cutscene";

    void Start() override { CreateAndLoadData(); }
    void OnButtonClick() override;

    int ShowCutScene() const { return _showCutScene; }

private:
    void CreateAndLoadData();

    int _showCutScene = 0;
};

}  // namespace game
