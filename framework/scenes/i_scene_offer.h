#pragma once
// A hook every scene transition consults once the screen is dark, highest priority first; the
// first reply other than Skipped ends the walk.
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "engine/data/enum_info.h"

namespace QLM {

enum class OfferReply : std::uint8_t {
    Skipped = 0,     // go on with the next offer
    ShownNoAds = 1,  // the offer redirected the transition to its own scene
    ShowWithAds = 2, // a fullscreen ad is up; the transition waits until it closes
};

class ISceneOffer {
public:
    virtual ~ISceneOffer() = default;
    // Nothing to do in this build; an empty offer is never listed.
    virtual bool IsEmpty() = 0;
    // Still wanted; asked on every walk, an invalid offer leaves the list.
    virtual bool IsValid() = 0;
    virtual int priority() const = 0;
    virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
    // The scenes the offer cares about (meaning per offer); none when it has no list.
    virtual std::optional<std::set<std::string>> ScenesList() = 0;
    // The offer's own scene; empty when it has none.
    virtual std::string OfferScene() = 0;
};

}  // namespace QLM

template <>
struct engine::EnumInfo<QLM::OfferReply> {
    using R = QLM::OfferReply;
    static constexpr EnumEntry<R> entries[] = {{R::Skipped, "Skipped"}, {R::ShownNoAds, "ShownNoAds"}, {R::ShowWithAds, "ShowWithAds"}};
};
