#pragma once
// A development marker without behaviour; no shipped scene carries it.
#include "engine/core/behaviour.h"

namespace QLM {

class PCHelper : public engine::Behaviour {};

}  // namespace QLM
