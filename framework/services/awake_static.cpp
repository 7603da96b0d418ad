/*
 * Decides whether a start-up hook goes on, throwing when it may not.
 */
#include "framework/services/awake_static.h"

namespace QLM {

void AwakeStatic::Done(const std::string& /*target*/) {
    if (!enabled_) throw SkipAwakeStatic();
}

}  // namespace QLM
