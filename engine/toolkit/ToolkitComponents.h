#pragma once

namespace mz {
class ComponentRegistry;
// "Sprite", "SlicedSprite", "TiledSprite", "ClippedSprite", "SpriteMeshAnimation",
// "SpriteText", "SpriteBatch", "BoxCollider", "BoxCollider2D", "UIItem", "UIButton",
// "UIToggleButton", "UISlider", "UIProgressBar", "UIScrollableArea", "UICamera",
// "ParticleSystem".
void RegisterToolkitComponents(ComponentRegistry& registry);
}  // namespace mz
