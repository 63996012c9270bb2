#pragma once
// What the desktop shows once a game of the developer board has ended and no game runs:
// the result the desktop stand-in of the end window was given (score, bonus, total,
// coins and XP) and how to play again. A click or tap anywhere then reloads the scene
// "Untitled" alone, which plays the command line's level again (as the keys 1 to 4 do).
// While a game runs, or before any has ended, the text's object is hidden.
//
// Parameters: "text" (path of the child whose SpriteText shows the result).

#include <string>

#include "board/GameBoard.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/toolkit/ScenePaths.h"

namespace mz {

class SpriteText;

class DesktopResultScreen : public Component {
public:
    Ref<SpriteText> text;

    // The lines shown for a result (the heading in the text's first inline colour, the
    // invitation in its second).
    static std::string Describe(const GameBoard::GameResult& result);

    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Update() override;

private:
    ScenePaths paths_;
};

}  // namespace mz
