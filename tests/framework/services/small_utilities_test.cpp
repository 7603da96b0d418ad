// The text obfuscation, the random helpers, the game-side component names and the obsolete-object
// flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/data/scene_file.h"
#include "engine/platform/cipher.h"
#include "framework/framework_fixture.h"
#include "framework/services/encryption_tool.h"
#include "framework/services/linker.h"
#include "framework/services/obsoleted_object_component.h"
#include "framework/services/random_list.h"
#include "framework/services/weighted_random.h"
#include "framework/settings/framework_config.h"

namespace QLM::testing {
namespace {

// Exactly 32 ASCII characters, the form EncryptionTool insists on; with any other length
// EncryptString gives no result.
constexpr const char* kKey = "Potion-Shop-Key-0123456789-ABCDE";

// ---- EncryptionTool ----

TEST(EncryptionToolTest, TextsAndNumbersRoundTrip) {
    EncryptionTool tool(kKey);
    // Covers no text, plain ASCII, multi-byte UTF-8 with a four-byte character, and 100
    // characters, which fill six 16-byte blocks and part of a seventh.
    for (const std::string& text :
         {std::string(), std::string("main_db"), std::string("Играть \xF0\x9F\x8E\x83"), std::string(100, 'x')}) {
        auto secret = tool.EncryptString(text);
        ASSERT_TRUE(secret);
        EXPECT_EQ(tool.DecryptString(*secret), text);
    }
    for (int value : {0, -1, 42, INT_MIN, INT_MAX}) EXPECT_EQ(tool.DecryptInt(*tool.EncryptInt(value)), value);
    // Compared without a tolerance: a float has to come back exactly as it went in.
    for (float value : {0.0f, -1.5f, 3.25e7f}) EXPECT_EQ(tool.DecryptFloat(*tool.EncryptFloat(value)), value);

    std::string block;
    // The secret is Base64 text. Its 16 bytes make six groups of up to three bytes, and at four
    // characters a group that gives the 24 checked below.
    ASSERT_TRUE(engine::Cipher::Base64Decode(*tool.EncryptString(""), block));
    EXPECT_EQ(block.size(), 16u) << "an empty text gives one padded block";
    EXPECT_EQ(tool.EncryptString("")->size(), 24u);
}

TEST(EncryptionToolTest, WrongKeysDamagedTextsAndBadKeysFailCleanly) {
    engine::ScopedLogCapture log;
    EncryptionTool tool(kKey);
    // Also 32 ASCII characters, so decryption fails because the key differs and not because it is
    // refused.
    EncryptionTool other("Another-Key-For-The-Witch-Shop!!");
    // 28 characters: one full block of 16 and 12 more that padding completes to a second.
    const std::string secret = *tool.EncryptString("a text that spans two blocks");
    EXPECT_FALSE(other.DecryptString(secret)) << "another key";
    // Three kinds of damage: characters outside Base64, a text one character short of a multiple
    // of four, and valid Base64 holding 15 bytes, which is not a whole block.
    for (const std::string& damaged : {std::string("not Base64!"), secret.substr(0, secret.size() - 1),
                                       engine::Cipher::Base64Encode(std::string(15, 'x'))})
        EXPECT_FALSE(tool.DecryptString(damaged)) << damaged;
    // The decryption itself succeeds here; it is the step from text to number that has to refuse,
    // since three characters are no complete Base64 group.
    EXPECT_FALSE(tool.DecryptInt(*tool.EncryptString("abc"))) << "not a number's Base64";
    // Valid Base64 this time, but it decodes to five bytes where an int needs four.
    EXPECT_FALSE(tool.DecryptInt(*tool.EncryptString(engine::Cipher::Base64Encode("12345")))) << "not 4 bytes";

    // The last key is 32 bytes long but ends in a two-byte character, so a check of the byte
    // length alone would let it through.
    for (const std::string& key : {std::string(), std::string(31, 'k'), std::string(30, 'k') + "\xD0\xB6"}) {
        EncryptionTool bad(key);
        EXPECT_FALSE(bad.EncryptString("x"));
        EXPECT_FALSE(bad.DecryptString(secret));
    }
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "EncryptionTool: the key is not 32 ASCII characters"));

