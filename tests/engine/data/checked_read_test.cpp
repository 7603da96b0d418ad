// Bad data in scene documents and reflected fields: each wrong value is one logged error naming
// the document and the field, only that object or field is left out or keeps its default, and
// the rest loads.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/data/json_read.h"
#include "engine/data/reflect.h"
#include "engine/data/scene_file.h"
#include "engine/engine_types.h"
#include "engine/ui/canvas.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

// The value 1 is left unassigned, so there is a number between the members that names none of
// them.
enum class Flavour { Plain = 0, Mint = 2 };

struct Ingredient {
    std::string name;
    // A default other than 0 shows whether a rejected amount kept its default or was overwritten
    // with zero.
    int amount = 1;
    // The names given here are the JSON keys and also turn up in error paths, as in
    // ingredients[1].amount.
    void Reflect(FieldVisitor& f) {
        f("name", name);
        f("amount", amount);
    }
};

// Fields of several kinds, read in this order: "stirred" last.
class Cauldron : public Behaviour {
public:
    // These initial values are what the tests expect after a rejected value, so changing one means
    // changing the matching check.
    int count = 0;
    bool boiling = false;
    float heat = 0.5f;
    std::string label = "empty";
    Flavour flavour = Flavour::Plain;
    std::uint8_t level = 3;
    std::vector<Ingredient> ingredients;
    int stirred = 0;
    // The visitor works on the members themselves, so a rejected value keeps its default simply
    // because the member is not written. The order of the calls matters: stirred is visited after
    // the fields under test and shows that reading went on.
    void Reflect(FieldVisitor& f) override {
        f("count", count);
        f("boiling", boiling);
        f("heat", heat);
        f("label", label);
        f("flavour", flavour);
        f("level", level);
        f("ingredients", ingredients);
        f("stirred", stirred);
    }
};

}  // namespace
}  // namespace engine

// A specialization has to stand in a namespace enclosing the primary template, so the unnamed
// namespace is closed before it and reopened below. The entries' order is the order in which error
// messages list the names: "Plain, Mint".
template <>
struct engine::EnumInfo<engine::Flavour> {
    static constexpr EnumEntry<Flavour> entries[] = {{Flavour::Plain, "Plain"}, {Flavour::Mint, "Mint"}};
};

