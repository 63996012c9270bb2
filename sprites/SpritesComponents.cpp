#include "sprites/SpritesComponents.h"

#include "engine/ComponentRegistry.h"
#include "sprites/SlicedRepeatSprite.h"

namespace mz {

void RegisterSpritesComponents(ComponentRegistry& registry) {
    registry.Register<SlicedRepeatSprite>("SlicedRepeatSprite");
}

}  // namespace mz
