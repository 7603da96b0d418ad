#include "framework/store/application_info.h"

namespace QLM {

std::optional<ApplicationInfo> ApplicationInfo::GetCurrent() { return std::nullopt; }

}  // namespace QLM
