/*
 * Hands out tutorial hands from one static pool and makes a new one from the template when none is
 * free. Init has to run first, as it loads the template and reads the clip lengths that gestures
 * use for timing. Tutorials are listed by weak pointer, so registering one does not keep it alive.
 */
#include "game/laboratory/tutorial/finger_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/debug.h"
#include "engine/data/instantiate.h"
#include "engine/data/resources.h"
#include "game/laboratory/tutorial/finger_tutorial.h"
#include "game/laboratory/tutorial/finger_utils.h"

namespace game {

using QLM_Tutorials::Finger;
using QLM_Tutorials::FingerUtils;

void FingerManager::Init() {
    fingerPrefab = engine::Resources::Load<engine::GameObject>(kFingerPrefab);
    // Hands of an earlier scene are not cleared here; GetAvaliableFinger drops them as it meets
    // them.
    allTutorials.clear();
    engine::GameObject* prefab = fingerPrefab.Get();
    if (!prefab) {
        engine::Debug::LogError(std::string("FingerManager: no hand template \"") + kFingerPrefab + "\"; no hints");
        FingerUtils::ResetLengths();
        return;
    }
    const auto* skeleton = prefab->GetComponentInChildren<engine::SkeletonAnimation>(true);
    FingerUtils::Init(skeleton ? skeleton->SkeletonDataAsset() : nullptr);
}

Finger* FingerManager::GetAvaliableFinger() {
    for (auto it = fingerList.begin(); it != fingerList.end();) {
        Finger* hand = it->Get();
        if (!hand) {
            // erase returns the following element, so the iterator must not be advanced again in
            // this pass.
            it = fingerList.erase(it);
            continue;
        }
        if (hand->isAvaliable()) {
            hand->Ocupy();
            return hand;
        }
        ++it;
    }
    return CreateNewFinger();
}

Finger* FingerManager::CreateNewFinger() {
    engine::GameObject* prefab = fingerPrefab.Get();
    if (!prefab) return nullptr;
    engine::GameObject* copy = engine::Instantiate(prefab);
    Finger* hand = copy ? copy->GetComponent<Finger>() : nullptr;
    if (!hand) {
        engine::Debug::LogError(std::string("FingerManager: the hand template \"") + kFingerPrefab +
                                "\" has no Finger");
        // The copy already exists at this point, so it is destroyed rather than left behind
        // unused.
        if (copy) engine::Object::Destroy(copy);
        return nullptr;
    }
    fingerList.emplace_back(hand);
    // Release hides the new hand but also marks it free, so Ocupy has to follow before the hand is
    // given to the caller.
    hand->Release();
    hand->Ocupy();
    return hand;
}

void FingerManager::Add(const std::shared_ptr<QLM_Tutorials::FingerTutorial>& tutorial) {
    allTutorials.push_back(tutorial);
}

void FingerManager::KillAll() {
    for (const auto& entry : allTutorials)
        if (auto tutorial = entry.lock()) tutorial->Stop();
    allTutorials.clear();
}

}  // namespace game
