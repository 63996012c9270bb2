#pragma once
// The script of the first scene: brings the game from launch to the menu. On start it
// restores the player state from the stored preferences, begins the first full
// synchronisation, starts loading the scene "menu" in the background, clears the
// game-active flag and starts the social-network SDK. In the first frame in which
// the menu is loaded it refreshes every display (the menu's bars and windows register
// only when their scene starts, so the first ALL missed them), makes sure analytics
// run, and removes itself: at once for a returning player, or, while the first-game
// tutorial is not done, 0.2 s after asking the start window to set up that game.
//
// Frame timeline (stepped world): frame 1 Start; frame 2 the load is done and Update
// reacts; the tutorial branch's removal follows two 0.1 s timers on the global timer.
// A load that never finishes keeps the script waiting. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/GameObject.h"  // Scene.h needs it complete
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "foundation/SafeEventListener.h"

namespace mz {

class Camera;
class SpriteBase;

class InitScript : public SafeEventListener {
public:
    // True from the script's start until its removal. The menu root of a scene skips
    // its own restore and synchronisation while it is set.
    static inline bool INITIALIZING = false;

    // How the menu is loaded: by default the current world's background load of the
    // scene, additively. Tests install their own (null restores the default).
    using SceneLoader = std::function<std::shared_ptr<AsyncOperation>(std::string_view sceneName)>;
    static void SetSceneLoader(SceneLoader loader);
    // Starts the background load of the scene "menu" through that loader (the browser
    // build's start-up loads it the same way).
    static std::shared_ptr<AsyncOperation> StartMenuLoad();
    // Once the menu has loaded: sends a player who has not played the first game into
    // it (the starter window hidden, the start window called). False when that game is
    // done and the menu stays as it is.
    static bool SendIntoFirstGame();

    static constexpr std::string_view kMenuScene = "menu";

    // Set in the scene; the script does not use the camera.
    Ref<Camera> cam;
    // The splash sprite: its collection's textures are unloaded at the removal.
    Ref<SpriteBase> sprite;

    // Parameters: "camera" and "sprite", paths of objects below this one.
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void onMenuLoaded();
    void onFirstDelay();
    void selfDestruct();

    std::shared_ptr<AsyncOperation> async;  // the menu load; null before start and once handled
    bool valuesUpdated = false;             // the refresh after loading has been queued
    std::string cameraPath_, spritePath_;
};

}  // namespace mz
