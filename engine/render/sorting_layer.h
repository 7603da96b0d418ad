#pragma once
// The project's sorting layers: one ordered list of named layers, each with a fixed id. Renderers
// store the id; the draw order follows the layer's place in the list (its value), not the id.
// The list comes from "<resources>/SortingLayers.json"; "Default" (id 0) is always present.
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct SortingLayerInfo {
    int id = 0;
    std::string name;
};

class SortingLayer {
public:
    // The layers in drawing order (back to front).
    static const std::vector<SortingLayerInfo>& Layers();

    // The id of the named layer; nullopt when there is none.
    static std::optional<int> FindID(const std::string& name);
    // The id of the named layer; 0 ("Default") when there is none.
    static int NameToID(const std::string& name);
    // The name of the layer; empty when the id is unknown.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    // The layer's place in the drawing order (0 = drawn first); an unknown id counts as "Default".
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(const std::string& name);
    // The layer drawn just before the given one; nullopt for the first layer and unknown ids.
    static std::optional<SortingLayerInfo> LayerBefore(int id);

    // Replaces the list (tests, tools). A list without "Default" gets it put first. Ids repeated
    // or names repeated keep their first entry.
    static void SetLayers(std::vector<SortingLayerInfo> layers);
    // Reads the list from the resource folder again on next use.
    static void Reload();
};

}  // namespace engine
