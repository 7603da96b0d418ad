/*
 * Answers what the player owns and what can be brewed, from inventory rows held in memory, values
 * kept in Prefs and the static item tables. GetInstance makes the object and runs Init, which
 * seeds or repairs the stored record before LoadDB fills data_ from it. written_ mirrors the last
 * record read or written, and comparing it with data_ is how a change is noticed, even one made
 * through a row pointer. Stock operations change rows and then call SaveChangedInventory, while
 * money and settings go straight to Prefs.
 */
#include "game/data/data_base.h"

#include <algorithm>
#include <climits>
#include <numeric>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/data/prefs.h"
#include "framework/services/next_frame_call.h"
#include "game/data/game_data_exception.h"
#include "game/data/item_tables.h"
#include "game/data/json_helper.h"
#include "game/data/potion_manager.h"
#include "game/data/recipe_not_found_exception.h"
#include "game/data/stored_enum.h"

namespace game {

namespace {

using engine::Prefs;
namespace tables = item_tables;

constexpr const char* kObjectName = "DataBase";
constexpr const char* kDefaultStatus = "Shop";
constexpr const char* kDefaultNeedBuyIngridient = "None";

bool IsCommon(const Ingridient& i) { return i.GetTypeOfIngredient() == TypeOfIngridient::RANDOM; }

void LogStoredRecordError(const std::string& what) {
    engine::Debug::LogError(std::string("DataBase: the stored \"") + Const::DB + "\" " + what);
}

// Keeps every row that reads and adds the start rows of the items left without one.
void RepairInventory(const std::string& stored, JSONHelper::Reading record, const std::vector<DataBaseValue>& values) {
    for (const std::string& row : record.damaged) LogStoredRecordError("is damaged: " + row);
    // The original stays beside the repaired record, saved with it by the next save.
    Prefs::SetString(DataBase::kDamagedDbKey, stored);
    std::vector<DataBaseValue> rows = std::move(record.items);
    // Only missing names are added, at the end: readable rows for A and C with start rows A, B, C
    // give A, C, B, and A and C keep their stored stock.
    for (const DataBaseValue& start : values)
        if (std::none_of(rows.begin(), rows.end(),
                         [&](const DataBaseValue& r) { return r.GetName() == start.GetName(); }))
            rows.push_back(start);
    Prefs::SetString(Const::DB, JSONHelper::ToJson(rows));
}

}  // namespace

// ---- the singleton ----

DataBase* DataBase::GetInstance() {
    if (DataBase* existing = instance_.Get()) return existing;
    auto* go = engine::GameObject::Create();
    auto* db = go->AddComponent<DataBase>();
    // Set before Init runs, so a GetInstance call made during loading finds this object instead of
    // making a second one.
    instance_ = db;
    go->SetName(kObjectName);
    db->Init();
    engine::Object::DontDestroyOnLoad(go);
    return db;
}

bool DataBase::IsExist() { return static_cast<bool>(instance_); }

// Only the start rows are ready after construction; data_ stays empty until Init has run.
DataBase::DataBase() : startValueDB_(tables::StartValueDB()) {}

// ---- persisted values that need no object ----

StatusGame DataBase::Status() { return ReadStoredEnum<StatusGame>(kStatusGameKey, kDefaultStatus); }

void DataBase::SetStatus(StatusGame status) {
    WriteStatus(status);
    Prefs::Save();
}

void DataBase::WriteStatus(StatusGame status) { WriteStoredEnum(kStatusGameKey, status); }

int DataBase::CurrentOpenGame() { return Prefs::GetInt(kCurrentOpenGameKey, 1); }

void DataBase::SetCurrentOpenGame(int game) {
    // The limit itself is accepted: 5 is stored, while 6 returns before anything is written or
    // saved.
    if (game > kLastOpenGame) return;
    Prefs::SetInt(kCurrentOpenGameKey, game);
    Prefs::Save();
}

game::Name DataBase::NeedPotion() { return PotionManager::Potion().Potion; }

PotionData DataBase::NeedPotionData() { return PotionManager::Potion(); }

// ---- money ----

void DataBase::MoneyTransaction(int value) {
    engine::Debug::Log("ADD " + std::to_string(value) + " MONEY!!!");
    // Summed in 64 bits so that the addition cannot overflow, then clamped to the int range:
    // 2147483600 plus 100 is stored as 2147483647.
    long long balance = static_cast<long long>(GetAmountMoney()) + value;
    Prefs::SetInt(Const::MONEY, static_cast<int>(std::clamp<long long>(balance, INT_MIN, INT_MAX)));
    // Whatever the money paid for or came with is stored in the same save.
    if (data_ != written_) WriteInventory();
    Prefs::Save();
    // Raised after the save, with the balance read back from the store, so subscribers see the
    // clamped value and find the matching inventory already written.
    if (OnChangeMoney.HasSubscribers()) OnChangeMoney.Invoke(GetAmountMoney());
}

int DataBase::GetAmountMoney() const { return Prefs::GetInt(Const::MONEY, START_MONEY_COUNT); }

// ---- persistence ----

void DataBase::Init() {
    // Has to come before LoadDB, which only reads the store: in the other order a first run would
    // not get its start rows into data_.
    FirstInitPP(startValueDB_);
    InitRecipes();
    LoadDB();
}

void DataBase::FirstInitPP(const std::vector<DataBaseValue>& values) {
    std::string stored = Prefs::GetString(Const::DB, "");
    if (!stored.empty()) {
        auto record = JSONHelper::Read(stored);
        if (!record) {
            // Only the damaged record starts over: the child's money has its own key and stays.
            LogStoredRecordError("cannot be read; starting as on a first run");
            Prefs::SetString(kDamagedDbKey, stored);
            Prefs::SetString(Const::DB, JSONHelper::ToJson(values));
            if (!Prefs::HasKey(Const::MONEY)) Prefs::SetInt(Const::MONEY, START_MONEY_COUNT);
            return;
        }
        // Some rows failed to read but the record as a whole did not, so the good rows are merged
        // with the start rows and the money is not touched.
        if (!record->damaged.empty()) {
            RepairInventory(stored, std::move(*record), values);
            return;
        }
        // An intact record with at least one row is left exactly as it is, which makes repeated
        // calls harmless to a running game.
        if (!record->items.empty()) return;
    }
    // Reached for an empty text or an intact record without rows. Both count as a first run, so
    // the balance is set as well, whether or not one is stored.
    Prefs::SetString(Const::DB, JSONHelper::ToJson(values));
    Prefs::SetInt(Const::MONEY, START_MONEY_COUNT);
}

// Opens the recipe table to FindRecipe. Until then each lookup gives null, so
// GetRecipeByPotionName throws.
void DataBase::InitRecipes() { recipesReady_ = true; }

void DataBase::LoadDB() {
    engine::Debug::Log("LOAD");
    auto rows = JSONHelper::FromJson(Prefs::GetString(Const::DB, ""));
    if (!rows) {
        LogStoredRecordError("cannot be read; the inventory is unchanged");
        return;
    }
    data_ = std::move(*rows);
    // Without this copy the freshly loaded rows would look changed, and the next LateUpdate would
    // write them back.
    written_ = data_;
}

void DataBase::SaveDB() {
    engine::Debug::Log("SAVE");
    // Writes without comparing first, unlike SaveChangedInventory, and the store is saved before
    // SaveDB returns.
    WriteInventory();
    Prefs::Save();
}

void DataBase::WriteInventory() {
    Prefs::SetString(Const::DB, JSONHelper::ToJson(data_));
    written_ = data_;
}

void DataBase::SaveChangedInventory() {
    // LateUpdate comes through here too, so the usual frame without a change ends at this
    // comparison and serializes nothing.
    if (data_ == written_) return;
    WriteInventory();
    // The record is already in Prefs at this point; only saving the store is handed on, where
    // SaveDB calls Prefs::Save itself.
    QLM::NextFrameCall::SavePrefs();
}

// ---- what the laboratory brews next ----

void DataBase::SetTypeOfCooking(TypeOfCookingPotion type) {
    WriteStoredEnum(Const::TYPE_COOK_POTION, type);
    Prefs::Save();
}

TypeOfCookingPotion DataBase::GetTypeOfCookingPotion() const {
    return ReadStoredEnum<TypeOfCookingPotion>(Const::TYPE_COOK_POTION);
}

// Both values are written before the single save, so the accessory and its colour are stored as a
// pair.
void DataBase::SetColorAndFormAccessory(game::Name accessory, PotionColor color) {
    WriteStoredEnum(Const::ACCESSORY_COOK_POTION, accessory);
    WriteStoredEnum(Const::COLOR_COOK_POTION, color);
    Prefs::Save();
}

void DataBase::GetFormAccessoryAndColor(engine::Color& color, game::Name& accessory) const {
    accessory = ReadStoredEnum<game::Name>(Const::ACCESSORY_COOK_POTION);
    color = GetAccessoryColor();
}

engine::Color DataBase::GetAccessoryColor() const {
    return Const::ColorDictionary[ReadStoredEnum<PotionColor>(Const::COLOR_COOK_POTION)];
}

void DataBase::SetNeedBuyIngridient(game::Name name) {
    engine::Debug::Log("SetNeedBuyIngridient " + engine::EnumName(name));
    WriteStoredEnum(Const::NEED_BUY_INGRIDIENT, name);
    Prefs::Save();
}

game::Name DataBase::GetNeedBuyIngridient() const {
    return ReadStoredEnum<game::Name>(Const::NEED_BUY_INGRIDIENT, kDefaultNeedBuyIngridient);
}

void DataBase::LoadDragonData() {
    if (!Prefs::HasKey(kUseDragonKey))
        Prefs::SetInt(kUseDragonKey, 1);
    else
        useDragon_ = Prefs::GetInt(kUseDragonKey);
}

void DataBase::SetDragonParam(int value) { Prefs::SetInt(kUseDragonKey, value); }

int DataBase::GetDragonParam() const { return Prefs::GetInt(kUseDragonKey, 0); }

// ---- inventory ----

DataBaseValue* DataBase::GetValueByName(game::Name name) {
    // The pointer leads into data_. Stock operations never add or remove rows, so it holds across
    // them; LoadDB is what replaces the whole vector.
    auto it =
        std::find_if(data_.begin(), data_.end(), [name](const DataBaseValue& row) { return row.GetName() == name; });
    return it == data_.end() ? nullptr : &*it;
}

// An item without a row counts as out of stock, so callers need no separate null check.
int DataBase::StockOf(game::Name name) const {
    for (const DataBaseValue& row : data_)
        if (row.GetName() == name) return row.GetAmount();
    return 0;
}

void DataBase::Replenish(game::Name name, int value) {
    // A refused change leaves data_ as it was: with a stock of 2, a value of -3 keeps 2, and this
    // call gives SaveChangedInventory nothing new to write.
    if (DataBaseValue* row = GetValueByName(name)) row->Replenish(value);
    SaveChangedInventory();
}

// Sets the flag of one inventory row; the static overload taking a StatusGame sets the game's
// status instead.
void DataBase::SetStatus(game::Name name, bool status) {
    if (DataBaseValue* row = GetValueByName(name)) row->ChangeStatus(status);
    SaveChangedInventory();
}

bool DataBase::CheckAllIngridientForPotion(game::Name potion) const {
    if (potion == game::Name::None) return false;
    const Recipe* recipe = FindRecipe(potion);
    // A potion without a recipe demands nothing and passes, whereas None was already refused
    // above.
    if (!recipe) return true;
    // The stock of all common ingredients is pooled, so a recipe asking for 3 is met by three of
    // one kind. The 64-bit sum leaves room for large stocks.
    long long common = 0;
    for (const Ingridient& i : tables::allIngridient)
        if (IsCommon(i)) common += StockOf(i.GetName());
    if (common < recipe->GetRandoms()) return false;
    if (recipe->GetMain() == game::Name::None) return true;
    return StockOf(recipe->GetMain()) != 0;
}

std::vector<game::Name> DataBase::GetRandomIngridients(int amount) const {
    std::vector<game::Name> common = GetIngredientsOfType(TypeOfIngridient::RANDOM);
    // There are only so many distinct ones; asking for more gets them all instead of never ending.
    const int wanted = std::min<int>(amount, static_cast<int>(common.size()));
    std::vector<game::Name> drawn;
    // A repeated pick is dropped and drawn again. This ends only because each common ingredient is
    // listed once in the table; a duplicate would raise the limit above the number of distinct
    // names. An amount of 0 or less skips the loop and returns an empty list.
    while (static_cast<int>(drawn.size()) < wanted) {
        game::Name pick = common[engine::Random::Range(0, static_cast<int>(common.size()))];
        if (std::find(drawn.begin(), drawn.end(), pick) == drawn.end()) drawn.push_back(pick);
    }
    return drawn;
}

void DataBase::SetRandomElements() {
    for (game::Name name : GetIngredientsOfType(TypeOfIngridient::RANDOM))
        if (DataBaseValue* row = GetValueByName(name)) row->Replenish(1);
    SaveChangedInventory();
}

void DataBase::SetRandomElements(int count) {
    std::vector<game::Name> common = GetIngredientsOfType(TypeOfIngridient::RANDOM);
    if (count > static_cast<int>(common.size()) || count < 0) return;
    // A uniformly random order: every ingredient gets its own random sort key.
    std::vector<std::pair<int, game::Name>> keyed;
    for (game::Name name : common) keyed.emplace_back(engine::Random::Range(0, INT_MAX), name);
    // Equal keys keep their table order, and the comparison looks at the key alone. Taking the
    // first `count` entries afterwards cannot pick an entry twice, so no redraw is needed.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 0; i < count; ++i)
        if (DataBaseValue* row = GetValueByName(keyed[i].second)) row->Replenish(1);
    SaveChangedInventory();
}

std::vector<game::Name> DataBase::GetIngredientsOfType(TypeOfIngridient type) const {
    std::vector<game::Name> names;
    for (const Ingridient& i : tables::allIngridient)
        if (i.GetTypeOfIngredient() == type) names.push_back(i.GetName());
    return names;
}

// ---- item tables ----

CategoryPotion DataBase::GetCategoryByPotion(game::Name name) const {
    // The category lists are searched first; only an item in none of them is tried as a beauty
    // variant.
    for (const auto& [category, potions] : tables::categories)
        if (std::find(potions.begin(), potions.end(), name) != potions.end()) return category;
    if (GetBeautyCategoryByPotion(name) != game::Name::None) return CategoryPotion::PotionsOfBeauty;
    // The exception text is fixed, so this log line is the only place that names the item.
    engine::Debug::LogError("Category for " + engine::EnumName(name) + " don't find");
    throw GameDataException("Category don't find for");
}

// Searches the variants, not the keys: a beauty potion's own name gives None unless it is also
// listed as a variant.
game::Name DataBase::GetBeautyCategoryByPotion(game::Name name) const {
    for (const auto& [potion, variants] : tables::potionOfBeautyDictionary)
        if (std::find(variants.begin(), variants.end(), name) != variants.end()) return potion;
    return game::Name::None;
}

game::Name DataBase::GetBottleNameByPotionName(game::Name name) const {
    game::Name bottle = GetBeautyCategoryByPotion(name);
    return bottle != game::Name::None ? bottle : name;
}

// Null means no recipe or a call before InitRecipes. CheckAllIngridientForPotion takes it as
// nothing required, GetRecipeByPotionName as an error.
const Recipe* DataBase::FindRecipe(game::Name name) const {
    return recipesReady_ ? tables::recipes.Find(name) : nullptr;
}

Recipe DataBase::GetRecipeByPotionName(game::Name name) const {
    if (const Recipe* recipe = FindRecipe(name)) return *recipe;
    throw RecipeNotFoundException(name);
}

// Ask this before GetAccessoryByBeautyCategory when the item may not be a beauty potion, since
// that lookup throws on a missing key.
bool DataBase::CheckBeautyCategory(game::Name category) const {
    return tables::potionOfBeautyDictionary.ContainsKey(category);
}

std::span<const game::Name> DataBase::GetAccessoryByBeautyCategory(game::Name category) const {
    return tables::potionOfBeautyDictionary[category];
}

std::span<const game::Name> DataBase::GetPotionsByCategory(CategoryPotion category) const {
    return tables::categories[category];
}

// ---- pictures ----

ItemSprite* DataBase::GetSpriteByEnum(game::Name name) const { return spriteData_.GetSprite(name); }

game::Name DataBase::GetNameBySprite(const ItemSprite* sprite) { return spriteData_.GetNameBySprite(sprite); }

std::vector<ItemSprite*> DataBase::GetSpriteFromAtlas(Const::Path path) const { return spriteData_.LoadAtlas(path); }

// ---- engine callbacks ----

// Rows changed directly (GetValueByName(...)->Replenish) reach storage by the end of their frame.
void DataBase::LateUpdate() { SaveChangedInventory(); }

void DataBase::OnApplicationPause(bool paused) {
    // The system may end a paused application without another callback, so this saves directly
    // instead of waiting for a next frame. Resuming needs no work.
    if (paused) SaveDB();
}

void DataBase::OnDestroy() {
    SaveDB();
    // Only the registered object clears the reference, so destroying another DataBase component
    // leaves the current one reachable. Once cleared, the next GetInstance builds and loads a new
    // object.
    if (instance_.Get() == this) instance_.Reset();
}

}  // namespace game
