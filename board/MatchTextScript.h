#pragma once
// The big centre text of a game ("ready", "go", the time-out, extra time, the final
// splash): on ("MatchText", "Show", category = text id) a copy of the hidden template
// sprite shows the sprite "text_" + id, grows in, swells a little and shrinks away.
// Texts shown in quick succession overlap, each on its own copy; a copy stays,
// invisible, until the game scene goes.
//
// Parameters: "matchTextSprite" (path of the template sprite's object).

#include <string>

#include "engine/Ref.h"
#include "engine/toolkit/ScenePaths.h"
#include "foundation/WindowListener.h"

namespace mz {

class SpriteBase;

class MatchTextScript : public WindowListener {
public:
    Ref<SpriteBase> matchTextSprite;

    void initEffect(const std::string& id);
    // The width of a sprite's mesh along x times its x scale; nothing calls it.
    static float getSpriteWidth(const SpriteBase& sprite);

    void Load(const ComponentParams& params) override;

    const WindowVerbs* GetWindowVerbs() const override;

protected:
    void Awake() override;

private:
    void answerShow(const WindowEvent& e) { initEffect(e.category); }
    ScenePaths paths_;
};

}  // namespace mz
