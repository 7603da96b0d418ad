#pragma once
// The loaded scenes as text, and objects found by path whether active or not: what a scenario's
// `dump` prints and what its `expect inactive` looks up. One line an object, indented by depth:
//   scene Shop (active)
//     Seller (inactive) [SpriteRenderer, BoxCollider2D]
// Modules that know more about an object add it to the line through an annotator (the UI adds
// its screen rectangle), so this file needs nothing above the core.
#include <functional>
#include <iosfwd>
#include <string>

namespace engine {

class GameObject;

class HierarchyDump {
public:
    // Every loaded scene, the survivors' scene last.
    static void Write(std::ostream& out);

    // The object at "Root/Child/…" in any loaded scene, active or not; null when there is none.
    static GameObject* FindAny(const std::string& path);

    // Text appended to an object's line (with a leading space), or empty for nothing. Modules add
    // theirs once, at registration.
    using Annotator = std::function<std::string(GameObject*)>;
    static void AddAnnotator(Annotator annotator);
};

}  // namespace engine
