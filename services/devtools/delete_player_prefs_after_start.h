#pragma once
// A development component: when its scene starts it deletes every persisted preference. No
// shipped scene carries it.
#include "engine/core/behaviour.h"

namespace QLM {

class DeletePlayerPrefsAfterStart : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace QLM
