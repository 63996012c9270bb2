#pragma once
// A banner text shown for two seconds ("MessageTicker", "Show" with the text in
// `category`); a new text while one shows replaces it and restarts the two seconds.

#include <string>

#include "engine/Ref.h"
#include "engine/toolkit/SpriteBase.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/WindowListener.h"

namespace mz {

class MessageTicker : public ComponentOf<MessageTicker, WindowListener> {
public:
    Ref<SpriteBase> background;
    Ref<SpriteText> mainText;
    float TIME_LENGTH = 2;          // s
    float FADE_IN_OUT_TIME = 0.2f;  // s
    float MAX_BG_ALPHA = 0.7f;

    static void ShowMessage(const std::string& message);
    // "<name> can't receive challenges right now." with the name in the ticker's colour 1.
    static void ShowMessageChallengeError(const std::string& name);

    bool IsShown() const { return isShown; }
    float TimeLeft() const { return timeLeft; }
    void Show(const std::string& text);

    // Tween receiver and completion.
    void updateAlpha(float alpha);
    void closeWindow();

    const MessageTable* GetMessageTable() const override;
    const WindowVerbs* GetWindowVerbs() const override;
    // Parameters: "background", "mainText" (paths).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void answerShow(const WindowEvent& e);
    bool isShown = false;
    float timeLeft = 0;  // s
    std::string backgroundPath_, mainTextPath_;
};

}  // namespace mz
