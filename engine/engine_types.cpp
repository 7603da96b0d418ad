/*
 * Fills the type registry in one call: the transform is registered right here, and each of the
 * other engine modules is set up through its own register function.
 */
#include "engine/engine_types.h"

#include "engine/anim/anim_module.h"
#include "engine/audio/audio_module.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/tween/tween_module.h"
#include "engine/input/input_module.h"
#include "engine/physics/physics_module.h"
#include "engine/platform/platform_module.h"
#include "engine/pool/pool_module.h"
#include "engine/render/render_module.h"
#include "engine/slicing/slicing_module.h"
#include "engine/ui/ui_module.h"

namespace engine {

void RegisterEngineTypes() {
    // Scene files and templates refer to the type by this string, so a changed name would no
    // longer match existing data.
    TypeRegistry::Register<Transform>("Transform");
    RegisterAnimModule();
    RegisterAudioModule();
    RegisterTweenModule();
    RegisterRenderModule();
    RegisterInputModule();
    RegisterPhysicsModule();
    RegisterPlatformModule();
    RegisterPoolModule();
    RegisterSlicingModule();
    RegisterUiModule();
}

}  // namespace engine