    tool.Dispose();
    EXPECT_FALSE(tool.EncryptString("x")) << "after Dispose";
}

TEST(EncryptionToolTest, TheShippedConfigurationHasNoKey) {
    engine::ScopedLogCapture log;
    engine::Application::SetAssetsPath({});
    EXPECT_FALSE(EncryptionTool().EncryptString("x"));
    engine::Application::Reset();
}

// ---- Utility.RandomList ----

TEST(UtilityRandomListTest, HandsOutTheShuffledOrderCyclically) {
    // A fixed seed makes the shuffle repeatable; the expected order is still read from the list,
    // so the test does not depend on what the seed yields.
    engine::Random::InitState(3);
    Utility::RandomList<std::string> list(std::vector<std::string>{"a", "b", "c"});
    // The shuffle happens in the first Get, so the order may be copied only after it.
    const std::string first = list.Get();
    const std::vector<std::string> order(list.begin(), list.end());  // shuffled in place
    EXPECT_EQ(first, order[1]) << "the element at position 1 comes first";
    // Positions 2, 0, 1 follow the first draw from position 1. A second identical round shows that
    // the list wraps round without shuffling again.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(list.Get(), order[2]);
        EXPECT_EQ(list.Get(), order[0]);
        EXPECT_EQ(list.Get(), order[1]);
    }
    EXPECT_EQ(Utility::RandomList<int>().Get(), 0) << "an empty list gives the default";
}

TEST(UtilityRandomListTest, OneMoreElementKeepsTheOrderTwoMoreShuffleAgain) {
    Utility::RandomList<int> list(std::vector<int>{1, 2, 3});
    list.Get();
    // Holds the size the list had at its last shuffle; later calls compare the current size with
    // it.
    EXPECT_EQ(list.last_shuffled, 3);
    list.push_back(4);
    // Copied after the push and before the next Get, so any shuffle in that call would show.
    const std::vector<int> kept(list.begin(), list.end());
    list.Get();
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), kept) << "no shuffle for one more";
    // The index simply moved on from 1; after a shuffle it would be 1 again.
    EXPECT_EQ(list.index, 2);
    EXPECT_EQ(list.last_shuffled, 3);

    list.push_back(5);
    // Five elements against the three of the last shuffle is a difference of two, so this call
    // shuffles and starts again at position 1.
    list.Get();
    EXPECT_EQ(list.last_shuffled, 5) << "two more since the shuffle";
    EXPECT_EQ(list.index, 1);

    list.ForceShuffle();
    list.Get();
    EXPECT_EQ(list.last_shuffled, 5);
    // The size has not changed since the last shuffle, so without the forced one the index would
    // have moved on to 2.
    EXPECT_EQ(list.index, 1);
}

// ---- WeightedRandom ----

TEST(WeightedRandomTest, LookupsAndTheSearchFindTheFirstIndexReachingTheNeedle) {
    // Running sums divided by the total of 4: 1/4, 2/4 and 4/4.
    const std::vector<float> lookups = WeightedRandom::CalcLookups({1, 1, 2});
    EXPECT_EQ(lookups, (std::vector<float>{0.25f, 0.5f, 1.0f}));
    struct Case {
        float needle;
        int index;
    };
    // The result is the first index whose value is at least the needle: 0.3 lies above 0.25 and
    // gives 1, while 0.25 itself gives 0. A needle beyond the last value, like 1.5, gives the last
    // index rather than one past the end.
    for (const Case c :
         {Case{0.3f, 1}, Case{0.25f, 0}, Case{0.9f, 2}, Case{0.0f, 0}, Case{0.5f, 1}, Case{1.0f, 2}, Case{1.5f, 2}}) {
        SCOPED_TRACE(c.needle);
        EXPECT_EQ(WeightedRandom::binary_search(c.needle, lookups), c.index);
    }
    EXPECT_EQ(WeightedRandom::binary_search(0.7f, {0.4f}), 0);
    EXPECT_EQ(WeightedRandom::binary_search(0.999f, {0.2f, 0.4f, 0.6f, 0.8f, 0.99f}), 4) << "a sum rounded below 1";
}

