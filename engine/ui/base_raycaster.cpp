/*
 * Keeps one shared list of enabled raycasters, in enabling order, and hands out a filtered copy of
 * it.
 */
#include "engine/ui/base_raycaster.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Ref<BaseRaycaster>>& List() {
    // Never freed, so a raycaster disabled during static destruction still finds a live list.
    static auto* list = new std::vector<Ref<BaseRaycaster>>();
    return *list;
}
}  // namespace

void BaseRaycaster::OnEnable() {
    // Dropping itself first keeps a repeated enable from listing it twice.
    std::erase_if(List(), [this](const Ref<BaseRaycaster>& r) { return !r || r.Get() == this; });
    List().emplace_back(this);
}

void BaseRaycaster::OnDisable() {
    std::erase_if(List(), [this](const Ref<BaseRaycaster>& r) { return !r || r.Get() == this; });
}

std::vector<BaseRaycaster*> BaseRaycaster::All() {
    std::vector<BaseRaycaster*> out;
    for (auto& r : List())
        if (BaseRaycaster* p = r.Get(); p && p->IsActiveAndEnabled()) out.push_back(p);
    return out;
}

}  // namespace engine
