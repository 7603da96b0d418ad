/*
 * Converts between JSON documents and object hierarchies, and feeds scenes to the scene manager.
 * Build works in two passes: it creates all objects and components while collecting their ids,
 * then loads the fields, so a reference may point forward in the document. Save mirrors this by
 * numbering the hierarchy, writing its structure and then filling in the fields. Templates join
 * the two halves: an entry that names one is made by saving the cached template and building that
 * document again. Scene files and the build list are found through Resources, and template files
 * reach BuildFile from its template loader.
 */
#include "engine/data/scene_file.h"

#include <functional>
#include <map>

#include "engine/core/behaviour.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/type_registry.h"
#include "engine/data/instantiate.h"
#include "engine/data/resources.h"

namespace engine {

namespace {

// Loading: local ids name the objects and components of the document.
class LoadContext : public RefContext {
public:
    explicit LoadContext(std::string source) : source_(std::move(source)) {}
    // Lives for one Build call. It is filled while the structure is created and must be complete
    // before Decode looks anything up in it.
    std::map<std::string, Object*> ids;

    Json Encode(const Object*) override { return nullptr; }

    // Accepts the three forms SaveContext::Encode writes, tried in the order ref, instance, asset.
    // A "ref" string that is not found ends the search with a warning and null; it does not fall
    // on to the other forms.
    Object* Decode(const Json& ref, const std::type_info& wanted) override {
        if (!ref.is_object()) return nullptr;
        if (auto it = ref.find("ref"); it != ref.end() && it->is_string()) {
            auto found = ids.find(it->get<std::string>());
            if (found != ids.end()) return found->second;
            Debug::LogWarning(source_ + ": unresolved reference '" + it->get<std::string>() + "'");
            return nullptr;
        }
        // Negative and fractional indexes fail the unsigned test and decode to null. A missing
        // "gen" counts as 0.
        if (auto it = ref.find("instance"); it != ref.end() && it->is_number_unsigned()) {
            JsonReader r(ref, source_);
            auto index = r.Read<std::uint32_t>("instance");
            auto gen = r.Get<std::uint32_t>("gen", 0);
            return index ? Object::Resolve(ObjectId{*index, gen}) : nullptr;
        }
        if (auto it = ref.find("asset"); it != ref.end() && it->is_string()) {
            std::string path = it->get<std::string>();
            // The wanted type picks the loader, so an asset of exactly that kind comes first. The
            // fallback returns the template's GameObject, not the component.
            if (Object* o = Resources::LoadAsset(wanted, path)) return o;
            return Resources::LoadAsset(typeid(GameObject), path);  // a component of a template
        }
        return nullptr;
    }

private:
    std::string source_;
};

// Saving: objects inside the saved hierarchy get local ids.
class SaveContext : public RefContext {
public:
    std::map<const Object*, std::string> ids;

