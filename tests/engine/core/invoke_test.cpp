// Invocation of behaviour methods by name, through the reflected method table.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/data/reflect.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

// Counts its calls and stores its arguments. Methods are looked up by the names that Reflect()
// registers, so one that is not listed there cannot be invoked by name even though it compiles.
class Pinger : public Behaviour {
public:
    int pings = 0;
    int pongs = 0;
    float level = 0;
    std::string label;
    void Ping() { ++pings; }
    void Pong() { ++pongs; }
    void SetLevel(float value) { level = value; }
    void SetLabel(const std::string& value) { label = value; }
    void Reflect(FieldVisitor& f) override {
        f.Method("Ping", &Pinger::Ping);
        f.Method("Pong", &Pinger::Pong);
        f.Method("SetLevel", &Pinger::SetLevel);
        f.Method("SetLabel", &Pinger::SetLabel);
    }
};

class InvokeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        pinger = GameObject::Create("pinger")->AddComponent<Pinger>();
    }
    Pinger* pinger = nullptr;
};

TEST_F(InvokeTest, InvokeCallsOnceAfterScaledDelay) {
    pinger->Invoke("Ping", 0.5f);
    EXPECT_TRUE(pinger->IsInvoking("Ping"));
    // The delay counts scaled time: a second at scale 0 uses none of it. After that, 0.45 s is
    // short of the 0.5 s delay and 0.55 s is past it.
    Time::SetTimeScale(0);
    Seconds(1);
    EXPECT_EQ(pinger->pings, 0);

    Time::SetTimeScale(1);
    Seconds(0.45f);
    EXPECT_EQ(pinger->pings, 0);
    Seconds(0.1f);
    EXPECT_EQ(pinger->pings, 1);
    EXPECT_FALSE(pinger->IsInvoking("Ping"));
    Seconds(1);
    EXPECT_EQ(pinger->pings, 1);
}

TEST_F(InvokeTest, InvokeRepeatingUntilCancelledByName) {
    pinger->InvokeRepeating("Ping", 0.2f, 0.1f);
    pinger->InvokeRepeating("Pong", 0, 0.5f);
    // 0.55 s lies between two due times, so a small error in the frame sum cannot change the
    // counts. The next 0.5 s ends at 1.05 s, by which time Pong has had its third call at 1 s.
    Seconds(0.55f);
    EXPECT_EQ(pinger->pings, 4) << "at 0.2, 0.3, 0.4 and 0.5 s";
    EXPECT_EQ(pinger->pongs, 2) << "at 0 and 0.5 s";

    pinger->CancelInvoke("Ping");
    EXPECT_FALSE(pinger->IsInvoking("Ping"));
    // Cancelling by name leaves Pong pending; IsInvoking() without a name asks about any pending
    // call.
    EXPECT_TRUE(pinger->IsInvoking());
    Seconds(0.5f);
    EXPECT_EQ(pinger->pings, 4);
    EXPECT_EQ(pinger->pongs, 3);

    pinger->CancelInvoke();
    EXPECT_FALSE(pinger->IsInvoking());
    Seconds(1);
    EXPECT_EQ(pinger->pongs, 3);
}

TEST_F(InvokeTest, UnknownMethodIsAnErrorAndDestroyedOwnerIsSkipped) {
    pinger->Invoke("Nope", 0);
    EXPECT_TRUE(logs.Contains(LogType::Error, "Trying to Invoke method: Pinger.Nope couldn't be called."));
    EXPECT_FALSE(pinger->IsInvoking());

    // The repeat is still pending when its owner is destroyed; it must end quietly rather than
    // call into the dead object.
    pinger->InvokeRepeating("Ping", 0.1f, 0.1f);
    Object::Destroy(pinger->GetGameObject());
    Seconds(1);
    EXPECT_EQ(logs.Count(LogType::Exception), 0);
}

TEST_F(InvokeTest, SendMessageConvertsTheArgument) {
    struct Case {
        const char* method;
        MethodArg arg;
        float level;
        std::string label;
    };
    // An int reaches a float parameter as a float, the text "x" gives 0, and an empty argument
    // gives an empty string. A poor match still calls the method, so SendMessage() returns 1 in
    // these cases and 0 for a name the object does not have.
    const Case cases[] = {
        {"SetLevel", 3, 3, ""},
        {"SetLevel", 2.5f, 2.5f, ""},
        {"SetLevel", std::string("x"), 0, ""},
        {"SetLabel", std::string("brew"), 0, "brew"},
        {"SetLabel", MethodArg{}, 0, ""},
    };
    for (const Case& c : cases) {
        pinger->level = 0;
        pinger->label.clear();
        EXPECT_EQ(Reflection::SendMessage(pinger->GetGameObject(), c.method, c.arg), 1) << c.method;
        EXPECT_FLOAT_EQ(pinger->level, c.level) << c.method;
        EXPECT_EQ(pinger->label, c.label) << c.method;
    }
    EXPECT_EQ(Reflection::SendMessage(pinger->GetGameObject(), "Missing"), 0);
}

}  // namespace
}  // namespace engine
