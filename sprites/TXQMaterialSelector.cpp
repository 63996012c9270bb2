/*
 * Chooses one of two templates by window size and device class, and uses an instance of it just
 * long enough to run its material changer. The new textures live in the materials, so they outlast
 * the instance.
 */
#include "sprites/TXQMaterialSelector.h"

#include <algorithm>
#include <exception>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "foundation/Utils.h"
#include "screen/GUIManager.h"
#include "sprites/TXQMaterialChanger.h"

namespace mz {

// The limit itself counts as full size: 1920 x 1080 has a smaller side of 1080 and gets full, 1280
// x 720 gets half.
bool TXQMaterialSelector::UseHalf(int screenWidth, int screenHeight, bool isCellphone) {
    return isCellphone || std::min(screenWidth, screenHeight) < MAX_SIZE_HALF;
}

void TXQMaterialSelector::Awake() {
    World& world = World::Current();
    const bool half = UseHalf(world.screenWidth(), world.screenHeight(), GUIManager::Instance()->IsCellphone());
    Utils::DebugLog("isHalf: %s", half ? "true" : "false");
    const auto tmpl = Template::Load(half ? "TXQChangerHalf" : "TXQChangerFull");  // logs a missing one
    if (!tmpl) return;
    GameObject* instance = world.Instantiate(*tmpl);
    if (!instance) return;
    // Catching here lets control reach DestroyImmediate after a failure too, so the helper object
    // does not stay in the world.
    try {
        if (auto* changer = instance->GetComponent<TXQMaterialChanger>()) changer->Change();
    } catch (const std::exception& e) {
        Log::Warning(std::string("texture quality: ") + e.what() + "; the remaining materials keep their textures");
    }
    world.DestroyImmediate(instance);
}

}  // namespace mz