    Json Encode(const Object* obj) override {
        if (!obj) return nullptr;
        // A transform is written as part of its object, without an id of its own: name the object,
        // which reads back as its transform where one is wanted.
        if (auto* t = dynamic_cast<const Transform*>(obj))
            if (auto it = ids.find(t->GetGameObject()); it != ids.end()) return Json{{"ref", it->second}};
        // Local ids must be tried before asset paths. When BuildFromTemplate saves a cached
        // template, its root has both, and writing the path would make references inside the copy
        // lead back to the template.
        if (auto it = ids.find(obj); it != ids.end()) return Json{{"ref", it->second}};
        std::string path = Resources::PathOf(obj);
        if (!path.empty()) return Json{{"asset", path}};
        // Names a live object in this process, so a copy made by Save and Build keeps pointing at
        // the same outside object.
        return Json{{"instance", obj->Id().index}, {"gen", obj->Id().generation}};
    }
    Object* Decode(const Json&, const std::type_info&) override { return nullptr; }
};

struct Pending {
    Component* component;
    // Points into the document being built, which therefore has to outlive the list. Build empties
    // its work list before returning, while the caller's document still exists.
    const Json* fields;
    std::string path;  // of the fields in the document, for messages
};

// Every member is checked where it is read (json_read.h): a wrong one is logged with its place in
// the document ("objects[0].children[1].name") and takes its default; an element of a list that
// is not an object is left out.
GameObject* BuildObject(const JsonReader& r, LoadContext& ctx, std::vector<Pending>& pending);

// A child that cannot be built, such as one whose template is missing, is dropped and its siblings
// still load.
void BuildChildren(GameObject* go, const JsonReader& r, LoadContext& ctx, std::vector<Pending>& pending) {
    for (const JsonReader& child : r.Objects("children"))
        if (GameObject* c = BuildObject(child, ctx, pending)) c->GetTransform()->SetParent(go->GetTransform(), false);
}

// Touches only the members that are present, so a template copy keeps the template's own name,
// tag, layer and active state unless the document overrides them.
void ApplyObjectHeader(GameObject* go, const JsonReader& r, LoadContext& ctx) {
    if (auto name = r.Read<std::string>("name")) go->SetName(*name);
    if (auto tag = r.Read<std::string>("tag")) go->SetTag(*tag);
    if (auto layer = r.Read<int>("layer")) go->SetLayer(*layer);
    if (auto active = r.Read<bool>("active")) go->SetActive(*active);
    // With duplicate ids the last object or component built takes the name.
    if (auto id = r.Read<std::string>("id")) ctx.ids[*id] = go;
}

// Makes an independent copy, then applies the entry's header, transform fields and extra children
// on top. Other members of the entry, "components" among them, are not read here. Returns null
// when the template is missing or its copy has no root.
GameObject* BuildFromTemplate(const std::string& path, const JsonReader& r, LoadContext& ctx,
                              std::vector<Pending>& pending) {
    auto* tmpl = Resources::Load<GameObject>(path);
    if (!tmpl) {
        Debug::LogError(std::string(r.Source()) + ": template '" + path + "' not found");
        return nullptr;
    }
    // A copy kept out of any scene until the whole document is built.
    Json doc = SceneFile::Save(tmpl);
    std::vector<GameObject*> roots;
    // The nested call has its own LoadContext, so the template's ids "1", "2" and so on cannot
    // clash with those of the outer document. The copy's fields are also fully loaded by the time
    // it returns.
    SceneFile::Build(doc, roots, path);
    if (roots.empty()) return nullptr;
    GameObject* go = roots.front();
    ApplyObjectHeader(go, r, ctx);
    // The copy's own objects are named "id/Child/Grandchild", so the document can reach into it.
    std::string id;
    // The copy is new, so the only key that can map to it is the one ApplyObjectHeader has just
    // stored. Without an "id" the parts get no names.
    for (const auto& [key, obj] : ctx.ids)
        if (obj == go) id = key;
    if (!id.empty()) {
        std::function<void(Transform*, const std::string&)> name_parts = [&](Transform* t, const std::string& path) {
            for (Transform* child : t->Children()) {
                std::string child_path = path + "/" + child->GetGameObject()->Name();
                // For id "p" and a child Title holding Label, this adds "p/Title" and
                // "p/Title/Label". Since emplace keeps an existing entry, the first of two
                // siblings with the same name wins, and an id already given in the document is not
                // replaced.
                ctx.ids.emplace(child_path, child->GetGameObject());
                name_parts(child, child_path);
            }
        };
        name_parts(go->GetTransform(), id);
    }
    // Loaded in the outer Build's second pass, after the template's own values, so these fields
    // override them.
    if (const Json* tj = r.Object("transform")) pending.push_back({go->GetTransform(), tj, r.PathOf("transform")});
    // Runs after the parts are named, so children added by the document get no "id/Child" names,
    // only ids of their own.
    BuildChildren(go, r, ctx, pending);
    return go;
}

GameObject* BuildObject(const JsonReader& r, LoadContext& ctx, std::vector<Pending>& pending) {
    if (auto path = r.Read<std::string>("template")) return BuildFromTemplate(*path, r, ctx, pending);

    std::unique_ptr<Transform> transform;
    const Json* tj = r.Object("transform");
    if (tj) {
        JsonReader t(*tj, r.Source(), r.PathOf("transform"));
        // The type has to be settled before the object exists, because the transform is handed to
        // CreateAsset. It stays null when the type is absent, is "Transform" or cannot be created
        // as a transform.
        if (auto type = t.Read<std::string>("type"); type && *type != "Transform") {
            auto c = TypeRegistry::Create(*type);
            if (auto* tr = dynamic_cast<Transform*>(c.get())) {
                // Released only once the cast has succeeded, so an object of a wrong type is still
                // freed by its unique_ptr.
                c.release();
                transform.reset(tr);
            } else {
                Debug::LogError(std::string(r.Source()) + ": unknown transform type '" + *type + "'");
            }
        }
    }
    GameObject* go = GameObject::CreateAsset("GameObject", std::move(transform));
    // Comes before the components, so the error for an unknown component type can show the
    // object's real name.
    ApplyObjectHeader(go, r, ctx);
    if (tj) pending.push_back({go->GetTransform(), tj, r.PathOf("transform")});

    for (const JsonReader& cr : r.Objects("components")) {
        std::string type = cr.Text("type");
        auto c = TypeRegistry::Create(type);
        if (!c) {
            Debug::LogError(std::string(r.Source()) + ": unknown component type '" + type + "' on '" + go->Name() +
                            "'");
            // The skipped component's id is not recorded, so references to it are reported as
            // unresolved when fields load.
            continue;
        }
        Component* comp = go->AddComponentInternal(std::move(c));
        // Has an effect only on a Behaviour; on other components the flag is read and ignored.
        if (auto enabled = cr.Read<bool>("enabled"))
            if (auto* b = dynamic_cast<Behaviour*>(comp)) b->SetEnabled(*enabled);
        if (auto id = cr.Read<std::string>("id")) ctx.ids[*id] = comp;
        if (const Json* fields = cr.Object("fields")) pending.push_back({comp, fields, cr.PathOf("fields")});
    }
    BuildChildren(go, r, ctx, pending);
    return go;
}

// Writes structure only, without fields. Active state, tag and layer are left out when they equal
// true, "Untagged" and 0, and a plain "Transform" gets no type. AssignIds must have run first,
// since the ids are taken from ctx.
Json SaveObject(GameObject* go, SaveContext& ctx, std::vector<std::pair<Component*, Json*>>& fields_out, Json& out) {
    out = Json::object();
    out["name"] = go->Name();
    out["id"] = ctx.ids[go];
    if (!go->ActiveSelf()) out["active"] = false;
    if (go->Tag() != "Untagged") out["tag"] = go->Tag();
    if (go->Layer() != 0) out["layer"] = go->Layer();
    out["transform"] = Json::object();
    if (go->GetTransform()->TypeName() != "Transform") out["transform"]["type"] = go->GetTransform()->TypeName();
    Json comps = Json::array();
    // Starts at 1 because slot 0 is the transform, already written under "transform". Every other
    // component gets an entry, so component i lands at index i - 1, which SaveFieldsInto relies
    // on.
    for (size_t i = 1; i < go->Components().size(); ++i) {
        Component* c = go->Components()[i].get();
        Json cj = Json::object();
        cj["type"] = c->TypeName();
        cj["id"] = ctx.ids[c];
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->Enabled()) cj["enabled"] = false;
        comps.push_back(std::move(cj));
    }
    if (!comps.empty()) out["components"] = std::move(comps);
    Json children = Json::array();
    for (Transform* t : go->GetTransform()->Children()) {
        Json child;
        SaveObject(t->GetGameObject(), ctx, fields_out, child);
        children.push_back(std::move(child));
    }
    if (!children.empty()) out["children"] = std::move(children);
    return out;
}

// Numbers depth first, an object before its components and those before its children: a root with
// two further components gets "1", "2" and "3", and its first child "4".
void AssignIds(GameObject* go, SaveContext& ctx, int& next) {
    ctx.ids[go] = std::to_string(next++);
    // The transform is written with its object, so a reference to it names the object, which
    // loads back as that object's transform.
    ctx.ids[go->GetTransform()] = ctx.ids[go];
    for (size_t i = 1; i < go->Components().size(); ++i) ctx.ids[go->Components()[i].get()] = std::to_string(next++);
    for (Transform* t : go->GetTransform()->Children()) AssignIds(t->GetGameObject(), ctx, next);
}

// Fills the fields after the structure is written: references need every id assigned first.
void SaveFieldsInto(GameObject* go, SaveContext& ctx, Json& out) {
    // Merges into the existing object, so the "type" SaveObject may have put there is kept beside
    // the fields.
    out["transform"].update(Reflection::SaveFields(go->GetTransform(), &ctx));
    if (auto it = out.find("components"); it != out.end()) {
        for (size_t i = 1; i < go->Components().size(); ++i) {
            Json fields = Reflection::SaveFields(go->Components()[i].get(), &ctx);
            if (!fields.empty()) (*it)[i - 1]["fields"] = std::move(fields);
        }
    }
    // Matches children to their JSON by position, so the hierarchy must not change between
    // SaveObject and this pass.
    if (auto it = out.find("children"); it != out.end()) {
        size_t i = 0;
        for (Transform* t : go->GetTransform()->Children()) SaveFieldsInto(t->GetGameObject(), ctx, (*it)[i++]);
    }
}

}  // namespace

