#pragma once
// The renderer of a skeleton: where its drawing goes among the sprites (sorting layer by name,
// order within the layer) and whether it is drawn.
#include <string>

#include "engine/core/behaviour.h"

namespace engine {

class MeshRenderer : public Behaviour {
public:
    void Reflect(FieldVisitor& f) override;

    const std::string& SortingLayerName() const { return sorting_layer_name_; }
    void SetSortingLayerName(const std::string& name) { sorting_layer_name_ = name; }
    int SortingOrder() const { return sorting_order_; }
    void SetSortingOrder(int order) { sorting_order_ = order; }

private:
    std::string sorting_layer_name_ = "Default";
    int sorting_order_ = 0;
};

}  // namespace engine
