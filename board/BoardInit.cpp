/*
 * Resolves a board root's containers and camera in steps that build on each other: Load reads the
 * paths, Awake binds them to objects, and Start copies the bound references into the bundle.
 */
#include "board/BoardInit.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/render/Camera.h"

namespace mz {

void BoardInit::Load(const ComponentParams& params) {
    paths_.Read(params, {"bgCont", "mainCont", "selectCont", "effectHighlightCont", "cam"});
}

void BoardInit::Awake() {
    GameObject& o = gameObject();
    paths_.Bind(o, "bgCont", bgCont);
    paths_.Bind(o, "mainCont", mainCont);
    paths_.Bind(o, "selectCont", selectCont);
    paths_.Bind(o, "effectHighlightCont", effectHighlightCont);
    paths_.Bind(o, "cam", cam);
}

void BoardInit::Start() {
    bundle.bgCont = bgCont;
    bundle.selectCont = selectCont;
    bundle.effectHighlightCont = effectHighlightCont;
    bundle.cam = cam;
}

void BoardInit::Update() {
    if (gameBoard) gameBoard->Update();
    // The subtraction relies on the four key codes being consecutive: Alpha3 gives 3. The return
    // stops at the first key found, so two keys pressed in one frame load the scene once.
    for (KeyCode key : {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4}) {
        if (Input::GetKeyDown(key)) {
            reload(static_cast<int>(key) - static_cast<int>(KeyCode::Alpha1) + 1);
            return;
        }
    }
}

void BoardInit::reload(int) {
    World::Current().LoadScene("Untitled", LoadSceneMode::Single);
}

}  // namespace mz