// Appends to roots without clearing it, and the caller must take care of the raw pointers. False
// means only that the "objects" list is missing; a list that is empty or whose entries all fail
// still gives true, so callers that need a root check for one.
bool SceneFile::Build(const Json& doc, std::vector<GameObject*>& roots, const std::string& source_name) {
    const Json* objects = nullptr;
    if (doc.is_object()) {
        if (auto it = doc.find("objects"); it != doc.end() && it->is_array()) objects = &*it;
    }
    if (!objects) {
        Debug::LogError(source_name + ": not a scene document (no \"objects\" list)");
        return false;
    }
    LoadContext ctx(source_name);
    std::vector<Pending> pending;
    for (const JsonReader& r : JsonReader::ObjectsOf(*objects, source_name, "objects"))
        if (GameObject* go = BuildObject(r, ctx, pending)) roots.push_back(go);
    for (auto& p : pending) {
        // Caught per component, so one that throws keeps whatever was loaded so far and the rest
        // still get their fields.
        try {
            Reflection::LoadFields(p.component, *p.fields, &ctx, source_name, p.path);
        } catch (const std::exception& e) {
            Debug::LogError(source_name + ": fields of " + p.component->TypeName() + " on '" +
                            p.component->GetGameObject()->Name() + "': " + e.what());
        }
    }
    return true;
}

