/*
 * Enters the toolkit's component classes in a registry that the caller owns, in one function that
 * keeps no state of its own.
 */
#include "engine/toolkit/ToolkitComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/toolkit/BoxCollider.h"
#include "engine/toolkit/BoxCollider2D.h"
#include "engine/toolkit/ClippedSprite.h"
#include "engine/toolkit/ParticleSystem.h"
#include "engine/toolkit/SlicedSprite.h"
#include "engine/toolkit/Sprite.h"
#include "engine/toolkit/SpriteBatch.h"
#include "engine/toolkit/SpriteMeshAnimation.h"
#include "engine/toolkit/SpriteText.h"
#include "engine/toolkit/TiledSprite.h"
#include "engine/toolkit/UIButton.h"
#include "engine/toolkit/UICamera.h"
#include "engine/toolkit/UIItem.h"
#include "engine/toolkit/UIProgressBar.h"
#include "engine/toolkit/UIScrollableArea.h"
#include "engine/toolkit/UISlider.h"
#include "engine/toolkit/UIToggleButton.h"

namespace mz {

// Each class needs its full definition here, hence the include for every line. A new toolkit
// component takes both an include and a line in this list, and its name belongs in the header's
// list, which follows the same order. ComponentRegistry is only forward-declared in that header,
// so callers that create or use a registry must include its own header themselves.
void RegisterToolkitComponents(ComponentRegistry& registry) {
    MZ_REGISTER_COMPONENT(registry, Sprite);
    MZ_REGISTER_COMPONENT(registry, SlicedSprite);
    MZ_REGISTER_COMPONENT(registry, TiledSprite);
    MZ_REGISTER_COMPONENT(registry, ClippedSprite);
    MZ_REGISTER_COMPONENT(registry, SpriteMeshAnimation);
    MZ_REGISTER_COMPONENT(registry, SpriteText);
    MZ_REGISTER_COMPONENT(registry, SpriteBatch);
    MZ_REGISTER_COMPONENT(registry, BoxCollider);
    MZ_REGISTER_COMPONENT(registry, BoxCollider2D);
    MZ_REGISTER_COMPONENT(registry, UIItem);
    MZ_REGISTER_COMPONENT(registry, UIButton);
    MZ_REGISTER_COMPONENT(registry, UIToggleButton);
    MZ_REGISTER_COMPONENT(registry, UISlider);
    MZ_REGISTER_COMPONENT(registry, UIProgressBar);
    MZ_REGISTER_COMPONENT(registry, UIScrollableArea);
    MZ_REGISTER_COMPONENT(registry, UICamera);
    MZ_REGISTER_COMPONENT(registry, ParticleSystem);
}

}  // namespace mz
