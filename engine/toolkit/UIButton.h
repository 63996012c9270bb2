#pragma once
// A UI item that shows its state on a sprite: another sprite name and/or colour while
// pressed and while the mouse is over it. Empty names and unset colours leave that part
// of the look alone.

#include <optional>
#include <string>

#include "engine/toolkit/UIItem.h"

namespace mz {

class SpriteBase;

class UIButton : public ComponentOf<UIButton, UIItem> {
public:
    // Sprite names in the target sprite's collection; normal defaults to the sprite's own.
    std::string normalSprite, pressedSprite, hoverSprite;
    // Colours; normal defaults to the sprite's own when pressed or hover is set.
    std::optional<Color> normalColor, pressedColor, hoverColor;

    // The sprite that shows the state: the one on this object unless "sprite" names another.
    SpriteBase* targetSprite() const;
    // Shows the current state (after changing the settings above).
    void Refresh();

    // Parameters: those of UIItem, "sprite" (path to the sprite's object), "normalSprite",
    // "pressedSprite", "hoverSprite", "normalColor", "pressedColor", "hoverColor".
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnItemEvent(UIItemEvent e) override;

private:
    std::string spritePath_;
    Ref<SpriteBase> sprite_;
};

}  // namespace mz
