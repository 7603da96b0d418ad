/*
 * Turns a parsed skeleton document into tables of bones, slots, skins and animations, and looks
 * entries up by name. The sections are read in that order because later ones name entries of
 * earlier ones, and each name becomes a vector index as it is read. Faulty entries are logged,
 * then skipped or tied to a fallback, so the stored bone and slot indices stay in range. The
 * lookups only read the tables, and the pointers they return belong to the SkeletonData.
 */
#include "engine/anim/skeleton_data.h"

#include <algorithm>
#include <numeric>

#include "engine/core/debug.h"
#include "engine/data/json_read.h"

namespace engine {

// The index is checked against this skin's own table, so the -1 of a failed FindSlot simply gives
// null here.
const SkeletonData::Attachment* SkeletonData::Skin::Find(int slot, const std::string& attachment) const {
    if (slot < 0 || slot >= static_cast<int>(slots.size())) return nullptr;
    auto it = slots[slot].find(attachment);
    return it == slots[slot].end() ? nullptr : &it->second;
}

// Linear search; among duplicate names the first listed wins. FromJson also calls this while the
// list is still growing, and then it sees only the bones stored so far.
int SkeletonData::FindBone(const std::string& name) const {
    for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(const std::string& name) const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer goes into the vector and would dangle if skins_ grew. Only FromJson adds to it,
// before the data is handed out; the same holds for FindAnimation.
const SkeletonData::Skin* SkeletonData::FindSkin(const std::string& name) const {
    for (const auto& s : skins_)
        if (s.name == name) return &s;
    return nullptr;
}

const SkeletonData::Animation* SkeletonData::FindAnimation(const std::string& name) const {
    for (const auto& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

namespace {

// Sorts `items` and their parallel `times` together by time, keeping the order of equal times.
template <class T>
void SortByTime(std::vector<T>& items, std::vector<float>& times) {
    // Sorts indices instead of items, so one order can be applied to both vectors: times {2, 0, 1}
    // give the order {1, 2, 0}. Both vectors must have the same length.
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return times[a] < times[b]; });
    std::vector<T> sorted_items;
    std::vector<float> sorted_times;
    for (size_t i : order) {
        // Each index occurs once in the order, so no item is moved from twice.
        sorted_items.push_back(std::move(items[i]));
        sorted_times.push_back(times[i]);
    }
    items = std::move(sorted_items);
    times = std::move(sorted_times);
}

}  // namespace

// Every member is checked where it is read (json_read.h): a wrong one is logged with its place in
// the document ("animations[0].events[1].int") and takes its default.
std::unique_ptr<SkeletonData> SkeletonData::FromJson(const Json& doc, const std::string& source) {
    if (!doc.is_object()) return nullptr;
    auto data = std::make_unique<SkeletonData>();
    const JsonReader top(doc, source);

    for (const JsonReader& b : top.Objects("bones")) {
        Bone bone;
        bone.name = b.Text("name");
        std::string parent = b.Text("parent");
        if (!parent.empty()) {
            // Only bones already stored are searched, so a parent's index is below its child's and
            // no cycle can form.
            bone.parent = data->FindBone(parent);
            if (bone.parent < 0) {
                // Parents come first, so a world pose is computed in one pass.
                Debug::LogWarning(source + ": bone '" + bone.name + "' names the parent '" + parent +
                                  "', which is not listed before it; it hangs from the root");
                // The first bone has nothing to hang from and becomes a root itself; a later one
                // gets bone 0.
                bone.parent = data->bones_.empty() ? -1 : 0;
            }
        }
        bone.x = b.Get<float>("x", 0);
        bone.y = b.Get<float>("y", 0);
        bone.rotation = b.Get<float>("rotation", 0);
        bone.scaleX = b.Get<float>("scaleX", 1);
        bone.scaleY = b.Get<float>("scaleY", 1);
        data->bones_.push_back(bone);
    }
    // Slots fall back to bone 0, so one bone must exist even when the document lists none.
    if (data->bones_.empty()) data->bones_.push_back({"root"});

    for (const JsonReader& s : top.Objects("slots")) {
        Slot slot;
        slot.name = s.Text("name");
        std::string bone = s.Text("bone");
        // FindBone gives -1 for a name it cannot find, and max turns that into bone 0. Leaving the
        // bone out is allowed; only a name that was given and not found is logged.
        slot.bone = std::max(0, data->FindBone(bone));
        if (!bone.empty() && data->FindBone(bone) < 0)
            Debug::LogWarning(source + ": slot '" + slot.name + "' names the unknown bone '" + bone + "'");
        slot.attachment = s.Text("attachment");
        data->slots_.push_back(slot);
    }

    for (const JsonReader& k : top.Objects("skins")) {
        Skin skin;
        skin.name = k.Text("name");
        // One map per slot, filled or not, so a slot index means the same in every skin. The slots
        // must be complete before this point.
        skin.slots.resize(data->slots_.size());
        if (const Json* att = k.Object("attachments")) {
            for (auto& [slot_name, entries] : att->items()) {
                int slot = data->FindSlot(slot_name);
                if (slot < 0 || !entries.is_object()) {
                    Debug::LogWarning(source + ": skin '" + skin.name + "' names the unknown slot '" + slot_name + "'");
                    continue;
                }
                const std::string at = k.PathOf("attachments") + "." + slot_name;
                for (auto& [att_name, a] : entries.items()) {
                    std::string sprite = JsonReader(a, source, at + "." + att_name).Text("sprite");
                    skin.slots[slot][att_name] = {att_name, sprite.empty() ? att_name : sprite};
                }
            }
        }
        data->skins_.push_back(std::move(skin));
    }

    for (const JsonReader& a : top.Objects("animations")) {
        Animation anim;
        anim.name = a.Text("name");
        // Latest key time over bones, attachments and events; it becomes the duration when the
        // document gives none. It starts at 0, so an animation without keys lasts 0 seconds.
        float last_key = 0;
        if (const Json* bones = a.Object("bones")) {
            for (auto& [bone_name, keys] : bones->items()) {
                BoneTimeline timeline;
                timeline.bone = data->FindBone(bone_name);
                if (timeline.bone < 0 || !keys.is_array()) {
                    Debug::LogWarning(source + ": animation '" + anim.name + "' keys the unknown bone '" + bone_name +
                                      "'");
                    continue;
                }
                for (const JsonReader& key : JsonReader::ObjectsOf(keys, source, a.PathOf("bones") + "." + bone_name)) {
                    BoneKey k{key.Get<float>("time", 0),     key.Get<float>("x", 0),      key.Get<float>("y", 0),
                              key.Get<float>("rotation", 0), key.Get<float>("scaleX", 1), key.Get<float>("scaleY", 1)};
                    last_key = std::max(last_key, k.time);
                    timeline.keys.push_back(k);
                }
                // The document may list keys in any order. Keys at equal times keep their document
                // order.
                std::stable_sort(timeline.keys.begin(), timeline.keys.end(),
                                 [](const BoneKey& x, const BoneKey& y) { return x.time < y.time; });
                // Timelines without keys are dropped, so each stored one has a first and a last
                // key.
                if (!timeline.keys.empty()) anim.bones.push_back(std::move(timeline));
            }
        }
        if (const Json* slots = a.Object("attachments")) {
            for (auto& [slot_name, keys] : slots->items()) {
                int slot = data->FindSlot(slot_name);
                if (slot < 0 || !keys.is_array()) {
                    Debug::LogWarning(source + ": animation '" + anim.name + "' keys the unknown slot '" + slot_name +
                                      "'");
                    continue;
                }
                for (const JsonReader& key :
                     JsonReader::ObjectsOf(keys, source, a.PathOf("attachments") + "." + slot_name)) {
                    // Key and time are pushed as a pair, since SortByTime relies on the two lists
                    // matching index by index.
                    anim.attachmentKeys.push_back({slot, key.Text("name")});
                    anim.attachmentTimes.push_back(key.Get<float>("time", 0));
                    last_key = std::max(last_key, anim.attachmentTimes.back());
                }
            }
        }
        for (const JsonReader& e : a.Objects("events")) {
            anim.events.push_back({e.Text("name"), e.Get<int>("int", 0), e.Get<float>("float", 0), e.Text("string")});
            anim.eventTimes.push_back(e.Get<float>("time", 0));
            last_key = std::max(last_key, anim.eventTimes.back());
        }
        // An authored duration wins over the last key, and a negative one becomes 0. This also
        // keeps the bounds of the clamps below in order, which std::clamp requires.
        anim.duration = std::max(0.0f, a.Get<float>("duration", last_key));
        // Entries outside the animation are moved to its edge, not dropped: with duration 1, a key
        // at 1.2 moves to 1 and one at -0.1 to 0. Bone keys keep their times.
        for (float& t : anim.attachmentTimes) t = std::clamp(t, 0.0f, anim.duration);
        for (float& t : anim.eventTimes) t = std::clamp(t, 0.0f, anim.duration);
        // Sorting follows clamping, so entries clamped to the same time stay in document order.
        SortByTime(anim.attachmentKeys, anim.attachmentTimes);
        SortByTime(anim.events, anim.eventTimes);
        // No event lies past the duration now, so appending it keeps the marks sorted. Events at
        // 0.2 and 0.8 with duration 1 give 0.2, 0.8, 1: mark i belongs to event i, and the last
        // mark is the end.
        anim.marks = anim.eventTimes;
        anim.marks.push_back(anim.duration);
        data->animations_.push_back(std::move(anim));
    }
    return data;
}

}  // namespace engine
