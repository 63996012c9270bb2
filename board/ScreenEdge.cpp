/*
 * Fits a frame sprite to the virtual screen once, in Start, and from then on only changes its
 * colour when a window event asks for it. The verb table links the event's verb to showColor,
 * which takes the colour straight from the event.
 */
#include "board/ScreenEdge.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "foundation/EventManager.h"
#include "foundation/WindowEvent.h"
#include "screen/GUIManager.h"
#include "sprites/SlicedRepeatSprite.h"

namespace mz {

void ScreenEdge::Load(const ComponentParams& params) {
    paths_.Read(params, {"bgSprite"});
}

void ScreenEdge::Awake() {
    // Without a path, the sprite on this object.
    if (paths_.Has("bgSprite"))
        paths_.Bind(gameObject(), "bgSprite", bgSprite);
    else
        bgSprite = gameObject().GetComponent<SlicedRepeatSprite>();
}

void ScreenEdge::Start() {
    GUIManager* screen = GUIManager::Instance();
    const float vw = screen->VirtualWidth(), vh = screen->VirtualHeight();
    if (SlicedRepeatSprite* frame = bgSprite.Get()) {
        frame->SetDimensions({vw, vh});
        Transform& t = frame->transform();
        // The offset is added to the position set in the scene: a 1000 by 600 screen moves the
        // frame 500 right and 300 down.
        t.SetLocalPosition(t.localPosition() + Vector3(vw * 0.5f, -vh * 0.5f, 0));
        frame->SetColor(Color::Clear());
    }
    // Listening starts last, so a colour brought by an event is never wiped by the clearing above.
    ListenToWindowEvents();
}

const WindowVerbs* ScreenEdge::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<ScreenEdge>({
        {"ShowColor", &ScreenEdge::showColor},
    });
    return &verbs;
}

void ScreenEdge::showColor(const WindowEvent& e) {
    if (SlicedRepeatSprite* frame = bgSprite.Get()) frame->SetColor(e.color);
}

}  // namespace mz
