/*
 * Checks how the inventory, the money and the player's choices are loaded from engine::Prefs,
 * changed and written back. Loading turns "main_db" into rows, with 55 start rows for a first run
 * and repairs for a damaged record. Stock is changed in memory and reaches the store with a save,
 * while money, game status and the open game are stored at once. Many tests call
 * ReloadStoreFromDisk before they look, so that they see what a new run would find and not what is
 * still in memory.
 */
#include "game/data/data_base.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/data/json_helper.h"
#include "game/data/potion_manager.h"
#include "game_data_fixture.h"

namespace game {
namespace {

using testing::GameDataTest;
using N = Name;

class DataBaseTest : public GameDataTest {
protected:
    // The row is used without a null check, so the name must have one. After a fresh install 1 to
    // 55 do.
    static int Amount(DataBase* db, Name name) { return db->GetValueByName(name)->GetAmount(); }
    // The rows a new run would load.
    std::vector<DataBaseValue> StoredRows() {
        // Reading the store from disk again drops whatever was set but not saved. Later Prefs
        // reads in the same test see the disk state too.
        ReloadStoreFromDisk();
        auto rows = JSONHelper::FromJson(engine::Prefs::GetString("main_db"));
        // An unreadable record becomes an empty list, so the comparison that follows fails instead
        // of the test crashing.
        return rows ? *rows : std::vector<DataBaseValue>{};
    }
    static int AmountIn(const std::vector<DataBaseValue>& rows, Name name) {
        for (const auto& r : rows)
            if (r.GetName() == name) return r.GetAmount();
        // No stock can be -1, since Replenish does not go below zero, so an absent row cannot be
        // mistaken for an empty one.
        return -1;
    }
};

// Written independently of the serialiser: the record's exact stored text.
std::string FreshInstallRecord() {
    std::string text = "{\"Items\":[";
    for (int n = 1; n <= 55; ++n) {
        // The names 25 to 39 are the 15 common ingredients, which start with 5 each.
        int amount = n >= 25 && n <= 39 ? 5 : 0;
        if (n > 1) text += ",";
        text += "{\"name\":" + std::to_string(n) + ",\"amount\":" + std::to_string(amount) + ",\"status\":false}";
    }
    return text + "]}";
}

TEST_F(DataBaseTest, FreshInstallWritesTheStartRecordAndMoney) {
    DataBase* db = DataBase::GetInstance();

    std::string record = engine::Prefs::GetString("main_db");
    EXPECT_EQ(
        record.rfind(
            "{\"Items\":[{\"name\":1,\"amount\":0,\"status\":false},{\"name\":2,\"amount\":0,\"status\":false},", 0),
        0u);
    // The whole text is compared, so a change in key order, spacing or start stock fails here even
    // if the record would still load.
    EXPECT_EQ(record, FreshInstallRecord());
    ASSERT_EQ(db->Data().size(), 55u);
    int total = 0;
    for (size_t i = 0; i < db->Data().size(); ++i) {
        const DataBaseValue& row = db->Data()[i];
        // After a fresh install row i holds the name i + 1. The test of the store's stock
        // operations finds its row by that rule.
        EXPECT_EQ(static_cast<int>(row.GetName()), static_cast<int>(i) + 1);
        EXPECT_FALSE(row.GetStatus());
        total += row.GetAmount();
    }
    EXPECT_EQ(total, 75);  // 5 of each of the 15 common ingredients, nothing else
    EXPECT_EQ(engine::Prefs::GetInt("money"), 300);
    EXPECT_EQ(db->GetAmountMoney(), 300);
    // Nothing is stored for these yet, so the values up to NeedPotionData are the defaults of a
    // new game.
    EXPECT_EQ(DataBase::Status(), StatusGame::Shop);
    EXPECT_EQ(DataBase::CurrentOpenGame(), 1);
    EXPECT_EQ(DataBase::NeedPotion(), N::ElixirOfTheBeard);
    EXPECT_EQ(DataBase::NeedPotionData().Name, N::Beard_1);
    EXPECT_TRUE(log_.Contains(engine::LogType::Log, "LOAD"));
}

TEST_F(DataBaseTest, SingletonLivesOnItsOwnSurvivingObject) {
    // Asking whether the object exists must not create it, unlike GetInstance.
    EXPECT_FALSE(DataBase::IsExist());
    DataBase* db = DataBase::GetInstance();
    EXPECT_TRUE(DataBase::IsExist());
    EXPECT_EQ(DataBase::GetInstance(), db);
    EXPECT_EQ(db->GetGameObject()->Name(), "DataBase");
    // The object lives in the scene that survives scene changes, so loading another scene does not
    // destroy the inventory.
    EXPECT_EQ(db->GetGameObject()->SceneHandle(), engine::SceneManager::DontDestroyOnLoadScene()->Handle());
}

TEST_F(DataBaseTest, DestroyingTheObjectSavesAndTheNextCallLoadsAgain) {
    DataBase* db = DataBase::GetInstance();
    db->GetValueByName(N::Amanita)->Replenish(3);
    // Destroying at once makes the save happen before the next line. The new instance can find the
    // 3 only in the store, as Amanita starts with 0.
    engine::Object::DestroyImmediate(db->GetGameObject());
    EXPECT_FALSE(DataBase::IsExist());
    EXPECT_TRUE(log_.Contains(engine::LogType::Log, "SAVE"));
    EXPECT_EQ(Amount(DataBase::GetInstance(), N::Amanita), 3);
}

// A readable record without rows counts as a first run, so the 42 is replaced by the starting 300
// and nothing is logged as an error. A damaged record, in contrast, keeps the money.
TEST_F(DataBaseTest, EmptyRecordIsAFirstRunAndResetsTheMoney) {
    engine::Prefs::SetString("main_db", "{\"Items\":[]}");
    engine::Prefs::SetInt("money", 42);
    DataBase* db = DataBase::GetInstance();
    EXPECT_EQ(db->Data().size(), 55u);
    EXPECT_EQ(db->GetAmountMoney(), 300);
    EXPECT_EQ(log_.Count(engine::LogType::Error), 0);
}

TEST_F(DataBaseTest, UnreadableRecordIsLoggedAndTreatedAsAFirstRunKeepingTheMoney) {
    // The first two texts are not valid JSON; the others are, but have the wrong shape. Keys are
    // matched by case, so "items" does not stand in for "Items".
    const char* damaged[] = {
        "{\"Items\":[{\"name\":1,\"amount\":0,",  // cut short
        "not json at all",
        "{\"items\":[]}",  // no "Items"
        "{\"Items\":{}}",
        "[{\"name\":1,\"amount\":0,\"status\":false}]",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        engine::Prefs::SetString("main_db", text);
        engine::Prefs::SetInt("money", 42);
        log_.Clear();
        // An instance outside the singleton, loaded by hand, gives each text a fresh load with no
        // object left over from the last one.
        DataBase db;
        db.Init();
        EXPECT_EQ(log_.Count(engine::LogType::Error), 1);
        EXPECT_TRUE(log_.Contains(engine::LogType::Error, "\"main_db\" cannot be read"));
        EXPECT_EQ(db.Data().size(), 55u);
        EXPECT_EQ(engine::Prefs::GetString("main_db"), FreshInstallRecord());
        // The start record has already replaced the unreadable one, so this copy is the sole place
        // where the old text can still be found.
        EXPECT_EQ(engine::Prefs::GetString("main_db.damaged"), text);
        EXPECT_EQ(db.GetAmountMoney(), 42);
    }
}

// One bad row costs that row at most: the others keep their stock, the items left without a row get
// their start row, and the original text waits under "main_db.damaged" for the next save.
TEST_F(DataBaseTest, DamagedRowsAreLoggedAndTheRestOfTheInventoryIsKept) {
    // This row differs from Toad's start row, which has 5 and false, so its 7 and true prove that
    // it was kept and not made anew.
    const std::string toad = R"({"name":34,"amount":7,"status":true})";
    struct Case {
        std::string bad_row;
        const char* logged;
        int amanita;  // what Amanita (40) holds afterwards; its start row has 0
        bool amanita_status;
    } cases[] = {
        {R"({"name":40,"amount":2})", "row 2 has no valid \"status\"; it takes its default", 2, false},
        {R"({"amount":2,"name":40,"status":"yes"})", "row 2 has no valid \"status\"; it takes its default", 2, false},
        {R"({"name":40,"status":true})", "row 2 has no valid \"amount\"; it takes its default", 0, true},
        {R"({"name":40,"amount":1.5,"status":true})", "row 2 has no valid \"amount\"; it takes its default", 0, true},
        {R"({"name":40,"amount":4294967296})", "row 2 has no valid \"amount\" and \"status\"; they take their defaults",
         0, false},
        {R"({"name":"Amanita","amount":2,"status":true})", "row 2 has no valid \"name\"; it is dropped", 0, false},
        {R"({"amount":2,"status":true})", "row 2 has no valid \"name\"; it is dropped", 0, false},
        {"5", "row 2 is not a row; it is dropped", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bad_row);
        // Rows are counted from 1 in the log. Toad is row 1, so the bad row is row 2 in each
        // message.
        const std::string text = "{\"Items\":[" + toad + "," + c.bad_row + "]}";
        engine::Prefs::SetString("main_db", text);
        engine::Prefs::SetInt("money", 42);
        // The damaged text is put on disk before the load, as it would be at the start of a real
        // run.
        engine::Prefs::Save();
        log_.Clear();
        DataBase db;
        db.Init();

        // One bad row gives one error, even when two of its fields are bad.
        EXPECT_EQ(log_.Count(engine::LogType::Error), 1);
        EXPECT_TRUE(log_.Contains(engine::LogType::Error,
                                  std::string("\"main_db\" is damaged: ") + c.logged + ": " + c.bad_row));
        ASSERT_EQ(db.Data().size(), 55u);
        // The kept row stays in front and the start rows are added for the names without one. A
        // repaired list is thus not in name order, so rows have to be looked up by name.
        EXPECT_EQ(db.Data()[0], DataBaseValue(N::Toad, 7, true));
        EXPECT_EQ(db.GetValueByName(N::Amanita)->GetAmount(), c.amanita);
        EXPECT_EQ(db.GetValueByName(N::Amanita)->GetStatus(), c.amanita_status);
        EXPECT_EQ(db.GetValueByName(N::Web)->GetAmount(), 5);  // a start row
        EXPECT_EQ(db.GetAmountMoney(), 42);

        // Saving writes the repaired rows over the record but must leave the copy of the damaged
        // text as it was.
        db.SaveDB();
        EXPECT_EQ(StoredRows(), db.Data());
        EXPECT_EQ(engine::Prefs::GetString("main_db.damaged"), text);
    }
}

TEST_F(DataBaseTest, ARecordOfOnlyDamagedRowsKeepsTheMoneyAndGetsTheStartRows) {
    const std::string text = R"({"Items":[{"amount":3},{"name":null,"amount":1,"status":false}]})";
    engine::Prefs::SetString("main_db", text);
    engine::Prefs::SetInt("money", 42);
    DataBase* db = DataBase::GetInstance();
    // Neither row has a usable name, so both are dropped, with an error each. The record still had
    // rows, so this is not a first run and the 42 stays.
    EXPECT_EQ(log_.Count(engine::LogType::Error), 2);
    EXPECT_EQ(JSONHelper::ToJson(db->Data()), FreshInstallRecord());
    EXPECT_EQ(db->GetAmountMoney(), 42);
    EXPECT_EQ(engine::Prefs::GetString("main_db.damaged"), text);
}

TEST_F(DataBaseTest, StoredRecordIsKeptAndRoundTrips) {
    // The rows are out of name order and include the largest int, so sorting or narrowing on the
    // way would show.
    std::vector<DataBaseValue> rows = {{N::Toad, 7, false}, {N::Amanita, 0, true}, {N::ElixirYouth, 2147483647, false}};
    std::string text = JSONHelper::ToJson(rows);
    EXPECT_EQ(text,
              "{\"Items\":[{\"name\":34,\"amount\":7,\"status\":false},{\"name\":40,\"amount\":0,\"status\":true},"
              "{\"name\":6,\"amount\":2147483647,\"status\":false}]}");
    EXPECT_EQ(JSONHelper::FromJson(text), rows);
    // The indented form has to read back to the same rows as the compact one.
    EXPECT_EQ(JSONHelper::FromJson(JSONHelper::ToJson(rows, true)), rows);
    EXPECT_NE(JSONHelper::ToJson(rows, true).find("\n    \"Items\""), std::string::npos);

    engine::Prefs::SetString("main_db", text);
    engine::Prefs::SetInt("money", 42);
    DataBase* db = DataBase::GetInstance();
    // An undamaged record is taken as it is: three rows stay three and are not filled up to 55.
    EXPECT_EQ(db->Data(), rows);
    EXPECT_EQ(db->GetAmountMoney(), 42);
    db->SaveDB();
    EXPECT_EQ(StoredRows(), rows);
}

TEST_F(DataBaseTest, ReplenishNeverTakesStockBelowZero) {
    struct Case {
        int start;
        int change;
        // A change that does not fit is refused as a whole and not cut to the limit: 5 - 6 leaves
        // 5, not 0. Adding 1 to the largest int leaves it unchanged instead of overflowing.
        int after;
    } cases[] = {{0, -1, 0}, {5, -5, 0}, {5, -6, 5}, {0, 3, 3}, {2147483647, 1, 2147483647}};
    for (const auto& c : cases) {
        DataBaseValue row(N::Toad, c.start, false);
        row.Replenish(c.change);
        EXPECT_EQ(row.GetAmount(), c.after) << c.start << " + " << c.change;
    }
}

TEST_F(DataBaseTest, MoneyIsSavedAtOnceAndRaisesTheNewBalance) {
    DataBase* db = DataBase::GetInstance();
    std::vector<int> seen;
    engine::Action<int> handler = [&seen](int balance) { seen.push_back(balance); };

    db->MoneyTransaction(10);  // nobody listens: stored, nothing raised
    EXPECT_EQ(db->GetAmountMoney(), 310);
    EXPECT_TRUE(seen.empty());

    // Adding the same handler twice registers it twice, so one transaction calls it twice.
    // Removing it takes away one of the two.
    db->OnChangeMoney.Add(handler);
    db->OnChangeMoney.Add(handler);
    // 310 - 510 = -200. The handler is given this new balance, not the change.
    db->MoneyTransaction(-510);  // no lower bound
    EXPECT_EQ(seen, (std::vector<int>{-200, -200}));
    EXPECT_TRUE(log_.Contains(engine::LogType::Log, "ADD -510 MONEY!!!"));

    db->OnChangeMoney.Remove(handler);
    db->MoneyTransaction(1);
    EXPECT_EQ(seen, (std::vector<int>{-200, -200, -199}));

    // No SaveDB comes before this, so the balance can be on disk only because the transaction
    // saved it.
    ReloadStoreFromDisk();
    EXPECT_EQ(engine::Prefs::GetInt("money"), -199);
}

TEST_F(DataBaseTest, AFailingMoneyListenerDoesNotStopTheOthers) {
    DataBase* db = DataBase::GetInstance();
    int calls = 0;
    // The failing listener is added first, so the second one is reached only if the exception is
    // caught and logged between the calls.
    db->OnChangeMoney.Add(engine::Action<int>([](int) { throw std::runtime_error("listener fault"); }));
    db->OnChangeMoney.Add(engine::Action<int>([&calls](int) { ++calls; }));
    db->MoneyTransaction(5);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log_.Contains("listener fault"));
    EXPECT_EQ(db->GetAmountMoney(), 305);
}

TEST_F(DataBaseTest, StatusAndOpenGameAreStoredAtOnce) {
    DataBase::SetStatus(StatusGame::ReturnPotion);
    DataBase::SetCurrentOpenGame(5);
    DataBase::SetCurrentOpenGame(6);  // ignored
    // After the reload only values already on disk are left, so both setters must have saved
    // without further help.
    ReloadStoreFromDisk();
    EXPECT_EQ(engine::Prefs::GetString("StatusGame"), "ReturnPotion");
    EXPECT_EQ(DataBase::Status(), StatusGame::ReturnPotion);
    EXPECT_EQ(DataBase::CurrentOpenGame(), 5);
    EXPECT_FALSE(DataBase::IsExist());  // neither needs the object
}

TEST_F(DataBaseTest, CookingChoicesAreStoredByMemberName) {
    DataBase* db = DataBase::GetInstance();
    db->SetTypeOfCooking(TypeOfCookingPotion::ACCESSORY);
    db->SetColorAndFormAccessory(N::ElixirTheEye, PotionColor::Magenta);
    db->SetNeedBuyIngridient(N::Amanita);
    ReloadStoreFromDisk();

    // The choices are stored as the names of the enum members. Renaming a member would therefore
    // leave older stores with a text that no longer parses.
    EXPECT_EQ(engine::Prefs::GetString("type_cooking_potion"), "ACCESSORY");
    EXPECT_EQ(engine::Prefs::GetString("accessory_cooking_potion"), "ElixirTheEye");
    EXPECT_EQ(engine::Prefs::GetString("color_cooking_potion"), "Magenta");
    EXPECT_EQ(engine::Prefs::GetString("need_buy_ingridient"), "Amanita");
    EXPECT_TRUE(log_.Contains(engine::LogType::Log, "SetNeedBuyIngridient Amanita"));

    EXPECT_EQ(db->GetTypeOfCookingPotion(), TypeOfCookingPotion::ACCESSORY);
    engine::Color color;
    Name accessory = N::None;
    db->GetFormAccessoryAndColor(color, accessory);
    EXPECT_EQ(accessory, N::ElixirTheEye);
    // Magenta is full red and full blue without green.
    EXPECT_EQ(color, engine::Color(1, 0, 1, 1));
    EXPECT_EQ(db->GetAccessoryColor(), engine::Color(1, 0, 1, 1));
    EXPECT_EQ(db->GetNeedBuyIngridient(), N::Amanita);
}

TEST_F(DataBaseTest, StoredNamesWithoutDefaultFailWhenAbsentOrUnknown) {
    DataBase* db = DataBase::GetInstance();
    EXPECT_EQ(db->GetNeedBuyIngridient(), N::None);  // has a default
    // These two have no default: an absent entry fails to parse and throws, so callers must have
    // stored a choice first.
    EXPECT_THROW(db->GetTypeOfCookingPotion(), engine::ArgumentException);
    EXPECT_THROW(db->GetAccessoryColor(), engine::ArgumentException);
    // Member names are matched by case, so "shop" is not accepted for Shop.
    engine::Prefs::SetString("StatusGame", "shop");
    try {
        DataBase::Status();
        FAIL() << "an unknown member name must not parse";
    } catch (const engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Requested value 'shop' was not found.");
    }
}

TEST_F(DataBaseTest, DragonSwitchIsWrittenWhenAbsentButNotSaved) {
    DataBase* db = DataBase::GetInstance();
    EXPECT_EQ(db->GetDragonParam(), 0);
    db->LoadDragonData();
    EXPECT_EQ(db->GetDragonParam(), 1);
    // The load that writes the absent 1 does not yet switch the dragon on. UseDragon turns 1 with
    // a later load that finds a stored 1, as the last step below shows.
    EXPECT_EQ(db->UseDragon(), 0);
    db->SetDragonParam(0);
    db->LoadDragonData();
    EXPECT_EQ(db->UseDragon(), 0);
    db->SetDragonParam(1);
    db->LoadDragonData();
    EXPECT_EQ(db->UseDragon(), 1);
    ReloadStoreFromDisk();
    // The value was set but never saved, so reading the store from disk again loses it.
    EXPECT_FALSE(engine::Prefs::HasKey("use dragon"));
}

// A killed application keeps what was bought: the stall pays, adds the ingredient to its row and
// hands out six common ingredients, and all of it is in storage before any scene closes.
TEST_F(DataBaseTest, PurchaseSurvivesAKilledApplication) {
    DataBase* db = DataBase::GetInstance();
    db->MoneyTransaction(-50);
    db->GetValueByName(N::Amanita)->Replenish(1);
    // Which ingredients are added is left to chance, so the test adds up the whole common range:
    // 15 * 5 + 6 = 81.
    db->SetRandomElements(6);
    Frames(1);

    // This has to come before the money is read, since it puts the disk state back into the store.
    // The money check would otherwise see values that may never have been saved.
    std::vector<DataBaseValue> stored = StoredRows();
    EXPECT_EQ(engine::Prefs::GetInt("money"), 250);
    EXPECT_EQ(AmountIn(stored, N::Amanita), 1);
    int common = 0;
    for (int n = 25; n <= 39; ++n) common += AmountIn(stored, static_cast<Name>(n));
    EXPECT_EQ(common, 75 + 6);
}

TEST_F(DataBaseTest, MiniGameRewardSurvivesAKilledApplication) {
    DataBase* db = DataBase::GetInstance();
    db->GetValueByName(N::Protoplasm)->Replenish(1);
    db->SetRandomElements();
    Frames(1);
    std::vector<DataBaseValue> stored = StoredRows();
    EXPECT_EQ(AmountIn(stored, N::Protoplasm), 1);
    // Called without a count, SetRandomElements raises Toad from its start stock of 5 to 6.
    EXPECT_EQ(AmountIn(stored, N::Toad), 6);
}

// The laboratory takes stock row by row; each frame's changes reach storage by its end.
// Noticed at the end of the frame, written to disk with the next frame's gathered save.
TEST_F(DataBaseTest, RowChangedDirectlyIsStoredWithinTwoFrames) {
    DataBase* db = DataBase::GetInstance();
    // Gets the saves of the fresh install out of the way, so that the later one is due to the
    // changed row.
    Frames(1);
    // The row is changed behind the store's back, without any call on the DataBase that could ask
    // for a save.
    db->GetValueByName(N::Toad)->Replenish(-1);
    Frames(1);
    Frames(1);
    EXPECT_EQ(AmountIn(StoredRows(), N::Toad), 4);
}

// Saved when asked, or on the next frame once saves are gathered per frame.
TEST_F(DataBaseTest, StockOperationsOfTheStoreAreSaved) {
    DataBase* db = DataBase::GetInstance();
    db->Replenish(N::Web, -2);
    db->SetStatus(N::Web, true);
    Frames(1);
    std::vector<DataBaseValue> stored = StoredRows();
    EXPECT_EQ(AmountIn(stored, N::Web), 3);
    // This record comes from a fresh install, so the row of a name is at its number minus 1.
    EXPECT_TRUE(stored[static_cast<int>(N::Web) - 1].GetStatus());
}

TEST_F(DataBaseTest, SystemPauseSavesTheInventory) {
    DataBase* db = DataBase::GetInstance();
    db->GetValueByName(N::OwlsEgg)->Replenish(2);
    // No frame runs between the change and the check, so the pause itself has to write the rows.
    // An application sent to the background may not get another frame.
    engine::Loop::SendApplicationPause(true);
    EXPECT_EQ(AmountIn(StoredRows(), N::OwlsEgg), 2);
}

}  // namespace
}  // namespace game
