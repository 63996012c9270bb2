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

void RegisterToolkitComponents(ComponentRegistry& registry) {
    registry.Register<Sprite>("Sprite");
    registry.Register<SlicedSprite>("SlicedSprite");
    registry.Register<TiledSprite>("TiledSprite");
    registry.Register<ClippedSprite>("ClippedSprite");
    registry.Register<SpriteMeshAnimation>("SpriteMeshAnimation");
    registry.Register<SpriteText>("SpriteText");
    registry.Register<SpriteBatch>("SpriteBatch");
    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<BoxCollider2D>("BoxCollider2D");
    registry.Register<UIItem>("UIItem");
    registry.Register<UIButton>("UIButton");
    registry.Register<UIToggleButton>("UIToggleButton");
    registry.Register<UISlider>("UISlider");
    registry.Register<UIProgressBar>("UIProgressBar");
    registry.Register<UIScrollableArea>("UIScrollableArea");
    registry.Register<UICamera>("UICamera");
    registry.Register<ParticleSystem>("ParticleSystem");
}

}  // namespace mz
