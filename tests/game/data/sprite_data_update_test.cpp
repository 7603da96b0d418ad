/*
 * Checks the sprite catalogue in both directions, from an item to its atlas entry and sprite, and
 * from an accessory sprite back to its item. Most tests feed the catalogue through an injected
 * loader that serves a few fakes for the accessory path, returns an empty list for other paths and
 * records each request, so atlas reads can be counted. Lookup failures are judged by the exception
 * text and, for the forward direction, by the error log too. Two tests use file-backed atlases
 * instead: one holds a single ingredient picture, the other walks the whole item range over the
 * shipped atlases.
 */
#include "game/data/sprite_data_update.h"

#include <memory>

#include "engine/core/object.h"
#include "engine/engine_types.h"
#include "engine/render/sprite.h"
#include "game/data/data_base.h"
#include "game/data/game_data_exception.h"
#include "game_data_fixture.h"

namespace game {
namespace {

using testing::GameDataTest;
using N = Name;

// A picture-less sprite that only carries its name.
class FakeSprite : public engine::Sprite {
public:
    // The null picture and the 1x1 rectangle are enough here, because the tests compare sprites by
    // name and by address and never draw them.
    explicit FakeSprite(const std::string& name) : engine::Sprite(nullptr, engine::Rect(0, 0, 1, 1)) { SetName(name); }
};

// An atlas source that knows a few sprites of the accessory atlas and records what it was asked.
class SpriteCatalogueTest : public GameDataTest {
protected:
    // The order of the names matters, as tests refer to the fakes by index: 0 is EYES_1, 1 is
    // COLOR_PINK and 2 is Month_2.
    void SetUp() override {
        GameDataTest::SetUp();
        for (const char* name : {"EYES_1", "COLOR_PINK", "Month_2"})
            accessories_.push_back(std::make_unique<FakeSprite>(name));
    }
    // The returned function captures the fixture and reads accessories_ when it is called, so a
    // sprite inserted before the catalogue's first read is still seen. It hands out borrowed
    // pointers; the fixture keeps ownership and must outlive their use.
    AtlasLoader Loader() {
        return [this](const std::string& path) {
            asked_.push_back(path);
            std::vector<ItemSprite*> out;
            if (path == "Game/SpriteLoading/all_accessory")
                for (auto& s : accessories_) out.push_back(s.get());
            return out;
        };
    }
    // Holding each fake by unique_ptr keeps its address stable when the vector grows or shifts, so
    // pointers already handed out stay valid.
    std::vector<std::unique_ptr<FakeSprite>> accessories_;
    // Gets one entry per loader call, repeats included, so its size is the number of atlas reads.
    std::vector<std::string> asked_;
};

TEST_F(SpriteCatalogueTest, EveryItemButNoneAndNeedPotionHasASpriteOfItsOwnName) {
    SpriteDataUpdate catalogue;
    // There are 95 item names, and None and NeedPotion have no entry, which leaves 93.
    EXPECT_EQ(catalogue.Count(), 93);
    struct Case {
        Name item;
        const char* atlas;
    } cases[] = {
        {N::ElixirForColds, "Game/SpriteLoading/all_potion(4096)"},
        {N::ElementalOfElectricDischarge, "Game/SpriteLoading/all_potion(4096)"},
        {N::SkeletonOfFish, "Game/SpriteLoading/all_ingridient(2048)"},
        {N::AnAcornOf1000Oak, "Game/SpriteLoading/all_ingridient(2048)"},
        {N::BileOfTheDragon, "Game/SpriteLoading/all_ingridient(2048)"},
        {N::Mustache_1, "Game/SpriteLoading/all_accessory"},
        {N::Month_2, "Game/SpriteLoading/all_accessory"},
        {N::TATTOO_7, "Game/SpriteLoading/all_accessory"},
        {N::COLOR_RED, "Game/SpriteLoading/all_accessory"},
        {N::COLOR_PINK, "Game/SpriteLoading/all_accessory"},
    };
    for (const auto& c : cases) {
        const SpriteDataUpdate::Data* entry = catalogue.Entry(c.item);
        // Stops the test on a missing entry, because the next lines dereference it.
        ASSERT_NE(entry, nullptr) << engine::EnumName(c.item);
        EXPECT_EQ(entry->name, engine::EnumName(c.item));
        EXPECT_STREQ(Const::pathDictionry[entry->path], c.atlas);
    }
    // Entry answers null for an item without a sprite, whereas GetSprite throws for the same item.
    EXPECT_EQ(catalogue.Entry(N::None), nullptr);
    EXPECT_EQ(catalogue.Entry(N::NeedPotion), nullptr);
}

TEST_F(SpriteCatalogueTest, SpriteIsLookedUpByNameInItsAtlas) {
    SpriteDataUpdate catalogue(Loader());
    ItemSprite* pink = catalogue.GetSprite(N::COLOR_PINK);
    ASSERT_NE(pink, nullptr);
    EXPECT_EQ(pink->Name(), "COLOR_PINK");
    // Comparing the whole list also proves that the potion and ingredient atlases are not read for
    // an accessory.
    EXPECT_EQ(asked_, (std::vector<std::string>{"Game/SpriteLoading/all_accessory"}));
}

// The exception text has one form for three different causes, and the log tells them apart: no
// catalogue entry (None, NeedPotion), a loaded atlas without that name (EYES_2), and an atlas that
// came back empty (Amanita).
TEST_F(SpriteCatalogueTest, MissingSpriteIsLoggedAndFailsNamingTheItem) {
    SpriteDataUpdate catalogue(Loader());
    struct Case {
        Name item;
        const char* error;
        const char* logged;
    } cases[] = {
        {N::None, "Sprite: None not find", "was not present"},
        {N::NeedPotion, "Sprite: NeedPotion not find", "was not present"},
        {N::EYES_2, "Sprite: EYES_2 not find", "no matching element"},
        {N::Amanita, "Sprite: Amanita not find", "Game/SpriteLoading/all_ingridient(2048)"},
    };
    for (const auto& c : cases) {
        // Without the clearing, a message from an earlier case could satisfy the log check of a
        // later one.
        log_.Clear();
        try {
            catalogue.GetSprite(c.item);
            FAIL() << c.error;
        } catch (const GameDataException& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
        EXPECT_TRUE(log_.Contains(engine::LogType::Error, c.logged)) << c.error;
    }
}

TEST_F(SpriteCatalogueTest, NameBySpriteReadsTheAccessoryAtlasOnce) {
    SpriteDataUpdate catalogue(Loader());
    // The last fake is asked for first, so this one call must already have filled the table past
    // EYES_1; the next lookup then needs no second read.
    EXPECT_EQ(catalogue.GetNameBySprite(accessories_[2].get()), N::Month_2);
    EXPECT_EQ(catalogue.GetNameBySprite(accessories_[0].get()), N::EYES_1);
    EXPECT_EQ(asked_.size(), 1u);

    // Toad is a valid item name, yet the lookup fails because that sprite does not come from the
    // accessory atlas.
    FakeSprite stranger("Toad");
    try {
        catalogue.GetNameBySprite(&stranger);
        FAIL();
    } catch (const GameDataException& e) {
        EXPECT_STREQ(e.what(), "GetNameBySprite temp[Toad (Sprite)] error");
    }
}

TEST_F(SpriteCatalogueTest, SpriteNamingNoItemStopsTheReverseTableForGood) {
    // Must happen before the first lookup, which reads the atlas. The order becomes EYES_1,
    // Banana, COLOR_PINK, Month_2, so filling the table stops at the second sprite.
    accessories_.insert(accessories_.begin() + 1, std::make_unique<FakeSprite>("Banana"));
    SpriteDataUpdate catalogue(Loader());
    try {
        catalogue.GetNameBySprite(accessories_[0].get());
        FAIL();
    } catch (const GameDataException& e) {
        EXPECT_STREQ(e.what(), "GetNameBySprite: Banana");
    }
    EXPECT_EQ(catalogue.GetNameBySprite(accessories_[0].get()), N::EYES_1);  // added before the failure
    // After the insertion, index 2 is COLOR_PINK. It stands behind Banana and therefore never
    // entered the table.
    EXPECT_THROW(catalogue.GetNameBySprite(accessories_[2].get()), GameDataException);
    EXPECT_EQ(asked_.size(), 1u);
}

// The atlas readers registered as in the game, over a resource folder that holds the ingredient
// atlas only: the pictures of the missing atlases are reported missing, not crashed on.
TEST_F(SpriteCatalogueTest, StoreWithoutAtlasesReportsPicturesMissing) {
    testsupport::WriteFile(UseOwnAssets() / "Game/SpriteLoading/all_ingridient(2048).atlas.json",
                           R"({"pixelsPerUnit": 100, "sprites": [{"name": "Toad", "rect": [0, 0, 4, 4]}]})");
    DataBase* db = DataBase::GetInstance();

    ItemSprite* toad = db->GetSpriteByEnum(N::Toad);
    ASSERT_NE(toad, nullptr);
    EXPECT_EQ(toad->Name(), "Toad");
    // A missing atlas gives an empty list rather than an exception; it is the request for one
    // particular sprite that throws.
    EXPECT_TRUE(db->GetSpriteFromAtlas(Const::Path::ATLAS_ALL_POTION).empty());
    try {
        db->GetSpriteByEnum(N::ElixirForColds);
        FAIL();
    } catch (const GameDataException& e) {
        EXPECT_STREQ(e.what(), "Sprite: ElixirForColds not find");
    }
    EXPECT_TRUE(log_.Contains(engine::LogType::Error, "Atlas Game/SpriteLoading/all_potion(4096) has no sprites"));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

using ShippedAtlasTest = testing::GameDataTest;

// The shipped atlases hold a picture for every item of the catalogue.
TEST_F(ShippedAtlasTest, EveryCataloguedSpriteResolves) {
    engine::RegisterEngineTypes();
    SpriteDataUpdate catalogue;
    int found = 0;
    // Covers the item numbers 0 to 94. None (0) and NeedPotion (89) have no entry and are skipped.
    for (int i = 0; i < 95; ++i) {
        auto item = static_cast<Name>(i);
        if (!catalogue.Entry(item)) continue;
        ItemSprite* sprite = catalogue.GetSprite(item);
        ASSERT_NE(sprite, nullptr) << engine::EnumName(item);
        EXPECT_EQ(sprite->Name(), catalogue.Entry(item)->name);
        // The reverse lookup knows the accessory atlas only.
        if (catalogue.Entry(item)->path == Const::Path::ATLAS_ALL_ACCESSORY) {
            EXPECT_EQ(catalogue.GetNameBySprite(sprite), item);
        }
        ++found;
    }
    // Guards against a loop that passes because it skipped items: 95 numbers less the two without
    // an entry.
    EXPECT_EQ(found, 93);
}

}  // namespace
}  // namespace game
