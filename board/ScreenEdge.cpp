#include "board/ScreenEdge.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "foundation/EventManager.h"
#include "foundation/WindowEvent.h"
#include "screen/GUIManager.h"
#include "sprites/SlicedRepeatSprite.h"

namespace mz {

void ScreenEdge::Load(const ComponentParams& params) {
    spritePath_ = params.String("bgSprite");
}

void ScreenEdge::Awake() {
    GameObject* o = &gameObject();
    if (!spritePath_.empty())
        if (Transform* t = transform().Find(spritePath_)) o = &t->gameObject();
    bgSprite = o->GetComponent<SlicedRepeatSprite>();
}

void ScreenEdge::Start() {
    GUIManager* screen = GUIManager::Instance();
    const float vw = screen->VirtualWidth(), vh = screen->VirtualHeight();
    if (SlicedRepeatSprite* frame = bgSprite.Get()) {
        frame->SetDimensions({vw, vh});
        Transform& t = frame->transform();
        t.SetLocalPosition(t.localPosition() + Vector3(vw * 0.5f, -vh * 0.5f, 0));
        frame->SetColor(Color::Clear());
    }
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
