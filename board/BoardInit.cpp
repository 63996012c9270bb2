#include "board/BoardInit.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/render/Camera.h"

namespace mz {

void BoardInit::Load(const ComponentParams& params) {
    for (const char* key : {"bgCont", "mainCont", "selectCont", "effectHighlightCont", "cam"})
        if (params.Has(key)) paths_.emplace_back(key, params.String(key));
}

void BoardInit::Awake() {
    for (const auto& [key, path] : paths_) {
        Transform* t = transform().Find(path);
        if (!t) continue;
        GameObject* o = &t->gameObject();
        if (key == "bgCont") bgCont = o;
        if (key == "mainCont") mainCont = o;
        if (key == "selectCont") selectCont = o;
        if (key == "effectHighlightCont") effectHighlightCont = o;
        if (key == "cam") cam = o->GetComponent<Camera>();
    }
}

void BoardInit::Start() {
    bundle.bgCont = bgCont;
    bundle.selectCont = selectCont;
    bundle.effectHighlightCont = effectHighlightCont;
    bundle.cam = cam;
}

void BoardInit::Update() {
    if (gameBoard) gameBoard->Update();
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
