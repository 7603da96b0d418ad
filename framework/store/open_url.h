#pragma once
// A click opens `URL` through the system's open-address call; an empty `URL` stands for the
// "open_url_default" of "FrameworkConfig" (the maker's web site), read at the click so that no
// component made early fixes the configuration before the resource folder is known.
#include <string>

#include "framework/ui/pointer_click_base.h"

namespace QLM {

class OpenURL : public PointerClickBase {
public:
    void Reflect(engine::FieldVisitor& f) override;
    void Click(engine::PointerEventData& eventData) override;

    std::string URL;
};

}  // namespace QLM
