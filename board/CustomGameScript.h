#pragma once
// The developer's start of a game on a level of choice, without a life spent or the
// start window's bookkeeping: the typed number n starts level 20000 + n (so "5" gives
// 20005) with the developer's power-ups (none unless the command line chose some),
// loads the scene "normal" on top and hides the menus.
//
// The command line's developer level (DEVELOPER_LEVEL, a level id) starts that level
// as soon as the script starts: the scene "Untitled" then opens straight into a game,
// and every reload of it (BoardInit) plays the level again.
//
// Parameters: "input" (path of the object whose SpriteText holds the typed number).

#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/toolkit/ScenePaths.h"
#include "foundation/SafeEventListener.h"

namespace mz {

class SpriteText;

class CustomGameScript : public SafeEventListener {
public:
    // The level id the command line asked for, if any.
    static inline std::optional<int> DEVELOPER_LEVEL;
    // The power-ups the command line chose for every game of the developer board.
    static inline std::vector<int> DEVELOPER_POWERUPS;

    Ref<SpriteText> input;

    // Bound to a button: the level from the typed number.
    void StartGame();
    // The same steps on a given level id.
    void StartGameOnLevel(int levelId);

    const MessageTable* GetMessageTable() const override;
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Start() override;

private:
    ScenePaths paths_;
};

}  // namespace mz
