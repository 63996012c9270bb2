/*
 * Binds component classes to the text names that stand for them in scene data, one Register call
 * for each pair, all into the registry the caller passes in. The function keeps no state of its
 * own, so what it does lasts only in that registry. The class is the template argument and the
 * name is a separate string, so the compiler does not check that the two agree. Each registered
 * class also needs its header included above.
 */
#include "sprites/SpritesComponents.h"

#include "engine/ComponentRegistry.h"
#include "sprites/ChangeGradientOpaque.h"
#include "sprites/ChangeOpaque.h"
#include "sprites/EdgesSprite.h"
#include "sprites/FishGenerator.h"
#include "sprites/Gradient4Animate.h"
#include "sprites/Gradient4Animate6Colors.h"
#include "sprites/Gradient6Animate.h"
#include "sprites/GradientBuilder.h"
#include "sprites/GradientFullscreen.h"
#include "sprites/GradientSprite.h"
#include "sprites/MapFish.h"
#include "sprites/OpaqueSprite.h"
#include "sprites/ReverseSlicedSprite.h"
#include "sprites/SlicedRepeatSprite.h"
#include "sprites/SlicedSpriteEdge.h"
#include "sprites/TXQMaterialChanger.h"
#include "sprites/TXQMaterialSelector.h"
#include "sprites/TiltEffect.h"
#include "sprites/TopRayScript.h"
#include "sprites/TopSurfaceScript.h"
#include "sprites/UIMaskMesh.h"
#include "sprites/UISlicedProgressBar.h"

namespace mz {

// The string is the lookup key and does not follow the class: renaming a C++ type leaves it
// untouched, while changing the string cuts off data that still uses the old name. A further
// component takes two edits here, its include and its Register line. TXQMaterialChanger, for one,
// is fetched by type from an instantiated template in TXQMaterialSelector.
void RegisterSpritesComponents(ComponentRegistry& registry) {
    registry.Register<EdgesSprite>("EdgesSprite");
    registry.Register<TXQMaterialSelector>("TXQMaterialSelector");
    registry.Register<TXQMaterialChanger>("TXQMaterialChanger");
    registry.Register<UIMaskMesh>("UIMaskMesh");
    registry.Register<UISlicedProgressBar>("UISlicedProgressBar");
    registry.Register<FishGenerator>("FishGenerator");
    registry.Register<MapFish>("MapFish");
    registry.Register<TopRayScript>("TopRayScript");
    registry.Register<TopSurfaceScript>("TopSurfaceScript");
    registry.Register<TiltEffect>("TiltEffect");
    registry.Register<GradientSprite>("GradientSprite");
    registry.Register<ChangeOpaque>("ChangeOpaque");
    registry.Register<ChangeGradientOpaque>("ChangeGradientOpaque");
    registry.Register<GradientBuilder>("GradientBuilder");
    registry.Register<GradientFullscreen>("GradientFullscreen");
    registry.Register<Gradient4Animate>("Gradient4Animate");
    registry.Register<Gradient4Animate6Colors>("Gradient4Animate6Colors");
    registry.Register<Gradient6Animate>("Gradient6Animate");
    registry.Register<OpaqueSprite>("OpaqueSprite");
    registry.Register<ReverseSlicedSprite>("ReverseSlicedSprite");
    registry.Register<SlicedRepeatSprite>("SlicedRepeatSprite");
    registry.Register<SlicedSpriteEdge>("SlicedSpriteEdge");
}

}  // namespace mz