TEST(WeightedRandomTest, DrawsFollowTheWeightsAndNoWeightGivesMinusOne) {
    engine::ScopedLogCapture log;
    engine::Random::InitState(7);
    EXPECT_EQ(WeightedRandom::PrecalculatedRandomW({}), -1);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(WeightedRandom::PrecalculatedRandomW({1.0f}), 0);

    int counts[3] = {};
    for (int i = 0; i < 4000; ++i) ++counts[WeightedRandom::RandomW({1, 1, 2})];
    // The tolerance of 0.03 is 120 of the 4000 draws; the fixed seed keeps the outcome the same
    // from run to run.
    EXPECT_NEAR(counts[0] / 4000.0, 0.25, 0.03);
    EXPECT_NEAR(counts[1] / 4000.0, 0.25, 0.03);
    EXPECT_NEAR(counts[2] / 4000.0, 0.5, 0.03);

    // Totals of 0, -1 and nothing at all cannot be drawn from. The -1 is no valid index, so
    // callers have to test for it before using the result.
    EXPECT_EQ(WeightedRandom::RandomW({0, 0}), -1);
    EXPECT_EQ(WeightedRandom::RandomW({1, -2}), -1);
    EXPECT_EQ(WeightedRandom::RandomW({}), -1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "WeightedRandom: the weights total"));
}

// ---- markers ----

class MarkersTest : public FrameworkTest {};

TEST_F(MarkersTest, TheLinkerNamesLoadFromASceneFile) {
    const char* names[] = {"Alignment",           "CanvasBlocker",    "DialoguePanel", "PausePanel",
                           "PointerClickHandler", "QuitMenu",         "ServiceFade",   "ServiceMessage",
                           "SettingsPanel",       "SmartAspectRatio", "WarningPanel"};
    engine::Json doc = {{"objects", engine::Json::array()}};
    for (const char* name : names)
        doc["objects"].push_back({{"name", name},
                                  {"active", false},
                                  {"transform", {{"type", "RectTransform"}}},
                                  {"components", {{{"type", std::string("Linker.") + name}}}}});
    std::vector<engine::GameObject*> roots;
    ASSERT_TRUE(engine::SceneFile::Build(doc, roots, "linkers"));
    ASSERT_EQ(roots.size(), std::size(names));
    // The roots come in the order of the names array, so 0 is Alignment, 8 SettingsPanel and 10
    // WarningPanel; a name inserted in between shifts these indices.
    EXPECT_TRUE(roots[0]->GetComponent<Linker::Alignment>());
    EXPECT_TRUE(roots[0]->GetComponent<Alignment>()) << "a marker is its framework component";
    EXPECT_TRUE(roots[8]->GetComponent<Linker::SettingsPanel>());
    // The lookup also finds a component by its base type, so the settings marker answers as a
    // DialoguePanel too.
    EXPECT_TRUE(roots[8]->GetComponent<DialoguePanel>());
    EXPECT_TRUE(roots[10]->GetComponent<WarningPanel>());
    // The transform and the marker: a type name that did not resolve would leave only one.
    for (auto* root : roots) EXPECT_EQ(root->GetComponents<engine::Component>().size(), 2u) << root->Name();
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "Linker."));
}

TEST_F(MarkersTest, AnObsoletedObjectSaysSoAndSwitchesOff) {
    auto* old = engine::GameObject::Create("Old Cauldron");
    // Kept inactive while the comment is filled in, so the component does not become active before
    // its text is there.
    old->SetActive(false);
    old->AddComponent<ObsoletedObjectComponent>()->comment = "use the Vat";
    old->SetActive(true);
    Frames(1);
    // The message joins the object's name, the scene it is in and the component's comment.
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Game object Old Cauldron on scene A are obsoleted: use the Vat"));
    EXPECT_FALSE(old->ActiveSelf());
}

}  // namespace
}  // namespace QLM::testing
