/*
 * Ties an enemy's sorting layer and size to names: a layer is found by looking for its name inside
 * an object's name, and the scale comes from a table keyed by layer.
 */
#include "game/minigames/field/enemy.h"

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/render/sorting_layer.h"

namespace game {

namespace {
constexpr const char* kDefaultLayer = "Default";

// The place of the first layer named in the text; -1 when none is.
int FirstLayerIn(const std::string& objectName) {
    const std::vector<engine::SortingLayerInfo>& layers = engine::SortingLayer::Layers();
    // The order of the layer list decides, not the position in the text, when several names occur.
    for (size_t i = 0; i < layers.size(); ++i)
        if (objectName.find(layers[i].name) != std::string::npos) return static_cast<int>(i);
    return -1;
}
}  // namespace

void Enemy::Reflect(engine::FieldVisitor& f) {
    f("_enemyDeviationX", _enemyDeviationX);
    f("_enemyCollider", _enemyCollider);
    f("_enemySkeleton", _enemySkeleton);
    f("_enemyAnimator", _enemyAnimator);
    f("_enemyMeshRenderer", _enemyMeshRenderer);
}

std::string Enemy::LayerNameInName(const std::string& objectName) {
    const int at = FirstLayerIn(objectName);
    return at < 0 ? kDefaultLayer : engine::SortingLayer::Layers()[at].name;
}

std::string Enemy::PreviousLayerNameInName(const std::string& objectName) {
    const int at = FirstLayerIn(objectName);
    // The layer one place before the match: place 3 gives 2, while place 0 stays 0 to keep the
    // index valid.
    return at < 0 ? kDefaultLayer : engine::SortingLayer::Layers()[at > 0 ? at - 1 : 0].name;
}

void Enemy::ScaleByLayer(engine::Transform* transform, const std::string& layerName,
                         std::span<const LayerScale> scales) {
    if (!transform) return;
    // Sets the scale outright, so repeated calls don't add up. An unlisted layer changes nothing;
    // of duplicate entries the last wins.
    for (const LayerScale& entry : scales)
        if (layerName == entry.layer) transform->SetLocalScale(engine::Vector3{1, 1, 1} * entry.scale);
}

float Enemy::DrawDeviation() const { return engine::Random::Range(-_enemyDeviationX, _enemyDeviationX); }

}  // namespace game
