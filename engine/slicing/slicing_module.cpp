/*
 * Registers the slicer's marker type under the name "Sliceable", at most once per process.
 */
#include "engine/slicing/slicing_module.h"

#include "engine/core/type_registry.h"
#include "engine/slicing/sliceable.h"

namespace engine {

void RegisterSlicingModule() {
    static bool done = false;
    if (done) return;
    done = true;
    TypeRegistry::Register<Sliceable>("Sliceable");
}

}  // namespace engine
