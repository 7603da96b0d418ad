#pragma once
// The game's memory between scenes: the item tables, the live ingredient inventory, the money, the
// game status, the counter of won mini-games, what the laboratory brews next and the dragon switch.
// One component on its own object "DataBase", made by the first caller of GetInstance, kept across
// scene loads and alive until the application ends. Everything it keeps goes to the preference
// store; the inventory as one JSON record under "main_db".
//
// No purchase or reward is lost: an inventory change is written and saved with the money paid
// for it, by the store's own stock operations at once, on the next frame for a row changed
// directly, and whenever the system pauses the application.
#include <span>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "game/data/atlas_sprites.h"
#include "game/data/category_potion.h"
#include "game/data/const.h"
#include "game/data/data_base_value.h"
#include "game/data/multicast_event.h"
#include "game/data/name.h"
#include "game/data/ordered_table.h"
#include "game/data/potion_color.h"
#include "game/data/potion_data.h"
#include "game/data/recipe.h"
#include "game/data/sprite_data_update.h"
#include "game/data/status_game.h"
#include "game/data/type_of_cooking_potion.h"
#include "game/data/type_of_ingridient.h"

namespace game {

class DataBase : public engine::Behaviour {
public:
    using StatusGame = ::game::StatusGame;
    using DataBaseValue = ::game::DataBaseValue;
    using Recipe = ::game::Recipe;

    static constexpr int START_MONEY_COUNT = 300;
    static constexpr const char* kStatusGameKey = "StatusGame";
    static constexpr const char* kCurrentOpenGameKey = "CurrentOpenGame";
    static constexpr const char* kUseDragonKey = "use dragon";
    // The text of a damaged "main_db" as it was found, kept beside the repaired record.
    static constexpr const char* kDamagedDbKey = "main_db.damaged";
    static constexpr int kLastOpenGame = 5;

    // --- the singleton ---
    // Made and loaded on the first call (and again after the object was destroyed).
    static DataBase* GetInstance();
    // Whether the object exists; callers running while scenes are torn down test it first.
    static bool IsExist();

    // --- persisted values that need no object ---
    // "StatusGame" by member name, "Shop" when absent; setting saves at once.
    static StatusGame Status();
    static void SetStatus(StatusGame status);
    // The status for the next save: for a change stored together with others in one write.
    static void WriteStatus(StatusGame status);
    // "CurrentOpenGame", 1 when absent; values above 5 are ignored; setting saves at once.
    static int CurrentOpenGame();
    static void SetCurrentOpenGame(int game);
    // The current order of the cycle, and the potion it brews.
    static game::Name NeedPotion();
    static PotionData NeedPotionData();

    DataBase();

    // --- money ---
    // The new balance, after every change.
    MulticastEvent<int> OnChangeMoney;
    // Adds the signed value (no lower bound: spenders test GetAmountMoney first), saves at once
    // with the inventory, then raises OnChangeMoney with the stored balance.
    void MoneyTransaction(int value);
    int GetAmountMoney() const;

    // --- persistence ---
    // FirstInitPP(start rows), InitRecipes, LoadDB, in this order.
    void Init();
    // Writes the start rows and 300 money when "main_db" is absent, empty or holds no rows. A
    // record that cannot be read gets the start rows and keeps the money; one with damaged rows
    // keeps every row that reads and gets start rows for the items it lacks. Either damage is
    // logged and the text found is kept under "main_db.damaged". Does not save.
    void FirstInitPP(const std::vector<DataBaseValue>& values);
    void InitRecipes();
    // Reads "main_db" into the live inventory; an unreadable record is logged and changes nothing.
    void LoadDB();
    // Writes the live inventory to "main_db" and saves the store.
    void SaveDB();
    const std::vector<DataBaseValue>& Data() const { return data_; }

    // --- what the laboratory brews next ---
    // Each setter saves at once. The getters of the three values without a default throw
    // ArgumentException when read before the shop first wrote them (a caller error).
    void SetTypeOfCooking(TypeOfCookingPotion type);
    TypeOfCookingPotion GetTypeOfCookingPotion() const;
    void SetColorAndFormAccessory(game::Name accessory, PotionColor color);
    void GetFormAccessoryAndColor(engine::Color& color, game::Name& accessory) const;
    engine::Color GetAccessoryColor() const;
    void SetNeedBuyIngridient(game::Name name);
    game::Name GetNeedBuyIngridient() const;
    // The dragon switch "use dragon": LoadDragonData writes 1 when absent, otherwise copies it into
    // UseDragon(). Neither it nor SetDragonParam saves.
    void LoadDragonData();
    void SetDragonParam(int value);
    int GetDragonParam() const;
    int UseDragon() const { return useDragon_; }

    // --- inventory ---
    // The first row of the item; null when it has none (only items 1–55 have rows). The row stays
    // valid while the object lives.
    DataBaseValue* GetValueByName(game::Name name);
    // The row's Replenish (never below 0), saved at once; an item without a row changes nothing.
    void Replenish(game::Name name, int value);
    void SetStatus(game::Name name, bool status);
    // Whether the stock suffices to brew the potion: common ingredients are counted in bulk.
    bool CheckAllIngridientForPotion(game::Name potion) const;
    // `amount` distinct common ingredients in the order drawn; all 15 when more are asked for.
    std::vector<game::Name> GetRandomIngridients(int amount) const;
    // One more of every common ingredient, saved at once.
    void SetRandomElements();
    // One more of `count` distinct common ingredients picked at random, saved at once; a count
    // above 15 or below 0 changes nothing.
    void SetRandomElements(int count);
    std::vector<game::Name> GetIngredientsOfType(TypeOfIngridient type) const;

    // --- item tables (first match in table order) ---
    // Throws GameDataException "Category don't find for" (after logging the item) when no list holds it.
    CategoryPotion GetCategoryByPotion(game::Name name) const;
    // The beauty potion whose variants hold the item; None when none does.
    game::Name GetBeautyCategoryByPotion(game::Name name) const;
    // The bottle that brews an accessory variant; the item itself otherwise.
    game::Name GetBottleNameByPotionName(game::Name name) const;
    // Throws RecipeNotFoundException for an item without a recipe.
    Recipe GetRecipeByPotionName(game::Name name) const;
    bool CheckBeautyCategory(game::Name category) const;
    // Throws GameDataException (key not found) for an item that is not a beauty potion.
    std::span<const game::Name> GetAccessoryByBeautyCategory(game::Name category) const;
    std::span<const game::Name> GetPotionsByCategory(CategoryPotion category) const;

    // --- pictures ---
    ItemSprite* GetSpriteByEnum(game::Name name) const;
    game::Name GetNameBySprite(const ItemSprite* sprite);
    std::vector<ItemSprite*> GetSpriteFromAtlas(Const::Path path) const;
    SpriteDataUpdate& SpriteData() { return spriteData_; }

    // --- engine callbacks ---
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    const Recipe* FindRecipe(game::Name name) const;
    int StockOf(game::Name name) const;
    void WriteInventory();
    // Writes and saves the inventory when it differs from what "main_db" holds.
    void SaveChangedInventory();

    static inline engine::Ref<DataBase> instance_;

    SpriteDataUpdate spriteData_;
    int useDragon_ = 0;
    std::vector<DataBaseValue> startValueDB_;
    std::vector<DataBaseValue> data_;
    // What "main_db" holds, so a change is noticed however it was made.
    std::vector<DataBaseValue> written_;
    bool recipesReady_ = false;
};

}  // namespace game
