/*
 * Fades a page's pictures in and out and passes button taps to a callback with the potion's name.
 * Awake switches the pictures off, Show brings them in and Hide takes them out. The pictures are
 * looked up among the children at each call, while the buttons come from the reflected _data rows.
 */
#include "game/shop/page.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "game/data/m_extension.h"

namespace game {

void Page::Reflect(engine::FieldVisitor& f) { f("_data", _data); }

std::vector<engine::Image*> Page::_items() const {
    std::vector<engine::Image*> items;
    engine::Transform* t = GetTransform();
    for (int i = 0; i < t->ChildCount(); ++i)
        if (auto* image = t->GetChild(i)->GetGameObject()->GetComponent<engine::Image>()) items.push_back(image);
    return items;
}

void Page::Awake() {
    MExtension::Extension::ForEach(_items(), [](engine::Image* image) { image->GetGameObject()->SetActive(false); });
}

void Page::SetOnClick(std::function<void(game::Name)> callback) {
    for (const Data& row : _data)
        if (engine::Button* button = row.Button.Get()) {
            // Copied so that the listener does not depend on the row, whose storage may move if
            // _data changes.
            const game::Name name = row.Name;
            button->onClick.AddListener([callback, name] {
                if (callback) callback(name);
            });
        }
}

void Page::Show() {
    GetGameObject()->SetActive(true);
    for (engine::Image* image : _items()) {
        // Made transparent before it is switched on, so the picture does not flash at full
        // strength.
        MExtension::Extension::Fade(image, 0);
        image->GetGameObject()->SetActive(true);
        engine::Tweens::Fade(image, 1, kShowSeconds).SetLink(image->GetGameObject());
    }
}

void Page::Hide() {
    for (engine::Image* image : _items()) {
        image->SetRaycastTarget(false);
        // The fade ends a second later, when the object may already be gone, so the callback
        // checks a reference.
        engine::Ref<engine::GameObject> object = image->GetGameObject();
        engine::Tweens::Fade(image, 0, kHideSeconds).SetLink(image->GetGameObject()).OnComplete([object] {
            if (object) object->SetActive(false);
        });
    }
}

void Page::Reset() { GetTransform()->SetLocalPosition(engine::Vector3::Zero); }

}  // namespace game
