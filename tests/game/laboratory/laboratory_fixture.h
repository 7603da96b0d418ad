#pragma once
// The navigation fixture with the laboratory's components and the audio log on (every clip played
// is logged as "[name] Play"): the shipped scene "PotionLaboratory" opens as the game opens it,
// after the shop has stored the order, and the pointer is driven at world points.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/transform.h"
#include "engine/data/prefs.h"
#include "engine/data/resources.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/data/data_base.h"
#include "game/laboratory/cooking_potion_controller.h"
#include "game/laboratory/laboratory_module.h"
#include "game/laboratory/plompi_controller.h"
#include "game/navigation/navigation_fixture.h"
#include "support/temp_folder.h"

namespace game::testing {

class LaboratoryTest : public NavigationTest {
protected:
    void PrepareResources() override { ServeSettingsWithAudioLog(settings_); }
    void SetUp() override {
        NavigationTest::SetUp();
        RegisterLaboratoryModule();
    }

    // What the shop stores before it sends the child here: the order's cursor, the status and the
    // cooking type; "use dragon" when given (negative: absent).
    static void Order(int cursor, const char* status, const char* type, int useDragon = 0) {
        engine::Prefs::SetInt("PotionManager.LastOpenedPotion", cursor);
        engine::Prefs::SetString(DataBase::kStatusGameKey, status);
        engine::Prefs::SetString("type_cooking_potion", type);
        if (useDragon >= 0) engine::Prefs::SetInt(DataBase::kUseDragonKey, useDragon);
    }
    static void Stock(Name item, int amount) {
        DataBaseValue* row = DataBase::GetInstance()->GetValueByName(item);
        ASSERT_NE(row, nullptr);
        row->Replenish(amount - row->GetAmount());
    }
    static int StockOf(Name item) { return DataBase::GetInstance()->GetValueByName(item)->GetAmount(); }

    void OpenLaboratory() { OpenScene("PotionLaboratory"); }
    static CookingPotionController* Lab() { return CookingPotionController::Instance(); }
    static PlompiController* Heroine() { return Find<PlompiController>("Plompi"); }

    // How many times the clip has started.
    int Plays(const std::string& clip) const {
        int n = 0;
        for (const auto& e : log_.entries) n += e.message.find("[" + clip + "] Play") != std::string::npos;
        return n;
    }
    // How many clips whose names start so have started.
    int PlaysOf(const std::string& prefix) const {
        int n = 0;
        for (const auto& e : log_.entries)
            n += e.message.find("[" + prefix) != std::string::npos && e.message.find("] Play") != std::string::npos;
        return n;
    }
    bool Played(const std::string& clip) const { return Plays(clip) > 0; }
    int Lines(const std::string& text) const {
        int n = 0;
        for (const auto& e : log_.entries) n += e.message.find(text) != std::string::npos;
        return n;
    }
    int Errors() const {
        int n = 0;
        for (const auto& e : log_.entries) n += e.type == engine::LogType::Error || e.type == engine::LogType::Exception;
        return n;
    }

    // Frames until `done` holds; false when `limit` seconds pass first.
    template <class Pred>
    static bool Until(Pred done, float limit) {
        for (int i = 0; i < FramesIn(limit); ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    // ---- the pointer, at world points ----
    static engine::Vector2 ScreenOf(const engine::Vector3& world) {
        return engine::Vector2(engine::Camera::Main()->WorldToScreenPoint(world));
    }
    static void Press(const engine::Vector3& world) {
        engine::Input::QueuePointerMove(ScreenOf(world));
        engine::Input::QueuePointerDown(ScreenOf(world));
        Frame();
    }
    static void MoveTo(const engine::Vector3& world) {
        engine::Input::QueuePointerMove(ScreenOf(world));
        Frame();
    }
    static void Release(const engine::Vector3& world) {
        engine::Input::QueuePointerUp(ScreenOf(world));
        Frame();
    }
    // The ingredient on the tray, waiting to be dragged.
    static bool IngredientReady() {
        return Lab() && Lab()->CurrIngrid() && Lab()->CurrIngrid()->GetGameObject()->ActiveInHierarchy() &&
               Lab()->stateOfLaboratory() == PotionLaboratoryState::PUT_INGRID_TO_VAT;
    }
    // Drags the tray's ingredient to a point `distance` right of the vat and lets go there.
    static void DragIngredient(float distance = 0) {
        const engine::Vector3 from = Lab()->CurrIngrid()->Position();
        const engine::Vector3 vat = Lab()->_vatTransf->Position();
        Press(from);
        MoveTo({vat.x + distance, vat.y, 0});
        Release({vat.x + distance, vat.y, 0});
    }

    testsupport::TempFolder settings_{"laboratory-settings"};
};

}  // namespace game::testing
