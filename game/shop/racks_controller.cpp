/*
 * Builds rack items in code and handles two separate kinds of input. Pressing a sub-item puts a
 * sprite object with its picture at the pointer, releasing it destroys that object, and
 * DisableItem uses the picture's name to find the mark to show. Apart from that, ClickButton
 * records a held direction, which Update turns into movement of the content. The sprite name is
 * the key that ties marks, used items and the created object together.
 */
#include "game/shop/racks_controller.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {

namespace {

constexpr engine::Vector3 kItemScale{1.05f, 0.15f, 0};
constexpr engine::Vector3 kSubItemScale{0.55f, 3.9f, 0};
constexpr engine::Vector3 kIngridientScale{0.55f, 0.55f, 0};
constexpr const char* kIngridientLayer = "NearLayer";
constexpr int kIngridientOrder = 100;

engine::GameObject* NewUiObject(const std::string& name) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name);
    go->GetTransform()->SetPosition(engine::Vector3::Zero);
    return go;
}

// Accepts an unassigned button, so a scene that wires only one of the pair still works.
void SetActive(const engine::Ref<engine::Button>& button, bool active) {
    if (engine::Button* b = button.Get()) b->GetGameObject()->SetActive(active);
}

}  // namespace

void RacksController::Reflect(engine::FieldVisitor& f) {
    f("_mainSubCatergory", _mainSubCatergory);
    f("_contentSubCategory", _contentSubCategory);
    f("_backGround", _backGround);
    f("_choiceMark", _choiceMark);
    f("startPositionCategory", startPositionCategory);
    f("startPositionSubCategory", startPositionSubCategory);
    f("startPositionPotion", startPositionPotion);
    f("moveDelta", moveDelta);
    f("btnSubCategoryUp", btnSubCategoryUp);
    f("btnSubCategoryDown", btnSubCategoryDown);
    f("btnPotionUp", btnPotionUp);
    f("btnPotionDown", btnPotionDown);
    f("isSubCategoryOpen", isSubCategoryOpen);
    f("isPotionOpen", isPotionOpen);
    f.Method("DisableItem", &RacksController::DisableItem);
    f.Method("VisibleSubCategoryBtn", &RacksController::VisibleSubCategoryBtn);
}

// Marks filed before this runs are forgotten, though their objects stay in the scene, so
// InitSubCategory belongs after Start.
void RacksController::Start() {
    _alreadyUsed.clear();
    _subItems.clear();
}

// A null item, a missing Image and a missing sprite all give the empty string, which InitMark
// reads as having no key.
std::string RacksController::SpriteNameOf(engine::GameObject* subItem) {
    auto* image = subItem ? subItem->GetComponent<engine::Image>() : nullptr;
    engine::Sprite* sprite = image ? image->GetSprite() : nullptr;
    return sprite ? sprite->Name() : std::string();
}

void RacksController::InitSubCategory(CategoryPotion) {
    engine::GameObject* content = _contentSubCategory.Get();
    if (!content) return;
    for (size_t pass = 0; pass < GetGameObject()->Name().size(); ++pass) {
        engine::GameObject* item = NewUiObject("Item");
        item->AddComponent<engine::Image>()->SetSprite(_backGround.Get());
        item->GetTransform()->SetParent(content->GetTransform(), true);
        // Set after parenting, so the value is the final one relative to the content, whatever the
        // change of parent did to the scale.
        item->GetTransform()->SetLocalScale(kItemScale);

        engine::GameObject* subItem = NewUiObject("SubItem");
        subItem->AddComponent<engine::Image>();
        subItem->AddComponent<engine::Button>();
        subItem->GetTransform()->SetLocalScale(kSubItemScale);
        const engine::Vector3 at = item->GetTransform()->Position();
        // The offset is taken from the item's position after it has joined the content, so that
        // step must come first. An item at (100, 20) puts its sub-item at (98, 130), with z forced
        // to 0.
        subItem->GetTransform()->SetPosition({at.x - 2, at.y + 110, 0});
        subItem->GetTransform()->SetParent(item->GetTransform(), true);

        InitMark(subItem);
        InitSubItemHandlers(subItem);
    }
}

void RacksController::InitMark(engine::GameObject* subItem) {
    engine::GameObject* mark = NewUiObject("Mark");
    mark->AddComponent<engine::Image>()->SetSprite(_choiceMark.Get());
    // Marks start hidden; DisableItem is what shows them.
    mark->SetActive(false);
    mark->GetTransform()->SetParent(subItem->GetTransform(), true);
    // A sub-item without a picture has no key to file its mark under; a repeated key keeps the first.
    const std::string key = SpriteNameOf(subItem);
    if (!key.empty()) _subItems.emplace(key, mark);
}

