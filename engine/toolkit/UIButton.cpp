/*
 * Keeps one target sprite in step with the press and hover flags held by UIItem. Load only stores
 * settings, Awake then finds the sprite and fills in a missing normal look, and item events and
 * disabling lead to Refresh, which works the look out afresh from the flags.
 */
#include "engine/toolkit/UIButton.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/toolkit/SpriteBase.h"

namespace mz {

SpriteBase* UIButton::targetSprite() const {
    return sprite_.Get();
}

void UIButton::Awake() {
    if (GameObject* o = UIBinding::ResolvePath(gameObject(), spritePath_)) sprite_ = o->GetComponent<SpriteBase>();
    SpriteBase* s = sprite_.Get();
    if (!s) return;
    // Taken before Refresh changes the sprite; otherwise a button with just a pressedSprite would
    // have no name to return to on release.
    if (normalSprite.empty() && (!pressedSprite.empty() || !hoverSprite.empty()))
        normalSprite = s->GetSpriteNameById(s->spriteId());
    if (!normalColor && (pressedColor || hoverColor)) normalColor = s->color();
}

void UIButton::Refresh() {
    SpriteBase* s = sprite_.Get();
    if (!s) return;
    const bool pressed = isPressed() && isActiveAndEnabled(), hovered = isHovered() && isActiveAndEnabled();
    // Pressed outranks hovered, but a state without its own sprite falls through: pressed and
    // hovered with only hoverSprite set shows hoverSprite. Colours choose separately below.
    const std::string& name = pressed && !pressedSprite.empty() ? pressedSprite
                              : hovered && !hoverSprite.empty() ? hoverSprite
                                                                : normalSprite;
    const std::optional<Color>& color = pressed && pressedColor ? pressedColor
                                        : hovered && hoverColor ? hoverColor
                                                                : normalColor;
    if (!name.empty() && s->GetSpriteNameById(s->spriteId()) != name) s->SetSprite(name);
    if (color) s->SetColor(*color);
}

void UIButton::OnItemEvent(UIItemEvent) {
    Refresh();
}

// The base clears both flags first, so Refresh settles on the normal look.
void UIButton::OnDisable() {
    UIItem::OnDisable();
    Refresh();
}

void UIButton::Load(const ComponentParams& params) {
    UIItem::Load(params);
    spritePath_ = params.String("sprite", spritePath_);
    normalSprite = params.String("normalSprite", normalSprite);
    pressedSprite = params.String("pressedSprite", pressedSprite);
    hoverSprite = params.String("hoverSprite", hoverSprite);
    if (params.Has("normalColor")) normalColor = params.ColorValue("normalColor", Color::White());
    if (params.Has("pressedColor")) pressedColor = params.ColorValue("pressedColor", Color::White());
    if (params.Has("hoverColor")) hoverColor = params.ColorValue("hoverColor", Color::White());
}

}  // namespace mz
