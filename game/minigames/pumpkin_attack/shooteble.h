#pragma once
// What the shooting heroine's spark can strike: it switches the target's collider and sends the
// target back where it came from.
namespace game {

class IShooteble {
public:
    virtual ~IShooteble() = default;
    virtual void SetInteractible(bool interactible) = 0;
    virtual void MagicReached() = 0;
};

}  // namespace game
