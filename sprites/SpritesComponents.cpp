#include "sprites/SpritesComponents.h"

#include "engine/ComponentRegistry.h"
#include "sprites/EdgesSprite.h"
#include "sprites/OpaqueSprite.h"
#include "sprites/ReverseSlicedSprite.h"
#include "sprites/SlicedRepeatSprite.h"
#include "sprites/SlicedSpriteEdge.h"

namespace mz {

void RegisterSpritesComponents(ComponentRegistry& registry) {
    registry.Register<EdgesSprite>("EdgesSprite");
    registry.Register<OpaqueSprite>("OpaqueSprite");
    registry.Register<ReverseSlicedSprite>("ReverseSlicedSprite");
    registry.Register<SlicedRepeatSprite>("SlicedRepeatSprite");
    registry.Register<SlicedSpriteEdge>("SlicedSpriteEdge");
}

}  // namespace mz
