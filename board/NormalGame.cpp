/*
 * Joins the window events on waking and maps the verb "Destroy" through one shared table to a
 * method that hands its own object to the world.
 */
#include "board/NormalGame.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "foundation/EventManager.h"
#include "foundation/WindowEvent.h"

namespace mz {

void NormalGame::Awake() {
    ListenToWindowEvents();
}

const WindowVerbs* NormalGame::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<NormalGame>({
        {"Destroy", &NormalGame::destroySelf},
    });
    return &verbs;
}

void NormalGame::destroySelf() {
    gameObject().world().Destroy(&gameObject());
}

}  // namespace mz
