#pragma once
// The shop fixture for one hand-over on the virtual clock: "NewShop" open at an order with no
// customer of its own, a customer of that order built from his real template at the counter, the
// seller's bottle copy on the table, and a driver that takes the bottle and runs the script. The
// audio debug log is on, so every sound started is read back with the time it started.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/data/resources.h"
#include "game/shop/buyer_controller.h"
#include "game/shop/buyer_manager.h"
#include "game/shop/seller_controller.h"
#include "game/shop/shop_fixture.h"
#include "game/shop/shop_scene_controller.h"
#include "game/shop/transformations/transformation_manager.h"
#include "support/temp_folder.h"

namespace game::testing {

// Every line logged, with the game time it came at.
class TimedLog : public engine::LogSink {
public:
    struct Line {
        float at;
        std::string message;
    };
    TimedLog() { engine::Debug::AddSink(this); }
    ~TimedLog() override { engine::Debug::RemoveSink(this); }
    TimedLog(const TimedLog&) = delete;
    TimedLog& operator=(const TimedLog&) = delete;
    void Write(const engine::LogEntry& entry) override { lines.push_back({engine::Time::GetTime(), entry.message}); }

    std::vector<Line> lines;
};

// A sound started during a script.
struct Heard {
    std::string clip;
    float at;  // seconds after the script started
};

class TransformationTest : public ShopTest {
protected:
    struct Staged {
        std::shared_ptr<BuyerController> buyer;
        engine::Ref<engine::Transform> bottle;
    };
    // One hand-over: the take, the script, and what was heard during the script.
    struct Run {
        float take = -1;
        float length = -1;
        float script_at = -1;  // game time
        std::vector<Heard> sounds;
    };

    void PrepareResources() override { ServeSettingsWithAudioLog(settings_); }

    static SellerController* Seller() { return engine::GameObject::FindObjectOfType<SellerController>(); }

    // The shop at `order` with nobody served, the order's customer at the counter and the bottle
    // on the table.
    Staged Stage(int order) {
        OpenShop(order, StatusGame::Map);
        Staged s;
        const Personage who = DataBase::NeedPotionData().Personage;
        s.buyer = BuyerManager::GenerateBuyerFromPreservation({who, "Idle", 0, ""});
        EXPECT_TRUE(s.buyer);
        SellerController* seller = Seller();
        seller->Potion->SetActive(true);
        seller->ShowPotionOnTable();
        s.bottle = seller->BottleOnTable;
        Frame();
        log_.Clear();
        return s;
    }

    // Takes the bottle and runs the script to its end (at most `limit` seconds), calling
    // `each_frame` with the seconds since the script started (negative during the take).
    Run Play(BaseTransformation& t, const Staged& s, const std::function<void(float)>& each_frame = {},
             float limit = 30) {
        auto line = std::make_shared<Line>();
        engine::GameObject::FindObjectOfType<ShopSceneController>()->StartCoroutine(Drive(&t, s.bottle, line));
        const size_t heard_from = timed_.lines.size();
        for (int i = 0; i < FramesIn(limit) && line->ended_at < 0; ++i) {
            Frame();
            if (each_frame) each_frame(line->script_at < 0 ? -1 : engine::Time::GetTime() - line->script_at);
        }
        Run run;
        EXPECT_GE(line->ended_at, 0) << "the script did not end";
        run.take = line->script_at - line->took_at;
        run.length = line->ended_at - line->script_at;
        run.script_at = line->script_at;
        for (size_t i = heard_from; i < timed_.lines.size(); ++i)
            if (auto clip = Clip(timed_.lines[i].message); !clip.empty() && timed_.lines[i].at >= line->script_at)
                run.sounds.push_back({clip, timed_.lines[i].at - line->script_at});
        return run;
    }

    // The reaction's sound is one of three, drawn.
    static bool IsReaction(const Heard& h) { return h.clip.rfind("Emocii", 0) == 0; }
    int ErrorsWith(const std::string& text) const {
        int n = 0;
        for (const auto& e : log_.entries)
            n += (e.type == engine::LogType::Error || e.type == engine::LogType::Exception) &&
                 e.message.find(text) != std::string::npos;
        return n;
    }
    // Every object by that name, inactive ones too.
    static engine::GameObject* AnyObject(const std::string& name) {
        for (engine::Transform* t : engine::GameObject::FindObjectsOfType<engine::Transform>(true))
            if (t->GetGameObject()->Name() == name) return t->GetGameObject();
        return nullptr;
    }

    TimedLog timed_;

private:
    struct Line {
        float took_at = -1, script_at = -1, ended_at = -1;
    };
    static engine::Routine Drive(BaseTransformation* t, engine::Ref<engine::Transform> bottle,
                                 std::shared_ptr<Line> line) {
        line->took_at = engine::Time::GetTime();
        co_await t->GetBottle(bottle);
        line->script_at = engine::Time::GetTime();
        co_await t->Transformate();
        line->ended_at = engine::Time::GetTime();
    }
    // The clip of an audio debug line "Audio: <source> [<clip>] Play".
    static std::string Clip(const std::string& message) {
        const std::string tail = "] Play";
        if (message.rfind("Audio: ", 0) != 0 || message.size() < tail.size() ||
            message.compare(message.size() - tail.size(), tail.size(), tail) != 0)
            return "";
        const size_t open = message.rfind('[');
        return open == std::string::npos ? "" : message.substr(open + 1, message.size() - tail.size() - open - 1);
    }

    testsupport::TempFolder settings_{"settings"};
};

}  // namespace game::testing
