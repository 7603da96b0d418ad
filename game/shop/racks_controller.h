#pragma once
// An unfinished rack of the earlier design: a scrolling row of sub-category items from which the
// child would drag ingredient pictures into the scene, with a mark on the items already used.
// Its operations are meant for scene buttons.
#include <map>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/vector.h"
#include "engine/data/enum_info.h"
#include "engine/data/reflect.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/scene_event.h"
#include "game/data/category_potion.h"

namespace game {

class RacksController : public engine::Behaviour {
public:
    enum class MovePosition {
        MOVE_POTION_DOWN = 0,
        MOVE_POTION_UP = 1,
        MOVE_SUBCATEGORY_DOWN = 2,
        MOVE_SUBCATEGORY_UP = 3,
        DONT_MOVE = 4,
    };

    // Raises OnButtonDown and OnButtonUp for the pointer on a sub-item.
    class ButtonController : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
    public:
        void OnPointerDown(engine::PointerEventData&) override { OnButtonDown.Invoke(); }
        void OnPointerUp(engine::PointerEventData&) override { OnButtonUp.Invoke(); }
        engine::SceneEvent<> OnButtonDown;
        engine::SceneEvent<> OnButtonUp;
    };

    // Raises OnDragBegin on every drag event and OnDragEnd when the drag ends.
    class DragController : public engine::Behaviour, public engine::IDragHandler, public engine::IEndDragHandler {
    public:
        void OnDrag(engine::PointerEventData&) override { OnDragBegin.Invoke(); }
        void OnEndDrag(engine::PointerEventData&) override { OnDragEnd.Invoke(); }
        engine::SceneEvent<> OnDragBegin;
        engine::SceneEvent<> OnDragEnd;
    };

    void Reflect(engine::FieldVisitor& f) override;
    void Start() override;
    void Update() override;

    // One item per character of this object's name; the category is not used.
    void InitSubCategory(CategoryPotion category);
    void InitMark(engine::GameObject* subItem);
    void InitSubItemHandlers(engine::GameObject* subItem);
    // Shows the mark of the item whose picture the dragged-out object shows; nothing without one.
    void DisableItem();
    bool CheckIngridient(engine::GameObject* subItem) const;
    void VisibleSubCategoryBtn(bool isVisible);
    void ClickButton(bool isPressedButton, MovePosition movePosition);

    bool isDragable = false;

    engine::Ref<engine::GameObject> _mainSubCatergory;
    engine::Ref<engine::GameObject> _contentSubCategory;
    engine::Ref<engine::Sprite> _backGround;
    engine::Ref<engine::Sprite> _choiceMark;
    engine::Vector3 startPositionCategory, startPositionSubCategory, startPositionPotion;
    engine::Vector3 moveDelta;
    engine::Ref<engine::Button> btnSubCategoryUp, btnSubCategoryDown, btnPotionUp, btnPotionDown;
    bool isSubCategoryOpen = false;
    bool isPotionOpen = false;

    engine::GameObject* CreatedObject() const { return _createdObject.Get(); }
    const std::map<std::string, engine::Ref<engine::GameObject>>& SubItems() const { return _subItems; }

private:
    static std::string SpriteNameOf(engine::GameObject* subItem);
    void CreateIngridient(engine::GameObject* subItem);

    std::vector<std::string> _alreadyUsed;
    std::map<std::string, engine::Ref<engine::GameObject>> _subItems;
    bool isPressedButton = false;
    engine::Ref<engine::GameObject> _createdObject;
    MovePosition movePosition = MovePosition::DONT_MOVE;
};

}  // namespace game

template <>
struct engine::EnumInfo<game::RacksController::MovePosition> {
    using M = game::RacksController::MovePosition;
    static constexpr engine::EnumEntry<M> entries[] = {
        {M::MOVE_POTION_DOWN, "MOVE_POTION_DOWN"},   {M::MOVE_POTION_UP, "MOVE_POTION_UP"},
        {M::MOVE_SUBCATEGORY_DOWN, "MOVE_SUBCATEGORY_DOWN"}, {M::MOVE_SUBCATEGORY_UP, "MOVE_SUBCATEGORY_UP"},
        {M::DONT_MOVE, "DONT_MOVE"},
    };
};
