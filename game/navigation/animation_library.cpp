/*
 * Finds the playing clip by testing each of the controller's clip names against the current state,
 * which works just for states named like their clip.
 */
#include "game/navigation/animation_library.h"

#include "engine/anim/animator.h"
#include "engine/core/debug.h"
#include "engine/core/exception.h"

namespace game {

std::string AnimationLibrary::GetCurrentAnimatorState(const engine::Animator* animator) {
    const engine::AnimatorController* controller = animator ? animator->RuntimeAnimatorController() : nullptr;
    engine::Debug::Log(" Runtime animator " + (controller ? controller->Name() : std::string()));
    // A null animator or one without a controller skips the search and ends in the same exception
    // as a failed match.
    if (controller) {
        const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
        for (const engine::AnimationClip* clip : controller->AnimationClips())
            if (clip && state.IsName(clip->Name())) return clip->Name();
    }
    throw engine::Exception("GetCurrentState error");
}

}  // namespace game
