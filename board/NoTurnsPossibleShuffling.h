#pragma once
// The notice that no move is possible and the board is shuffled: on
// ("NoTurnsPossibleShuffling", "Show") it counts `showTime` seconds down, then asks
// for its own hiding with ("NoTurnsPossibleShuffling", "Hide"). It shows and hides
// nothing itself.
//
// Parameters: "noTurnsText", "shufflingText" (paths), "showTime", "hideDelay" (s).

#include <string>

#include "engine/Ref.h"
#include "engine/toolkit/ScenePaths.h"
#include "foundation/WindowListener.h"

namespace mz {

class SpriteText;

class NoTurnsPossibleShuffling : public WindowListener {
public:
    Ref<SpriteText> noTurnsText, shufflingText;
    float showTime = 0;   // seconds
    float hideDelay = 0;  // seconds
    bool isShown = false;
    float timeLeft = 0;  // seconds

    void Load(const ComponentParams& params) override;

    const WindowVerbs* GetWindowVerbs() const override;

protected:
    void Awake() override;
    void Update() override;

private:
    void answerShow();
    ScenePaths paths_;
};

}  // namespace mz