void RacksController::InitSubItemHandlers(engine::GameObject* subItem) {
    auto* buttons = subItem->AddComponent<ButtonController>();
    auto* drags = subItem->AddComponent<DragController>();
    engine::Ref<engine::GameObject> item = subItem;
    // isDragable is read at each press, not when the handler is wired, so it can be switched on
    // later. It starts false, and until it is set a press creates nothing. The item is tested
    // again because the press may come long after the wiring.
    buttons->OnButtonDown.AddListener([this, item] {
        if (isDragable && item && !CheckIngridient(item.Get())) CreateIngridient(item.Get());
    });
    buttons->OnButtonUp.AddListener([this] {
        if (_createdObject) engine::Object::Destroy(_createdObject.Get());
    });
    drags->OnDragBegin.AddListener([] {});
    drags->OnDragEnd.AddListener([] { engine::Debug::Log("OnDragEnd"); });
}

// The new object takes its picture from the sub-item at the moment of the press. Storing it in
// _createdObject is what lets the release handler destroy it and DisableItem read its sprite.
void RacksController::CreateIngridient(engine::GameObject* subItem) {
    engine::Camera* camera = engine::Camera::Main();
    engine::Vector3 at;
    if (camera) {
        at = camera->ScreenToWorldPoint(engine::Input::MousePosition());
        // The converted point carries the camera's depth; zero puts the picture on the scene's z =
        // 0 plane. Without a main camera the position keeps its default value.
        at.z = 0;
    }
    engine::GameObject* created = engine::GameObject::Create("Ingridient(clone)");
    created->GetTransform()->SetPosition(at);
    created->GetTransform()->SetLocalScale(kIngridientScale);
    auto* renderer = created->AddComponent<engine::SpriteRenderer>();
    auto* image = subItem->GetComponent<engine::Image>();
    renderer->SetSprite(image ? image->GetSprite() : nullptr);
    renderer->SetSortingLayerName(kIngridientLayer);
    renderer->SetSortingOrder(kIngridientOrder);
    _createdObject = created;
}

// Reads the sprite from the created object itself, so it has to run before the button-up handler
// destroys that object. An object without a sprite, or a picture with no filed mark, changes
// nothing.
void RacksController::DisableItem() {
    engine::GameObject* created = _createdObject.Get();
    auto* renderer = created ? created->GetComponent<engine::SpriteRenderer>() : nullptr;
    engine::Sprite* sprite = renderer ? renderer->GetSprite() : nullptr;
    if (!sprite) return;
    auto it = _subItems.find(sprite->Name());
    if (it != _subItems.end() && it->second) it->second->SetActive(true);
}

bool RacksController::CheckIngridient(engine::GameObject* subItem) const {
    const std::string name = SpriteNameOf(subItem);
    return std::find(_alreadyUsed.begin(), _alreadyUsed.end(), name) != _alreadyUsed.end();
}

void RacksController::VisibleSubCategoryBtn(bool isVisible) {
    SetActive(btnSubCategoryUp, isVisible);
    SetActive(btnSubCategoryDown, isVisible);
}

// Call with true when a scroll button goes down and with false when it is let go. The release also
// brings back both arrows, since Update hides the opposite one during the hold.
void RacksController::ClickButton(bool pressed, MovePosition position) {
    isPressedButton = pressed;
    movePosition = position;
    if (!pressed) VisibleSubCategoryBtn(true);
}

// Moves by moveDelta once per call while a button is held: with a moveDelta of (0, 5, 0), three
// updates upwards raise the content by 15. The potion directions and DONT_MOVE match neither
// branch and leave everything in place.
void RacksController::Update() {
    if (!isPressedButton || !_contentSubCategory) return;
    engine::Transform* content = _contentSubCategory->GetTransform();
    if (movePosition == MovePosition::MOVE_SUBCATEGORY_UP) {
        content->SetPosition(content->Position() + moveDelta);
        SetActive(btnSubCategoryDown, false);
    } else if (movePosition == MovePosition::MOVE_SUBCATEGORY_DOWN) {
        content->SetPosition(content->Position() - moveDelta);
        SetActive(btnSubCategoryUp, false);
    }
}

}  // namespace game
