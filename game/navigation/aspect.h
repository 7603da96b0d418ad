#pragma once
// Screen shape classes: the aspect (width / height) × 100, cut towards zero.
#include <string>

namespace game {

enum class AspectClass { FourByThree, SixteenByNine, Wide, Unchanged };

int AspectValue(float aspect);
// 130–140 four by three, 171–179 sixteen by nine, 181 and above wide, anything else unchanged.
AspectClass ClassifyAspect(float aspect);
// "Aspect " and the aspect as the log shows it.
std::string AspectMessage(float aspect);

}  // namespace game
