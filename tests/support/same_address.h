#pragma once
// Address reuse on demand. An allocator may place a new object where a freed one lived; these
// helpers make that happen every time, so a check that compares addresses instead of identities
// fails reliably (and under the sanitizers too, whose allocator never reuses memory soon).
#include <new>

#include "engine/core/component.h"
#include "engine/data/reflect.h"

namespace support {

// Ends `old` and makes a fresh T in its memory; the owner of `old` now owns the new object.
template <class T>
T* RemakeInPlace(T* old) {
    old->~T();
    return ::new (static_cast<void*>(old)) T();
}

// Points the component's reference field at `target` the way scene data does: through
// reflection, past the component's own setter.
inline void LoadReference(engine::Component* component, const char* field, engine::Object* target) {
    struct To : engine::RefContext {
        engine::Object* target = nullptr;
        engine::Json Encode(const engine::Object*) override { return {{"ref", "target"}}; }
        engine::Object* Decode(const engine::Json&, const std::type_info&) override { return target; }
    } refs;
    refs.target = target;
    engine::Reflection::LoadFields(component, engine::Json{{field, {{"ref", "target"}}}}, &refs);
}

}  // namespace support