namespace engine {
namespace {

TEST(JsonValueTest, TakesAValueOnlyWhenItsTypeFitsAndItLiesInRange) {
    struct Case {
        const char* json;
        // An empty optional in this and the following columns means that the value is refused for
        // that type.
        std::optional<long long> as_int;
        // Held as int, because gtest would print a std::uint8_t as a character.
        std::optional<int> as_byte;  // std::uint8_t
        std::optional<float> as_float;
        std::optional<bool> as_bool;
    };
    // The range is judged after the fraction is cut: -2147483648.5 becomes -2147483648, the lowest
    // int, and is taken, while 2147483648 is one too large. 18446744073709551615 is 2^64 - 1; a
    // plain cast to a signed 64-bit integer would turn it into -1 and let it pass as an int. A
    // float rounds large numbers but refuses 1e100, which is beyond its range.
    const Case cases[] = {
        {"7", 7, 7, 7.0f, std::nullopt},
        {"-1", -1, std::nullopt, -1.0f, std::nullopt},
        {"256", 256, std::nullopt, 256.0f, std::nullopt},
        {"1.9", 1, 1, 1.9f, std::nullopt},  // cut toward zero, as the readers always did
        {"2147483647", 2147483647, std::nullopt, 2147483647.0f, std::nullopt},
        {"2147483648", std::nullopt, std::nullopt, 2147483648.0f, std::nullopt},
        {"3e9", std::nullopt, std::nullopt, 3e9f, std::nullopt},
        {"-2147483648.5", -2147483648LL, std::nullopt, -2147483648.5f, std::nullopt},
        {"-2147483649", std::nullopt, std::nullopt, -2147483649.0f, std::nullopt},
        {"1e100", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"18446744073709551615", std::nullopt, std::nullopt, 18446744073709551615.0f, std::nullopt},
        {"true", std::nullopt, std::nullopt, std::nullopt, true},
        {"\"5\"", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const Json j = Json::parse(c.json);
        auto as_int = JsonValue<int>(j);
        // Widened to the table's type while keeping a refusal distinct from a value of 0.
        EXPECT_EQ(as_int ? std::optional<long long>(*as_int) : std::nullopt, c.as_int);
        auto as_byte = JsonValue<std::uint8_t>(j);
        EXPECT_EQ(as_byte ? std::optional<int>(*as_byte) : std::nullopt, c.as_byte);
        EXPECT_EQ(JsonValue<float>(j), c.as_float);
        EXPECT_EQ(JsonValue<bool>(j), c.as_bool);
    }
    // With explicit bounds, a number that fits the type is still refused when it lies outside
    // them.
    EXPECT_EQ(JsonValue<float>(Json(0.5), 0.0f, 1.0f), 0.5f);
    EXPECT_EQ(JsonValue<float>(Json(1.5), 0.0f, 1.0f), std::nullopt);
    // This phrase follows the word "expected" in the logged error for level below, so rewording it
    // breaks that comparison too.
    EXPECT_EQ(JsonExpected<std::uint8_t>(), "a whole number from 0 to 255");
    EXPECT_EQ(JsonExpected<float>(0.0f, 8192.0f), "a number from 0 to 8192");
}

class SceneReaderTest : public EngineTest {
protected:
    void SetUp() override {
        // The base comes first, then the registration, which must be done before a document names
        // the type: a component is created from its registered name.
        EngineTest::SetUp();
        TypeRegistry::Register<Cauldron>("Cauldron");
    }
    void TearDown() override {
        // The objects go before the base fixture is torn down, so their destructors run while
        // whatever it set up is still in place.
        Clear();
        EngineTest::TearDown();
    }
    // Forgets the last document: its objects and what it logged.
    void Clear() {
        // The fixture owns what Build put into roots. Emptying the list afterwards keeps the call
        // in TearDown from deleting the same objects again.
        for (GameObject* r : roots) delete r;
        roots.clear();
        logs.Clear();
    }
    // Wrong entries inside a document still give true and show up in the log instead. A failed
    // ASSERT_TRUE leaves just this helper, and the calling test goes on. The last argument is the
    // document name with which the expected errors begin.
    void Build(const std::string& text) { ASSERT_TRUE(SceneFile::Build(Json::parse(text), roots, "Bad.scene.json")); }
    // Keeps the logged order and drops other log types. Tests compare the whole list, so a second
    // error for the same mistake fails them as well.
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& e : logs.entries)
            if (e.type == LogType::Error) out.push_back(e.message);
        return out;
    }
    // Gives null when no root was built, so a test can assert on the result before using it.
    Cauldron* FirstCauldron() const { return roots.empty() ? nullptr : roots[0]->GetComponent<Cauldron>(); }
    std::vector<GameObject*> roots;
};

TEST_F(SceneReaderTest, AWrongMemberOfAnObjectIsOneErrorAndOnlyItIsLeftOut) {
    struct Case {
        const char* name;
        const char* scene;
        const char* error;
        // Receives the objects that were built and checks what survived around the wrong member.
        std::function<void(const std::vector<GameObject*>&)> check;
    };
    // Indexes in an error path count positions in the document, dropped entries included: with
    // "Lid" refused as children[0], "Spoon" from children[1] becomes child 0 of the built object.
    // In the last case "fields" is a list, yet the component is still made and the "enabled" flag
    // beside it still applies.
    const Case cases[] = {
        {"name of the wrong type", R"({"objects": [{"name": 5, "tag": "Player"}, {"name": "Next"}]})",
         "Bad.scene.json: field 'objects[0].name': expected a text, found 5",
         [](const std::vector<GameObject*>& r) {
             ASSERT_EQ(r.size(), 2u);
             // Without a usable name the object gets the default one, while the tag written after
             // it is still read.
             EXPECT_EQ(r[0]->Name(), "GameObject");
             EXPECT_EQ(r[0]->Tag(), "Player");
             EXPECT_EQ(r[1]->Name(), "Next");
         }},
        {"a component that is not an object",
         R"({"objects": [{"name": "Pot", "components": [7, {"type": "Cauldron", "fields": {"count": 2}}]}]})",
         "Bad.scene.json: field 'objects[0].components[0]': expected an object, found 7",
         [](const std::vector<GameObject*>& r) {
             ASSERT_EQ(r.size(), 1u);
             ASSERT_EQ(r[0]->Components().size(), 2u);  // the transform and the cauldron
             // The refused 7 does not end the list: the entry after it is built, fields included.
             EXPECT_EQ(r[0]->GetComponent<Cauldron>()->count, 2);
         }},
        {"a child that is not an object", R"({"objects": [{"name": "Pot", "children": ["Lid", {"name": "Spoon"}]}]})",
         "Bad.scene.json: field 'objects[0].children[0]': expected an object, found \"Lid\"",
         [](const std::vector<GameObject*>& r) {
             ASSERT_EQ(r[0]->GetTransform()->ChildCount(), 1);
             EXPECT_EQ(r[0]->GetTransform()->GetChild(0)->GetGameObject()->Name(), "Spoon");
         }},
        {"an object that is not an object", R"({"objects": [[], {"name": "Pot"}]})",
         "Bad.scene.json: field 'objects[0]': expected an object, found []",
         [](const std::vector<GameObject*>& r) {
             ASSERT_EQ(r.size(), 1u);
             EXPECT_EQ(r[0]->Name(), "Pot");
         }},
        {"a flag given as a number", R"({"objects": [{"name": "Pot", "active": 0}]})",
         "Bad.scene.json: field 'objects[0].active': expected true or false, found 0",
         [](const std::vector<GameObject*>& r) { EXPECT_TRUE(r[0]->ActiveSelf()); }},
        {"a layer beyond int", R"({"objects": [{"name": "Pot", "layer": 1e100}]})",
         "Bad.scene.json: field 'objects[0].layer': expected a whole number from -2147483648 to 2147483647, found "
         "1e+100",
         [](const std::vector<GameObject*>& r) { EXPECT_EQ(r[0]->Layer(), 0); }},
        {"fields that are not an object",
         R"({"objects": [{"name": "Pot", "components": [{"type": "Cauldron", "enabled": false, "fields": [1]}]}]})",
         "Bad.scene.json: field 'objects[0].components[0].fields': expected an object, found [1]",
         [](const std::vector<GameObject*>& r) { EXPECT_FALSE(r[0]->GetComponent<Cauldron>()->Enabled()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.scene);
        EXPECT_EQ(Errors(), std::vector<std::string>{c.error});
        c.check(roots);
        // Without this the next case would see this one's errors and roots.
        Clear();
    }
}

TEST_F(SceneReaderTest, AWrongFieldKeepsItsValueAndTheFieldsAfterItStillLoad) {
    struct Case {
        // One JSON member, spliced into the document in front of "stirred".
        const char* fields;
        // Starts in the middle of the path, right after the prefix that the loop adds, which
        // explains the lone closing quote behind the field name.
        const char* error;
        std::function<void(const Cauldron&)> kept;
    };
    // The error shows a value as the JSON library writes it back, not as it was typed: 3e9 is
    // parsed as a floating-point number and appears as 3000000000.0. For heat, 1e100 is a valid
    // double but too large for a float, so it is refused with the same wording as a value of the
    // wrong type.
    const Case cases[] = {
        {R"("count": "three")", "count': expected a whole number from -2147483648 to 2147483647, found \"three\"",
         [](const Cauldron& c) { EXPECT_EQ(c.count, 0); }},
        {R"("count": 3e9)", "count': expected a whole number from -2147483648 to 2147483647, found 3000000000.0",
         [](const Cauldron& c) { EXPECT_EQ(c.count, 0); }},
        {R"("boiling": 1)", "boiling': expected true or false, found 1",
         [](const Cauldron& c) { EXPECT_FALSE(c.boiling); }},
        {R"("heat": 1e100)", "heat': expected a number, found 1e+100",
         [](const Cauldron& c) { EXPECT_FLOAT_EQ(c.heat, 0.5f); }},
        {R"("heat": true)", "heat': expected a number, found true",
         [](const Cauldron& c) { EXPECT_FLOAT_EQ(c.heat, 0.5f); }},
        {R"("label": 5)", "label': expected a text, found 5", [](const Cauldron& c) { EXPECT_EQ(c.label, "empty"); }},
        // An enumeration takes a member's name or a number naming a member, nothing else.
        {R"("flavour": 1)", "flavour': expected a member of Plain, Mint (its name or number), found 1",
         [](const Cauldron& c) { EXPECT_EQ(c.flavour, Flavour::Plain); }},
        {R"("flavour": "Lemon")", "flavour': expected a member of Plain, Mint (its name or number), found \"Lemon\"",
         [](const Cauldron& c) { EXPECT_EQ(c.flavour, Flavour::Plain); }},
        {R"("level": 256)", "level': expected a whole number from 0 to 255, found 256",
         [](const Cauldron& c) { EXPECT_EQ(c.level, 3); }},
        {R"("ingredients": {"name": "Toad"})", "ingredients': expected a list, found {\"name\":\"Toad\"}",
         [](const Cauldron& c) { EXPECT_TRUE(c.ingredients.empty()); }},
        // An element keeps its place, with the element's default for what does not fit.
        {R"("ingredients": [{"name": "Toad", "amount": 2}, {"name": "Bat", "amount": 1e10}, {"name": "Moss"}])",
         "ingredients[1].amount': expected a whole number from -2147483648 to 2147483647, found 10000000000.0",
         [](const Cauldron& c) {
             // The bad amount costs neither its own element nor the one after it, so Moss stays at
             // index 2. Bat's amount falls back to Ingredient's default of 1.
             ASSERT_EQ(c.ingredients.size(), 3u);
             EXPECT_EQ(c.ingredients[0].amount, 2);
             EXPECT_EQ(c.ingredients[1].name, "Bat");
             EXPECT_EQ(c.ingredients[1].amount, 1);
             EXPECT_EQ(c.ingredients[2].name, "Moss");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        Build(std::string(R"({"objects": [{"name": "Pot", "components": [{"type": "Cauldron", "fields": {)") +
              c.fields + R"(, "stirred": 9}}]}]})");
        // For the first case this gives "Bad.scene.json: field
        // 'objects[0].components[0].fields.count': expected a whole number ...".
        EXPECT_EQ(Errors(), std::vector<std::string>{
                                std::string("Bad.scene.json: field 'objects[0].components[0].fields.") + c.error});
        Cauldron* pot = FirstCauldron();
        // Ends the test if the component is missing, as the checks below dereference it.
        ASSERT_NE(pot, nullptr);
        c.kept(*pot);
        EXPECT_EQ(pot->stirred, 9);  // the field read last
        Clear();
    }
}

TEST_F(SceneReaderTest, AnEnumerationNumberNamingAMemberIsTaken) {
    // 2 is Mint's value, not its position: the entries list it second, at index 1.
    Build(R"({"objects": [{"name": "Pot", "components": [{"type": "Cauldron", "fields": {"flavour": 2}}]}]})");
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(FirstCauldron()->flavour, Flavour::Mint);
}

TEST_F(SceneReaderTest, ACanvasSortingOrderBeyondIntKeepsItsOrder) {
    // An engine component follows the same rules as the test's own Cauldron: the path has the same
    // form, the bad member keeps its default of 0, and overrideSorting, written after it, still
    // takes effect.
    Build(R"({"objects": [{"name": "UI", "transform": {"type": "RectTransform"},
        "components": [{"type": "Canvas", "fields": {"sortingOrder": 1e100, "overrideSorting": true}}]}]})");
    EXPECT_EQ(Errors(),
              std::vector<std::string>{"Bad.scene.json: field 'objects[0].components[0].fields.sortingOrder': "
                                       "expected a whole number from -2147483648 to 2147483647, found 1e+100"});
    auto* canvas = roots[0]->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->SortingOrder(), 0);
    EXPECT_TRUE(canvas->OverrideSorting());
}

}  // namespace
}  // namespace engine
