#pragma once
// A bare board root for experiments in a scene of its own ("Untitled"): it gathers
// the board's containers and camera but makes no board; each frame it advances the
// board it has (none), and any of the keys 1 to 4 reloads the scene "Untitled" alone,
// replacing every open scene.
//
// Parameters: "bgCont", "mainCont", "selectCont", "effectHighlightCont", "cam" (paths).

#include <memory>
#include <string>
#include <vector>

#include "board/GameBoard.h"
#include "engine/Component.h"
#include "engine/toolkit/ScenePaths.h"

namespace mz {

class BoardInit : public Component {
public:
    Ref<GameObject> bgCont, mainCont, selectCont, effectHighlightCont;
    Ref<Camera> cam;
    GameBoard::GameObjectParams bundle;

    // The level is not used: the scene comes back as it was authored.
    void reload(int level);

    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    ScenePaths paths_;
    std::unique_ptr<GameBoard> gameBoard;
};

}  // namespace mz
