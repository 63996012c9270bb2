#pragma once
// The pause window's content ("GamePaused", shown by the board when it pauses): resume
// the game at once, or quit it without a result.

#include <string>

#include "engine/Ref.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/SafeEventListener.h"

namespace mz {

class GamePausedWindow : public ComponentOf<GamePausedWindow, SafeEventListener> {
public:
    Ref<SpriteText> title, resumeText, quitText;

    void Resume();
    void Quit();

    const MessageTable* GetMessageTable() const override;
    // Parameters: "title", "resumeText", "quitText" (paths).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Start() override;

private:
    std::string paths_[3];
};

}  // namespace mz
