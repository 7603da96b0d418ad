// The scene offers of the switcher: the list, its walk, and the previous and suspended scenes.
#include <algorithm>
#include <optional>
#include <typeinfo>

#include "engine/core/exception.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/services/utils.h"

namespace QLM {

namespace {

constexpr size_t kInitialCapacity = 4;

// What is remembered of a marked offer class: `type` rejects a second marking, `qualified_name`
// serves CreateByName, and `factory` builds the instance.
struct MarkedClass {
    std::type_index type;
    InitializeSceneOfferAttribute::Factory factory;
    std::string qualified_name;
};

// An unset `offers_list` means not built yet and makes List() build it; a built list may well be
// empty and is then left alone. `marked` outlives ResetOffers, so the offers can be created anew.
struct State {
    std::optional<std::vector<SceneLoaderBase::OfferPtr>> offers_list;
    std::string previous_scene = SceneLoaderBase::none_scene;
    std::string suspended_scene;
    std::vector<MarkedClass> marked;
};

State& S() {
    static State state;
    return state;
}

std::string OfferTypeName(const ISceneOffer& offer) { return engine::ShortTypeName(typeid(offer)); }

// Builds the list on first access. InitializeSceneOffers sets the optional before it runs a
// factory, so a factory that reaches back here gets the partly filled list instead of starting a
// second build.
std::vector<SceneLoaderBase::OfferPtr>& List() {
    if (!S().offers_list) SceneLoaderBase::InitializeSceneOffers();
    return *S().offers_list;
}

// Stable, so offers of equal priority keep their order in the list. As the walk goes from the
// back, the one added later is asked first.
void Sort(std::vector<SceneLoaderBase::OfferPtr>& list) {
    std::stable_sort(list.begin(), list.end(), &SceneLoaderBase::SortByPriority);
}

void LogRemoved(ISceneOffer& offer) {
    SceneLoaderBase::LogMessage("Remove Scene Offer: " + OfferTypeName(offer) + ":" + offer.OfferScene());
}

}  // namespace

// ---- marked offer classes ----

void InitializeSceneOfferAttribute::Add(std::type_index type, Factory factory, const std::string& qualified_name) {
    auto& marked = S().marked;
    // The first marking of a type wins; a repeat changes neither its factory nor its name.
    for (const MarkedClass& m : marked)
        if (m.type == type) return;
    marked.push_back({type, std::move(factory), qualified_name});
}

std::shared_ptr<ISceneOffer> InitializeSceneOfferAttribute::CreateByName(const std::string& qualified_name) {
    if (qualified_name.empty()) return nullptr;
    for (const MarkedClass& m : S().marked)
        if (m.qualified_name == qualified_name) return m.factory();
    return nullptr;
}

// Returns copies, so a factory that marks another class while the list is being built does not
// disturb the loop over them.
std::vector<InitializeSceneOfferAttribute::Factory> InitializeSceneOfferAttribute::Marked() {
    std::vector<Factory> out;
    for (const auto& m : S().marked) out.push_back(m.factory);
    return out;
}

// ---- the list ----

void SceneLoaderBase::InitializeSceneOffers() {
    auto& s = S();
    // Starts from an empty list even when one exists, so offers added by AddOffer are dropped by a
    // second call.
    s.offers_list.emplace();
    s.offers_list->reserve(kInitialCapacity);
    const std::string prefix = std::string(logTag) + "create offer";
    for (const auto& factory : InitializeSceneOfferAttribute::Marked()) {
        // Each factory has its own guarded call: one that throws costs only its own offer. IsEmpty
        // is asked here, before listing, and may have effects of its own, as in
        // SleeplessSceneBaseOffer, where it can set the sleep timeout.
        Utils::TryCall(prefix, [&] {
            OfferPtr offer = factory();
            if (offer && !offer->IsEmpty()) s.offers_list->push_back(std::move(offer));
        });
    }
    if (!s.offers_list->empty()) Sort(*s.offers_list);
    LogMessage("Initialize Scene Offers count: " + std::to_string(s.offers_list->size()));
}

const std::vector<SceneLoaderBase::OfferPtr>& SceneLoaderBase::Offers() { return List(); }

// Forgets the offers and both scene names but not the marked classes. The next access through
// List() creates fresh instances, so state held inside the old offers, such as the last show time,
// is not carried over.
void SceneLoaderBase::ResetOffers() {
    auto& s = S();
    s.offers_list.reset();
    s.previous_scene = none_scene;
    s.suspended_scene.clear();
}

// Ascending, with the strict comparison that stable_sort requires. Priorities 80, 10 and 50 are
// stored as 10, 50, 80, and the walk from the back asks 80 first.
bool SceneLoaderBase::SortByPriority(const OfferPtr& x, const OfferPtr& y) { return x->priority() < y->priority(); }

void SceneLoaderBase::AddOffer(const OfferPtr& offer) {
    if (!offer || offer->IsEmpty()) return;
    auto& list = List();
    // Duplicates are recognised by pointer, so two separate instances of one class can both be
    // listed.
    if (std::find(list.begin(), list.end(), offer) != list.end()) return;
    list.push_back(offer);
    Sort(list);
    LogMessage("Add Scene Offer: " + OfferTypeName(*offer) + ":" + offer->OfferScene());
}

void SceneLoaderBase::RemoveOffer(ISceneOffer* offer) {
    auto& s = S();
    // With no list built there is nothing to remove, and using List() here would create all the
    // offers just for that.
    if (!offer || !s.offers_list) return;
    auto& list = *s.offers_list;
    auto it = std::find_if(list.begin(), list.end(), [&](const OfferPtr& o) { return o.get() == offer; });
    // Logged before the erase, since the list may hold the last reference to the offer.
    LogRemoved(*offer);
    if (it != list.end()) list.erase(it);
}

void SceneLoaderBase::RemoveOffersWhere(bool (*match)(const ISceneOffer*)) {
    auto& list = List();
    // Runs backwards because an erase shifts only the entries behind `i`, which have been checked
    // already.
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        OfferPtr offer = list[static_cast<size_t>(i)];
        if (!match(offer.get())) continue;
        LogRemoved(*offer);
        list.erase(list.begin() + i);
    }
}

