#pragma once
// Game-side names of localization components that scenes refer to ("Linker.LanguageTextKey",
// "Linker.SlidingPanel"); they add nothing.
#include "localization/language_text_key.h"
#include "localization/sliding_panel.h"

namespace QLM::Linker {

class LanguageTextKey : public QLM::LanguageTextKey {};
class SlidingPanel : public QLM::SlidingPanel {};

}  // namespace QLM::Linker
