#pragma once
// An empty progress class of an earlier data design.

namespace game {

class PlayerProgress {
public:
    void Start() {}
    void Update() {}
};

}  // namespace game
