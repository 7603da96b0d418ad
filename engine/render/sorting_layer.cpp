/*
 * Keeps one process-wide list of sorting layers, read from JSON on first use. Lookups go through
 * Current(), which loads and normalises the list once; SetLayers installs a list directly, and
 * Reload makes the next lookup read the file again. A layer's value is its index in that list, so
 * lookups by id or name are linear scans.
 */
#include "engine/render/sorting_layer.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/debug.h"
#include "engine/data/resources.h"

namespace engine {

namespace {

constexpr const char* kFile = "SortingLayers.json";

struct State {
    std::vector<SortingLayerInfo> layers;
    bool loaded = false;
};

// Allocated once and never deleted, so the list stays usable while other statics are destroyed at
// exit.
State& S() {
    static State* s = new State();
    return *s;
}

// Makes the list usable whatever it was given: unique ids and names, "Default" with id 0.
std::vector<SortingLayerInfo> Normalise(std::vector<SortingLayerInfo> in) {
    std::vector<SortingLayerInfo> out;
    std::set<int> ids;
    std::set<std::string> names;
    for (auto& l : in) {
        if (l.name.empty() || names.count(l.name) || ids.count(l.id)) {
            Debug::LogWarning("SortingLayers: duplicate or unnamed layer '" + l.name + "' ignored");
            continue;
        }
        ids.insert(l.id);
        names.insert(l.name);
        out.push_back(std::move(l));
    }
    // A layer that took id 0 is dropped to free the id, then "Default" goes to the front: [{3,
    // "Back"}, {0, "Front"}] becomes [{0, "Default"}, {3, "Back"}].
    if (!names.count("Default")) {
        if (ids.count(0)) {
            Debug::LogWarning("SortingLayers: id 0 is reserved for \"Default\"");
            std::erase_if(out, [](const SortingLayerInfo& l) { return l.id == 0; });
        }
        out.insert(out.begin(), {0, "Default"});
    }
    return out;
}

std::vector<SortingLayerInfo> ReadFile() {
    std::string text;
    // No file means an empty list, which Normalise turns into "Default" alone.
    if (!Resources::ReadFile(Resources::FullPath(kFile), text)) return {};
    // Parses without exceptions and accepts comments; malformed text gives a value that is neither
    // array nor object, so it ends in the error below.
    auto doc = nlohmann::json::parse(text, nullptr, false, true);
    const nlohmann::json* list = nullptr;
    if (doc.is_array()) list = &doc;
    if (doc.is_object() && doc.contains("layers") && doc["layers"].is_array()) list = &doc["layers"];
    if (!list) {
        Debug::LogError(std::string(kFile) + ": expected {\"layers\": [...]}");
        return {};
    }
    // Entries are names or {"name", "id"}; a missing id takes the next free number.
    std::vector<SortingLayerInfo> out;
    // Explicit ids are gathered before numbers are handed out, so an automatic one cannot clash
    // with an id listed later: ["A", {"name": "B", "id": 1}] gives A the id 2.
    std::set<int> used;
    for (auto& e : *list)
        if (e.is_object() && e.contains("id") && e["id"].is_number_integer()) used.insert(e["id"].get<int>());
    int next = 1;
    for (auto& e : *list) {
        SortingLayerInfo info;
        if (e.is_string()) {
            info.name = e.get<std::string>();
        } else if (e.is_object() && e.contains("name") && e["name"].is_string()) {
            info.name = e["name"].get<std::string>();
            if (e.contains("id") && e["id"].is_number_integer())
                info.id = e["id"].get<int>();
            else
                info.id = -1;
        } else {
            continue;
        }
        // A string entry still holds the struct's id 0 here, hence the separate test; a negative
        // id counts as missing.
        if (e.is_string() || info.id < 0) {
            if (info.name == "Default") {
                info.id = 0;
            } else {
                while (used.count(next)) ++next;
                info.id = next;
                used.insert(next);
            }
        }
        out.push_back(std::move(info));
    }
    return out;
}

const std::vector<SortingLayerInfo>& Current() {
    auto& s = S();
    if (!s.loaded) {
        // Set whatever the read yields, so a missing or malformed file is not read again by each
        // lookup.
        s.loaded = true;
        s.layers = Normalise(ReadFile());
    }
    return s.layers;
}

int IndexOf(int id) {
    const auto& layers = Current();
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].id == id) return static_cast<int>(i);
    return -1;
}

}  // namespace

const std::vector<SortingLayerInfo>& SortingLayer::Layers() { return Current(); }

std::optional<int> SortingLayer::FindID(const std::string& name) {
    for (const auto& l : Current())
        if (l.name == name) return l.id;
    return std::nullopt;
}

int SortingLayer::NameToID(const std::string& name) { return FindID(name).value_or(0); }

std::string SortingLayer::IDToName(int id) {
    int i = IndexOf(id);
    return i < 0 ? std::string() : Current()[static_cast<size_t>(i)].name;
}

bool SortingLayer::IsValid(int id) { return IndexOf(id) >= 0; }

int SortingLayer::GetLayerValueFromID(int id) {
    int i = IndexOf(id);
    return i >= 0 ? i : IndexOf(0);
}

int SortingLayer::GetLayerValueFromName(const std::string& name) { return GetLayerValueFromID(NameToID(name)); }

std::optional<SortingLayerInfo> SortingLayer::LayerBefore(int id) {
    int i = IndexOf(id);
    // Covers both an unknown id (-1) and the first layer (0).
    if (i <= 0) return std::nullopt;
    return Current()[static_cast<size_t>(i - 1)];
}

void SortingLayer::SetLayers(std::vector<SortingLayerInfo> layers) {
    S().layers = Normalise(std::move(layers));
    // Without this the next lookup would read the file over the given list.
    S().loaded = true;
}

void SortingLayer::Reload() {
    S().loaded = false;
    S().layers.clear();
}

}  // namespace engine