void SceneLoaderBase::LogOffer(ISceneOffer& offer, const std::string& message) {
    if (!IsDebug()) return;
    LogMessage(message + OfferTypeName(offer) + ":" + offer.OfferScene());
}

// ---- the walk ----

OfferReply SceneLoaderBase::CheckAllOffers(const std::string& current_scene, const std::string& target) {
    // A copy: a redirect changes the running transition's target, which the caller may have passed.
    const std::string target_scene = target;
    auto& s = S();
    auto& list = List();
    if (list.empty()) {
        LogMessage("Check Scene Offers skipped, offers not found");
    } else {
        LogMessage("Check Scene Offers found: " + std::to_string(list.size()));
        const std::string prefix = std::string(logTag) + "offer";
        // From the highest priority down; offers may add or remove offers while they decide.
        for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
            // An offer may have shortened the list during its own call. If five offers are listed
            // and the one at 4 removes three, indices 3 and 2 are skipped and the walk goes on at
            // 1.
            if (i >= static_cast<int>(list.size())) continue;
            // An own copy of the pointer keeps the offer alive when it is erased below or removes
            // itself inside TryShow.
            OfferPtr offer = list[static_cast<size_t>(i)];
            if (!offer->IsValid()) {
                LogOffer(*offer, "Check Scene Offers removed invalid: ");
                list.erase(list.begin() + i);
                continue;
            }
            // Stays Skipped when TryShow throws, so the walk moves on to the next offer.
            OfferReply reply = OfferReply::Skipped;
            Utils::TryCall(prefix, [&] { reply = offer->TryShow(current_scene, target_scene); });
            if (reply == OfferReply::ShownNoAds) {
                LogOffer(*offer, "Scene Offer redirect to " + GetTargetSceneName() + ": ");
                // By now the offer has changed the running target, so the scene first asked for is
                // kept from the copy. Going from Map to MainMenu with a redirect to RateMeScene
                // leaves MainMenu suspended.
                s.suspended_scene = target_scene;
                TrySetPreviousSceneName(current_scene);
                return reply;
            }
            if (reply == OfferReply::ShowWithAds) {
                // An ad does not replace the target, so no scene is left waiting behind it.
                s.suspended_scene.clear();
                LogOffer(*offer, "Scene Offer Shown with Ads: ");
                TrySetPreviousSceneName(current_scene);
                return reply;
            }
        }
    }
    // Reached with an empty list as well. Nothing was redirected, so a scene suspended by an
    // earlier transition is forgotten.
    s.suspended_scene.clear();
    TrySetPreviousSceneName(current_scene);
    LogMessage("All Offers are checked and skipped");
    return OfferReply::Skipped;
}

// A scene that belongs to an offer is not recorded as the previous one. If RateMeScene is an
// offer's own scene, leaving Map for it stores Map, and leaving RateMeScene afterwards returns
// false and keeps Map. Offers without an own scene return an empty name and are passed over.
bool SceneLoaderBase::TrySetPreviousSceneName(const std::string& scene) {
    for (const OfferPtr& offer : List()) {
        std::string own = offer->OfferScene();
        if (!own.empty() && own == scene) return false;
    }
    S().previous_scene = scene;
    return true;
}

std::string SceneLoaderBase::GetPreviousSceneName() { return S().previous_scene; }

std::string SceneLoaderBase::GetSuspendedSceneName() { return S().suspended_scene; }

}  // namespace QLM
