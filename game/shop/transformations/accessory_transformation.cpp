/*
 * Reveals a drawing on the customer's head in step with a drinking script. The constructor finds
 * the drawing for the current order and tints it where the kind asks for that; TransformationLogic
 * later plays the clip, lets him drink and grows the drawing. Without a drawing the script still
 * runs at its full length. The six subclasses differ in their Kind row, and the eyes also in their
 * after-sound.
 */
#include "game/shop/transformations/accessory_transformation.h"

#include <exception>
#include <optional>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/data/prefs.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/data/const.h"
#include "game/data/data_base.h"

namespace game {

namespace {

constexpr float kBeforeDrink = 1.5f;
constexpr float kBeforeGrow = 2.0f;
constexpr float kGrowSeconds = 2.0f;
constexpr float kFadeSeconds = 1.0f;
constexpr const char* kGrownSound = "Poyavlenie detalei";
constexpr const char* kEyesAfterSound = "pere9";

using Kind = TransformationManager::AccessoryTransformation::Kind;
// Each row gives the group, the tint flag and the tail in seconds. The tail sets the total length:
// hair takes 1.5 + 2 + 2 + 2 = 7.5 s, lips with their tail of 4 take 9.5 s.
constexpr Kind kHair{Const::HAIR, false, 2.0f};
constexpr Kind kLips{Const::MOUNTH, false, 4.0f};
constexpr Kind kBeard{Const::BEARD, false, 2.5f};
constexpr Kind kMustache{Const::MUSTACHE, false, 4.0f};
constexpr Kind kEyes{Const::EYES, true, 4.0f};
constexpr Kind kTattoo{Const::TATTOO, true, 3.0f};

// The order's saved colour; none, logged, when "color_cooking_potion" is missing or no colour.
std::optional<engine::Color> SavedColor() {
    const std::string text = engine::Prefs::GetString(Const::COLOR_COOK_POTION, "");
    if (text.empty()) {
        engine::Debug::LogError(std::string("Transformation: no saved \"") + Const::COLOR_COOK_POTION +
                                "\"; the accessory keeps its own colour");
        return std::nullopt;
    }
    // The text is parsed only as a check; the colour itself is taken from the data base, which is
    // not asked when the text names no colour.
    if (!engine::EnumParse<PotionColor>(text)) {
        engine::Debug::LogError(std::string("Transformation: \"") + Const::COLOR_COOK_POTION + "\" holds \"" + text +
                                "\", which is no PotionColor; the accessory keeps its own colour");
        return std::nullopt;
    }
    return DataBase::GetInstance()->GetAccessoryColor();
}

}  // namespace

TransformationManager::AccessoryTransformation::AccessoryTransformation(engine::Transform* personage, Name potion,
                                                                        const Kind& kind)
    : BaseTransformation(personage, potion), kind_(kind) {
    // Whichever of the node and the group is missing is the one logged.
    const std::string node = TransformationManagerUtils::kAccessoryPath;
    const bool has_node = TransformationManagerUtils::GetAccessoryTransform(personage) != nullptr;
    // The drawing is chosen here, by the order current at construction, and is not looked up again
    // later.
    if (engine::Transform* group = Part(has_node ? node + "/" + kind.group : node))
        AccessoryRender = FindAccessory(group);
    // Has to follow the lookup, as Tint works on AccessoryRender. Grow later changes only the
    // alpha, so the tint survives.
    if (kind.tinted) Tint();
}

void TransformationManager::AccessoryTransformation::Tint() {
    engine::SpriteRenderer* render = AccessoryRender.Get();
    if (!render) return;
    if (std::optional<engine::Color> color = SavedColor()) render->SetColor(*color);
}

engine::SpriteRenderer* TransformationManager::AccessoryTransformation::FindAccessory(engine::Transform* root) {
    if (!root) return nullptr;
    const Name item = DataBase::NeedPotionData().Name;
    const engine::Sprite* target = nullptr;
    // A failed lookup ends as null, just like a missing drawing, so an item without a sprite does
    // not make the constructor throw.
    try {
        target = DataBase::GetInstance()->GetSpriteByEnum(item);
    } catch (const std::exception&) {
        return nullptr;  // the catalogue has logged it
    }
    for (int i = 0; i < root->ChildCount(); ++i) {
        auto* render = root->GetChild(i)->GetGameObject()->GetComponent<engine::SpriteRenderer>();
        // Sprites are compared by name, not by address. Children without a renderer or sprite are
        // passed over before the name is read.
        if (render && render->GetSprite() && render->GetSprite()->Name() == target->Name()) return render;
    }
    engine::Debug::LogError("Transformation: no drawing \"" + target->Name() + "\" under " +
                            root->GetGameObject()->Name());
    return nullptr;
}

engine::Sequence TransformationManager::AccessoryTransformation::Grow() {
    engine::SpriteRenderer* render = AccessoryRender.Get();
    // The empty sequence is inactive, which makes WaitFor sit out kGrowSeconds instead.
    if (!render) return {};
    engine::Transform* t = render->GetTransform();
    // Read before the scale is zeroed, because it is the target of the tween; the other way round
    // the drawing would stay at size zero.
    const engine::Vector3 size = t->LocalScale();
    t->SetLocalScale(engine::Vector3::Zero);
    engine::Color color = render->GetColor();
    // Scale and alpha are both zero before the renderer is enabled, so the full drawing does not
    // flash up ahead of its growth.
    color.a = 0;
    render->SetColor(color);
    render->SetEnabled(true);
    Play(TransformationSound);
    engine::Sequence grow = engine::Tweens::NewSequence();
    // Scale and fade start together: the fade reaches full alpha after 1 s, the scale its end
    // after 2 s, and only then does the grown sound play.
    grow.Append(engine::Tweens::Scale(t, size, kGrowSeconds).OnComplete([] { Play(kGrownSound); }))
        .Join(engine::Tweens::Fade(render, 1.0f, kFadeSeconds))
        .SetLink(render->GetGameObject());
    return grow;
}

// Measured from the start, he drinks at 1.5 s, the reaction and the growth begin at 3.5 s and the
// after-sound plays at 5.5 s.
engine::Routine TransformationManager::AccessoryTransformation::TransformationLogic() {
    if (engine::Animator* animator = _animator.Get()) animator->Play(Animation);
    co_await engine::Seconds(kBeforeDrink);
    DrinkParticleAnimation();
    co_await engine::Seconds(kBeforeGrow);
    Reaction();
    co_await WaitFor(Grow(), kGrowSeconds);
    Play(AfterTransformationSound);
}

engine::Routine TransformationManager::AccessoryTransformation::ScriptAndTail() {
    // The qualified call bypasses virtual dispatch. The subclasses override TransformationLogic to
    // return ScriptAndTail, so a plain call would lead back here without end.
    co_await AccessoryTransformation::TransformationLogic();
    co_await engine::Seconds(kind_.tail);
}

TransformationManager::HairTransformation::HairTransformation(engine::Transform* personage, Name potion)
    : AccessoryTransformation(personage, potion, kHair) {}

TransformationManager::LipsTransformation::LipsTransformation(engine::Transform* personage, Name potion)
    : AccessoryTransformation(personage, potion, kLips) {}

TransformationManager::BeardTransformation::BeardTransformation(engine::Transform* personage, Name potion)
    : AccessoryTransformation(personage, potion, kBeard) {}

TransformationManager::MustacheTransformation::MustacheTransformation(engine::Transform* personage, Name potion)
    : AccessoryTransformation(personage, potion, kMustache) {}

TransformationManager::EyesTransformation::EyesTransformation(engine::Transform* personage, Name potion)
    : AccessoryTransformation(personage, potion, kEyes) {
    // Set in the body because the member belongs to the base class, which has already given it
    // "pere11".
    AfterTransformationSound = kEyesAfterSound;
}

// Keeps the inherited after-sound; its tail is 3 s, against 4 s for the eyes.
TransformationManager::TattooTransformation::TattooTransformation(engine::Transform* personage, Name potion)
    : AccessoryTransformation(personage, potion, kTattoo) {}

}  // namespace game