bool SceneFile::BuildFile(const std::string& full_path, std::vector<GameObject*>& roots) {
    std::string text;
    if (!Resources::ReadFile(full_path, text)) {
        Debug::LogError("Cannot read " + full_path);
        return false;
    }
    // The arguments mean no callback, no exceptions and comments allowed. Malformed or empty text
    // comes back as a discarded value, hence the check below.
    Json doc = Json::parse(text, nullptr, false, true);
    if (doc.is_discarded()) {
        Debug::LogError(full_path + ": malformed JSON");
        return false;
    }
    return Build(doc, roots, full_path);
}

// The three passes must run in this order: ids, structure, fields. The result holds exactly one
// root and can be passed straight to Build.
Json SceneFile::Save(GameObject* root) {
    SaveContext ctx;
    int next = 1;
    AssignIds(root, ctx, next);
    std::vector<std::pair<Component*, Json*>> unused;
    Json object;
    SaveObject(root, ctx, unused, object);
    SaveFieldsInto(root, ctx, object);
    Json doc = Json::object();
    doc["objects"] = Json::array({std::move(object)});
    return doc;
}

namespace {
// Both go through the resource folder's lookup, so a scenario can serve its own (Resources::Redirect).
constexpr const char* kBuildList = "scenes/build";
std::string ScenePath(const std::string& name) { return Resources::FindFile("scenes/" + name, {".scene.json"}); }
}  // namespace

// A missing file returns false silently, while a malformed one is also logged. In both cases the
// scene manager's current list is left alone. Entries that are not strings are skipped.
bool SceneFile::LoadBuildList() {
    std::string file = Resources::FindFile(kBuildList, {".json"});
    std::string text;
    if (file.empty() || !Resources::ReadFile(file, text)) return false;
    Json doc = Json::parse(text, nullptr, false, true);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
        Debug::LogError(file + ": expected {\"scenes\": [names]}");
        return false;
    }
    std::vector<std::string> names;
    for (auto& n : doc["scenes"])
        if (n.is_string()) names.push_back(n.get<std::string>());
    SceneManager::SetBuildList(std::move(names));
    return true;
}

// Both callbacks look the file up anew on each call, so a redirection added after installation
// still takes effect.
void SceneFile::InstallSceneSource() {
    SceneSource source;
    source.exists = [](const std::string& name) { return !ScenePath(name).empty(); };
    source.build = [](const std::string& name, std::vector<GameObject*>& roots) {
        std::string file = ScenePath(name);
        if (file.empty()) {
            Debug::LogError("No scene file for '" + name + "'");
            return false;
        }
        return BuildFile(file, roots);
    };
    SceneManager::SetSource(std::move(source));
}

}  // namespace engine
