#pragma once
// An ingredient object the child can find on the field. It lies on a free ingredient place of a
// field part, or back in the field's pool; while it lies on the field its name and its place's
// name end in "employed". The fireflies ("CemeteryFireflies") fly endless loops over their part
// instead of lying still. The search frame uses its hint highlight and its touch punch; a hint
// stops on its own when the object leaves the screen.
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/data/reflect.h"
#include "engine/tween/tween.h"
#include "game/data/random_list.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class EndLessEnemyFieldController;
class EnemyFieldPart;

class SearchedIngredient : public engine::Behaviour {
public:
    // The mark of an object or place in use.
    static constexpr const char* kEmployed = "employed";
    static constexpr const char* kFireflies = "CemeteryFireflies";

    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;

    // Onto the place, as a child of the part; marks both taken.
    void SetIngredientToPlace(engine::SpriteRenderer* freePlace, EnemyFieldPart* partOfEnemyField);
    // Back to the pool; both marks removed.
    void ResetSearchedObect();
    // Glow, hint layer and five punches of the scale.
    void ShowingHelp();
    // Ends a hint: the scale goes back in 0.5 s (the returned tween); a zero-length call without one.
    engine::Tween StopShowingHelp();
    bool IsShowingHelp() const { return _isShowingHelp; }
    engine::Tween OnTouchPunchScale(float punchDuration);

    // The fireflies' flight.
    void FlyMove();
    RandomList<engine::Vector2> GetPossibleFlyPoints() const;
    static float TimeToSpeed(float time);
    void ChildLookAtController(const engine::Vector3& nextPoint);
    // Removes the mark "employed" from the name.
    static void ResetName(engine::GameObject* object);

    void OnBecameInvisible() { StopShowingHelp(); }

    EnemyFieldPart* CurrentFieldPart() const;
    engine::SpriteRenderer* CurrentIngredientPlace() const;
    engine::Tween FlightTween() const { return path; }

    float speed = 1;

private:
    void EndHint(float fadeSeconds);

    engine::Ref<EndLessEnemyFieldController> _fieldController;
    engine::Ref<engine::Transform> _startParentObject;
    float _coefOfHelpMagnification = 0.2f;
    float _helpScaleDuration = 0.5f;
    std::string _helpLayerName = "Canvas";
    engine::Vector3 _stratLocalScale;
    engine::Ref<engine::SpriteRenderer> _illuminationSprite;
    engine::Ref<engine::SpriteRenderer> _currentIngredientPlace;
    engine::Ref<EnemyFieldPart> _currentFieldPart;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    bool _isShowingHelp = false;
    engine::Tween _helpMagnification;
    engine::Vector2 lastPoint;
    engine::Tween path;
    engine::Vector3 _previousPos;
};

}  // namespace game
