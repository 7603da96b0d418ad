#pragma once
// Base of the resources a scene needs ready before it opens (a language's text table). It loads
// once: on its own (LoadAsync) or inside the next transition's preload, and it is also a scene
// offer of priority 40 that queues itself for the transitions into the scenes that need it.
//
// Made with std::make_shared: it hands itself to the switcher's queue and offer list.
//
// A load whose routine ends by an exception has failed: the object counts as done (so nothing
// waits for it any more), isFailed() is true and OnLoadFailed tells the subclass once.
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "framework/scenes/i_loadable.h"
#include "framework/scenes/i_scene_offer.h"

namespace QLM {

class LoadableObject : public ILoadable, public ISceneOffer, public std::enable_shared_from_this<LoadableObject> {
public:
    static constexpr std::uint8_t modeNotLoad = 0;
    static constexpr std::uint8_t modeLoadAsync = 1;         // loading on its own
    static constexpr std::uint8_t modeLoadForNextScene = 2;  // loading inside a transition
    static constexpr int kPriority = 40;

    explicit LoadableObject(std::string identifier);

    // ---- ILoadable ----
    std::string identifier() const override { return identifier_; }
    bool isDone() const override { return isDone_; }
    // Empty when the size is not given; else "loaded/total unit" (BytesToString).
    std::string GetProgressBytesString() override;
    // Inside a transition: the loader when not started yet, else a wait until it is done.
    std::shared_ptr<engine::Enumerator> GetEnumerator() override;
    void Dispose() override { isDone_ = true; }
    bool isFailed() const { return failed_; }

    // ---- the offer side ----
    bool IsEmpty() override { return false; }
    // Not done and needed by some scenes.
    bool IsValid() override;
    int priority() const override { return kPriority; }
    // Queues itself when the scene changes to one that needs it; always Skipped.
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    std::optional<std::set<std::string>> ScenesList() override { return dependent_scenes; }
    std::string OfferScene() override { return {}; }

    // ---- requests; each returns the object itself ----
    LoadableObject& LoadForNextScene();
    LoadableObject& Preload() { return LoadForNextScene(); }
    LoadableObject& SetNecessaryAll() { return LoadForNextScene(); }
    LoadableObject& LoadAsync();
    // On the start scene only queued for the first transition; elsewhere loading at once as well.
    LoadableObject& LoadOnZeroScene();
    // An empty set means every scene.
    LoadableObject& SetNecessaryFor(const std::set<std::string>& scenes);
    LoadableObject& ClearNecessaryAll();

    // "1.5/2 Mb": both sizes in the unit of the total (b, Kb, Mb, Gb), rounded to two decimals.
    static std::string BytesToString(std::int64_t current, std::int64_t total);
    // The identifier is a well-formed absolute https address.
    bool IsValidURL() const;

    // A routine given at construction, with a progress that cycles every 3.33 s of game time.
    class LoadableEnumerator;
    // Waits while a loadable is not done and its loader still runs.
    class WaitUntilDone;

protected:
    // The subclass's own loading routine.
    virtual std::shared_ptr<engine::Enumerator> GetInstruction() = 0;
    virtual void OnLoadFailed(const std::exception& /*error*/) {}

    std::string identifier_;
    bool isDone_ = false;
    std::uint8_t loadMode = modeNotLoad;
    bool loadPrepared = false;
    // The scenes that need it; empty means every scene, none that it is no offer.
    std::optional<std::set<std::string>> dependent_scenes;
    std::int64_t content_length = 0;  // bytes; 0 when not given

private:
    engine::Routine DefaultLoader(std::shared_ptr<LoadableObject> self);
    void Fail(const std::exception& error);

    bool failed_ = false;
    bool loader_running_ = false;
};

class LoadableObject::LoadableEnumerator : public LoadableObject {
public:
    LoadableEnumerator(std::string identifier, std::shared_ptr<engine::Enumerator> instruction);
    float progress() const override;

protected:
    std::shared_ptr<engine::Enumerator> GetInstruction() override { return instruction; }
    std::shared_ptr<engine::Enumerator> instruction;
};

class LoadableObject::WaitUntilDone : public engine::Enumerator {
public:
    explicit WaitUntilDone(std::shared_ptr<LoadableObject> loadable) : loadable(std::move(loadable)) {}
    bool MoveNext() override { return !loadable->isDone() && loadable->loader_running_; }
    std::shared_ptr<LoadableObject> loadable;
};

}  // namespace QLM
