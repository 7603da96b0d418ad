/*
 * Connects the animation components and assets to the rest of the engine. A single registration
 * call gives the type registry the component names, gives Resources a loader for each JSON asset
 * kind, and hangs the per-frame updates on the frame loop. From then on control comes from
 * outside: Resources runs a loader when an asset of that type is requested, and the loop calls
 * each UpdateAll at its frame step.
 */
#include "engine/anim/anim_module.h"

#include <filesystem>

#include "engine/anim/animator.h"
#include "engine/anim/bone_follower.h"
#include "engine/anim/playable_director.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/timeline_asset.h"
#include "engine/core/debug.h"
#include "engine/core/loop.h"
#include "engine/core/type_registry.h"
#include "engine/data/resources.h"

namespace engine {

namespace {

// An asset kind stored as one JSON document "<path><extension>".
template <class T>
void RegisterJsonAsset(const std::string& extension, std::unique_ptr<T> (*build)(const Json&, const std::string&)) {
    // Both callbacks outlive this call, so they hold their own copies of the extension and the
    // builder.
    Resources::RegisterLoader(
        typeid(T),
        [extension, build](const std::string& path) -> std::unique_ptr<Object> {
            std::string file = Resources::FindFile(path, {extension});
            std::string text;
            // A file that is not found or cannot be read gives null without a log line; only a
            // broken document is reported.
            if (file.empty() || !Resources::ReadFile(file, text)) return nullptr;
            // The flags turn exceptions off and allow comments in the file; a syntax error comes
            // back as a discarded value, tested next.
            Json doc = Json::parse(text, nullptr, false, true);
            if (doc.is_discarded() || !doc.is_object()) {
                Debug::LogError("Resources: '" + path + extension + "' is not a readable document");
                return nullptr;
            }
            std::unique_ptr<T> asset = build(doc, path + extension);
            // The name is the last part of the path: "props/vat" becomes "vat". A builder may
            // return null, which is passed on.
            if (asset) asset->SetName(std::filesystem::path(path).filename().string());
            return asset;
        },
        [extension](const std::string& folder) { return Resources::ListFiles(folder, {extension}); });
}

}  // namespace

// Later calls do nothing, so the hooks are not added twice.
void RegisterAnimModule() {
    static bool done = false;
    if (done) return;
    done = true;

    TypeRegistry::Register<Animator>("Animator");
    TypeRegistry::Register<SkeletonAnimation>("SkeletonAnimation");
    TypeRegistry::Register<BoneFollower>("BoneFollower");
    TypeRegistry::Register<PlayableDirector>("PlayableDirector");
    TimelineTypes::RegisterTrack<TrackAsset>("Track");

    RegisterJsonAsset<AnimatorController>(".controller.json", &AnimatorController::FromJson);
    RegisterJsonAsset<SkeletonData>(".skeleton.json", &SkeletonData::FromJson);
    RegisterJsonAsset<TimelineAsset>(".timeline.json", &TimelineAsset::FromJson);

    Loop::AddHook(FrameStep::Sequences, "anim", [] { PlayableDirector::UpdateAll(); });
    Loop::AddHook(FrameStep::StateMachines, "anim", [] { Animator::UpdateAll(); });
    Loop::AddHook(FrameStep::Skeletons, "anim", [] { SkeletonAnimation::UpdateAll(); });
    Loop::AddHook(FrameStep::BoneFollowers, "anim", [] { BoneFollower::UpdateAll(); });
}

}  // namespace engine
