#pragma once
// A page of the 3-D page-turning book of the earlier book design: it takes taps only while the
// book rests on the page it is set to.
#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "engine/render/page_turning_book.h"
#include "engine/ui/event_interfaces.h"
#include "framework/scenes/scenes.h"

namespace game {

class BooksPage : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    void Reflect(engine::FieldVisitor& f) override;
    void Update() override;
    void OnPointerClick(engine::PointerEventData&) override {}

    // Read by nothing.
    QLM::Scenes targetScene = QLM::Scenes::None;
    int audioIndex = 0;
    engine::Ref<engine::PageTurningBook> mgBuilder;
};

}  // namespace game
