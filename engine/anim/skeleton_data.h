#pragma once
// The data of a 2D skeleton, loaded from "<path>.skeleton.json" (format in assets/README.md):
// bones, slots, skins of attachments, and animations with their durations, bone keys,
// attachment keys and events. Drawing is a stand-in: an attachment names a sprite.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/data/reflect.h"

namespace engine {

class SkeletonData : public Object {
public:
    struct Bone {
        std::string name;
        int parent = -1;                                           // index of an earlier bone; -1 for the root
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // setup pose, degrees for rotation
    };
    struct Slot {
        std::string name;
        int bone = 0;
        std::string attachment;  // shown in the setup pose; empty for none
    };
    struct Attachment {
        std::string name;
        std::string sprite;  // the picture drawn for it; its name when the data gives none
    };
    struct Skin {
        std::string name;
        std::vector<std::map<std::string, Attachment>> slots;  // per slot index: attachments by name
        const Attachment* Find(int slot, const std::string& attachment) const;
    };
    // Offsets from the setup pose: position and rotation are added, scale multiplies.
    struct BoneKey {
        float time = 0;
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    };
    struct BoneTimeline {
        int bone = 0;
        std::vector<BoneKey> keys;  // in time order
    };
    struct AttachmentKey {
        int slot = 0;
        std::string name;  // empty hides the slot
    };
    struct Event {
        std::string name;
        int intValue = 0;
        float floatValue = 0;
        std::string stringValue;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<BoneTimeline> bones;
        // Attachment keys and events, each with a parallel list of times (in time order).
        std::vector<AttachmentKey> attachmentKeys;
        std::vector<float> attachmentTimes;
        std::vector<Event> events;
        std::vector<float> eventTimes;
        // The event times, then the duration: what a pass of playback can pass, in time order.
        std::vector<float> marks;
    };

    const std::vector<Bone>& Bones() const { return bones_; }
    const std::vector<Slot>& Slots() const { return slots_; }
    const std::vector<Skin>& Skins() const { return skins_; }
    const std::vector<Animation>& Animations() const { return animations_; }
    int FindBone(const std::string& name) const;
    int FindSlot(const std::string& name) const;
    const Skin* FindSkin(const std::string& name) const;
    const Skin* DefaultSkin() const { return FindSkin("default"); }
    const Animation* FindAnimation(const std::string& name) const;

    // Problems in the data are logged with `source`; the faulty part is left out. Null only when
    // the document is not an object.
    static std::unique_ptr<SkeletonData> FromJson(const Json& doc, const std::string& source);

private:
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<Skin> skins_;
    std::vector<Animation> animations_;
};

}  // namespace engine
