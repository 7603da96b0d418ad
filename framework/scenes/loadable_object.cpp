/*
 * Runs a resource's loading routine, started on its own or by a transition's preload, and formats
 * its byte progress. Requests put the object into the switcher's queue or offer list, and an offer
 * queues itself once a matching transition asks. When the preload then calls GetEnumerator, it
 * gets the loader itself or a wait for the load already begun. The flags isDone_, failed_,
 * loadPrepared and loader_running_ tie these paths together.
 */
#include "framework/scenes/loadable_object.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <regex>

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "framework/scenes/routine_stack.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/transition_handler.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/utils.h"

namespace QLM {

namespace {

constexpr const char* kUnits[] = {"b", "Kb", "Mb", "Gb"};
constexpr int kLastUnit = 3;  // sizes of 1024^4 bytes and more stay in Gb
constexpr float kCycleSpeed = 0.3f;

// The shortest text that reads back as the same number, with a point.
std::string Shortest(double value) {
    // The shortest round-trip form of a double takes at most 24 characters, so it fits.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Two decimals, ties to even.
double RoundTwoDecimals(double value) { return std::nearbyint(value * 100.0) / 100.0; }

}  // namespace

LoadableObject::LoadableObject(std::string identifier) : identifier_(std::move(identifier)) {}

// ---- loading ----

engine::Routine LoadableObject::DefaultLoader(std::shared_ptr<LoadableObject> self) {
    // Cleared also when the routine is stopped from outside and its frame goes away.
    struct Running {
        // The raw pointer stays valid because self belongs to the coroutine frame and is destroyed
        // after this local.
        LoadableObject* owner;
        ~Running() { owner->loader_running_ = false; }
    } running{this};
    // WaitUntilDone watches this flag, so a loader stopped halfway releases its waiters although
    // isDone_ is still false.
    loader_running_ = true;
    loadPrepared = true;
    isDone_ = false;
    std::shared_ptr<engine::Enumerator> instruction;
    // An exception thrown here comes before there is a RoutineStack to catch it, so it is passed
    // to Fail by hand.
    try {
        instruction = GetInstruction();
    } catch (const std::exception& e) {
        Fail(e);
        co_return;
    }
    if (instruction) {
        // The instruction and what it nests run here, so that their exception ends this load.
        // Built before the co_await: g++ 12 destroys a capturing lambda inside a co_await operand twice.
        std::shared_ptr<engine::Enumerator> guarded = std::make_shared<RoutineStack>(
            instruction, RoutineStack::OnError::EndAll, [self](const std::exception& e) { self->Fail(e); });
        co_await guarded;
    }
    // A subclass that clears loadPrepared during the load leaves the object not done, and a later
    // request can start the loader again.
    if (!failed_ && loadPrepared) isDone_ = true;
}

// The flags are set before OnLoadFailed, so the subclass sees the final state and an exception
// from its handler cannot leave anyone waiting.
void LoadableObject::Fail(const std::exception& error) {
    Utils::LogException(error, std::string(SceneLoaderBase::logTag) + "Loadable");
    failed_ = true;
    isDone_ = true;
    Utils::TryCall(std::string(SceneLoaderBase::logTag) + "Loadable", [&] { OnLoadFailed(error); });
}

std::shared_ptr<engine::Enumerator> LoadableObject::GetEnumerator() {
    loadMode = modeLoadForNextScene;
    // The loader receives an owning pointer, which keeps the object alive while the routine is
    // suspended. Once a load has begun, waiting for it avoids a second call to GetInstruction.
    if (!loadPrepared) return std::make_shared<engine::Routine>(DefaultLoader(shared_from_this()));
    return std::make_shared<WaitUntilDone>(shared_from_this());
}

LoadableObject& LoadableObject::LoadAsync() {
    // loadPrepared stays set after the start, so repeated calls do not launch a second loader.
    if (isDone_ || loadPrepared) return *this;
    loadMode = modeLoadAsync;
    CoroutineHandler::Start(DefaultLoader(shared_from_this()), false);
    return *this;
}

LoadableObject& LoadableObject::LoadForNextScene() {
    if (isDone_) {
        engine::Debug::LogError("LoadableObject already loaded, but you try call LoadForNextScene().");
        return *this;
    }
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

LoadableObject& LoadableObject::LoadOnZeroScene() {
    if (isDone_) {
        engine::Debug::LogError("LoadableObject already loaded, but you try call LoadOnZeroScene().");
        return *this;
    }
    // Once this load has begun, the preload gets a WaitUntilDone for it from GetEnumerator.
    if (!loadPrepared && SceneLoaderBase::GetCurrentSceneName() != SceneLoaderBase::zero_scene) LoadAsync();
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

// ---- scenes that need it ----

LoadableObject& LoadableObject::SetNecessaryFor(const std::set<std::string>& scenes) {
    if (isDone_) return *this;
    auto running = SceneLoaderBase::GetTransitionHandler();
    // A transition into a matching scene may already be past its offers, so the object joins the
    // queue directly and gives up its offer. Otherwise it is listed as an offer only if
    // dependent_scenes had no value; later calls just replace the set.
    if (running && (scenes.empty() || scenes.count(running->target_scene) > 0)) {
        SceneLoaderBase::AddLoadable(shared_from_this());
        if (dependent_scenes) SceneLoaderBase::RemoveOffer(this);
    } else if (!dependent_scenes) {
        SceneLoaderBase::AddOffer(shared_from_this());
    }
    dependent_scenes = scenes;
    return *this;
}

LoadableObject& LoadableObject::ClearNecessaryAll() {
    if (isDone_) return *this;
    SceneLoaderBase::RemoveOffer(this);
    SceneLoaderBase::RemoveLoadable(this);
    // Without a value IsValid is false and TryShow queues nothing. A load already running is not
    // stopped.
    dependent_scenes.reset();
    return *this;
}

bool LoadableObject::IsValid() { return !isDone_ && dependent_scenes.has_value(); }

OfferReply LoadableObject::TryShow(const std::string& current_scene, const std::string& target_scene) {
    // Reopening the current scene queues nothing. An empty set matches every target, a missing one
    // matches none.
    if (current_scene != target_scene && dependent_scenes &&
        (dependent_scenes->empty() || dependent_scenes->count(target_scene) > 0))
        SceneLoaderBase::AddLoadable(shared_from_this());
    return OfferReply::Skipped;
}

// ---- sizes and addresses ----

std::string LoadableObject::GetProgressBytesString() {
    if (content_length == 0) return {};
    const float loaded = progress() * static_cast<float>(content_length);
    return BytesToString(static_cast<std::int64_t>(loaded), content_length);
}

// The total alone picks the unit. For 1572864 of 2097152 the power is 2 and the unit 1048576,
// giving "1.5/2 Mb"; 1000 of the same total rounds to "0/2 Mb". A total of zero or less stays in
// bytes.
std::string LoadableObject::BytesToString(std::int64_t current, std::int64_t total) {
    int power = 0;
    if (total > 0) {
        // Rounded to single precision before the floor, so that exact powers of 1024 stay exact.
        const float log = static_cast<float>(std::log(static_cast<double>(total)) / std::log(1024.0));
        // Five times 1024^4 bytes would give power 4; clamped to 3, it reads as 5120 Gb.
        power = std::clamp(static_cast<int>(std::floor(log)), 0, kLastUnit);
    }
    const double unit = std::pow(1024.0, power);
    return Shortest(RoundTwoDecimals(static_cast<double>(current) / unit)) + "/" +
           Shortest(RoundTwoDecimals(static_cast<double>(total) / unit)) + " " + kUnits[power];
}

bool LoadableObject::IsValidURL() const {
    try {
        // Compiled on the first call, inside the try because the constructor can throw. An @ is
        // refused in the host part but allowed after the first slash, question mark or hash; white
        // space is refused throughout.
        static const std::regex kHttps(R"(^https://[^\s/?#@]+(:[0-9]+)?([/?#][^\s]*)?$)", std::regex::icase);
        return std::regex_match(identifier_, kHttps);
    } catch (...) {
        return false;
    }
}

// ---- LoadableEnumerator ----

LoadableObject::LoadableEnumerator::LoadableEnumerator(std::string identifier, std::shared_ptr<engine::Enumerator> instruction_)
    : LoadableObject(std::move(identifier)), instruction(std::move(instruction_)) {}

float LoadableObject::LoadableEnumerator::progress() const {
    float cycle = engine::Time::GetTime() * kCycleSpeed;
    return cycle - std::floor(cycle);
}

}  // namespace QLM
