/*
 * Reports its hook by name, then starts the localization manager, giving it ownership of a new
 * resources object.
 */
#include "localization/init_localization.h"

#include <memory>

#include "framework/services/awake_static.h"
#include "localization/localization_manager.h"
#include "localization/localization_resources.h"

namespace QLM {

void InitLocalization::Init() {
    AwakeStatic::Done(kHookName);
    LocalizationManager::Initialize(std::make_unique<LocalizationResources>(), Language::None);
}

}  // namespace QLM
