#pragma once
// The start-up of the browser build, in place of InitScript: the hosting page, not the
// stored preferences, supplies the player's record. On start it marks the start-up
// (InitScript::INITIALIZING), resets the open-window count and clears the game-active
// flag. Each frame until a record is installed it asks the bridge for the page's start
// parameters (the bridge's first use sends "GetHostParams"); once they have arrived it
// reads them as a synchronisation reply and, when the reply carries a valid player
// record with a user id, installs it:
//   - the session values, and the client is synchronised;
//   - the record's last-life time and challenge deadlines made absolute, as a
//     synchronisation does; the record and tournaments become the player state;
//   - the record's user id and token become this browser's registration, so the
//     synchronisation that follows speaks for the page's player instead of registering
//     a new one (none is started before: a fresh browser would register an account of
//     its own and replace the page's player with it).
// Anything else keeps it waiting, one attempt per frame. 0.1 s after the record it loads
// the scene "menu" in the background; when the menu is there it refreshes every display
// without animation, makes sure analytics run, and finishes: at once for a player who
// has done the first-game tutorial, else after asking the starter window to step aside
// and the start window to set up that game, two 0.1 s timer steps later. Finishing
// refreshes the displays again (animated), ends the start-up, removes this object and
// tells the page (BrowserManager::LoadingDone). Main thread only.

#include <memory>

#include "engine/Component.h"
#include "engine/Scene.h"

namespace mz {

class InitBrowserScript : public ComponentOf<InitBrowserScript> {
public:
    static constexpr float kMenuDelay = 0.1f;    // s from the installed record to the menu load
    static constexpr float kRemovalStep = 0.1f;  // s, each of the tutorial branch's two steps

    // True until the page's record has been installed.
    bool getGameData = true;

protected:
    void Start() override;
    void Update() override;

private:
    bool installGameData();
    void startMenuLoad();
    void onMenuLoaded();
    void onFirstDelay();
    void selfDestruct();

    std::shared_ptr<AsyncOperation> async;  // the menu load; null before and once handled
};

}  // namespace mz
