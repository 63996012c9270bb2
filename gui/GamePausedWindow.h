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

    // Whether a pause window exists to answer the board's pause (the developer board's
    // scenes have none).
    static bool Present() { return live_ > 0; }

    const MessageTable* GetMessageTable() const override;
    // Parameters: "title", "resumeText", "quitText" (paths).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline int live_ = 0;
    bool counted_ = false;
    std::string paths_[3];
};

}  // namespace mz
