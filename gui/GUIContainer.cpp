/*
 * Sets up a scene's GUI root once and then polls the back key every frame. Awake finds the camera
 * and background, loads the stored player state if the start-up scene is not running, and fits
 * both objects to the virtual canvas. Update passes a back press to the topmost window first and
 * to the board second.
 */
#include "gui/GUIContainer.h"

#include <cmath>

#include "data/AllTournamentsData.h"
#include "data/GameData.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "data/InitScript.h"
#include "data/MobilePrefs.h"
#include "data/ServiceHooks.h"
#include "engine/ComponentRegistry.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/toolkit/ScenePaths.h"
#include "foundation/EventManager.h"
#include "foundation/Json.h"
#include "foundation/ValueUpdateEvent.h"
#include "gui/GUIWindow.h"
#include "gui/GuiHooks.h"
#include "screen/GUIManager.h"

namespace mz {

void GUIContainer::Load(const ComponentParams& params) {
    guiCamPath_ = params.String("guiCam");
    backgroundPath_ = params.String("background");
}

void GUIContainer::Awake() {
    if (GameObject* c = ScenePaths::FindObject(gameObject(), guiCamPath_)) guiCam = c;
    if (GameObject* b = ScenePaths::FindObject(gameObject(), backgroundPath_)) background = b;

    if (!InitScript::INITIALIZING) {
        // Opened without the start-up scene: the player state comes from the stored texts.
        // GameManager::Init keeps a stored profile that does not read completely.
        MobilePrefs& prefs = MobilePrefs::Instance();
        GameManager::Instance().Init(
            GameData::Deserialize(Json::Deserialize(prefs.GameDataString())),
            AllTournamentsData::Deserialize(Json::Deserialize(prefs.AllTournamentsDataString())));
        if (EventManager* bus = EventManager::Instance())
            bus->QueueEvent(ValueUpdateEvent(ValueUpdateEvent::ALL, true, 0, 0));
        ServiceHooks::Connection().Synchronize();
    }

    GUIManager& gm = *GUIManager::Instance();
    const float vw = gm.VirtualWidth(), vh = gm.VirtualHeight();
    if (GameObject* cam = guiCam.Get()) {
        // Puts the canvas origin in the top left corner with y running downwards: on an 800 by
        // 1200 canvas the camera goes to (400, -600). Without a camera the root is shifted the
        // opposite way, to (-400, 600), for the same view.
        cam->transform().SetLocalPosition({vw / 2, -vh / 2, cam->transform().localPosition().z});
    } else {
        transform().SetLocalPosition({-vw / 2, vh / 2, transform().localPosition().z});
    }
    if (GameObject* bg = background.Get()) {
        // The height ratio is used for both axes so that the picture keeps its proportions; 1200
        // over a design height of 1000 gives 1.2.
        const float s = vh / gm.DesignHeight();
        bg->transform().SetLocalScale({s, s, 1});
    }
}

void GUIContainer::Update() {
    // Unscaled: a paused game must not freeze the back key.
    if (lastEscape >= 0) {
        lastEscape -= Time::unscaledDeltaTime();
        return;
    }
    if (!Input::BackKeyDown()) return;
    if (!GUIWindow::CloseTopmostWindow() && GameUtils::GameActive())
        GuiHooks::Board().SendBoardEvent("GamePaused", 0, true);
    // The delay starts after every press, even one that closed or paused nothing. Presses made
    // while it runs are dropped, not saved for later.
    lastEscape = NEXT_ESCAPE_DELAY;
}

}  // namespace mz
