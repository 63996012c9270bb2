#pragma once
// The notification opt-in prompt ("EnableNotificationsWindow", "Show" with the kind in
// `param`). Nothing opens it today.

#include <string>

#include "engine/Ref.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/WindowListener.h"

namespace mz {

class EnableNotificationsWindow : public ComponentOf<EnableNotificationsWindow, WindowListener> {
public:
    static constexpr int TYPE_LIVES = 1;
    static constexpr int TYPE_TOURNAMENT = 2;
    static constexpr int TYPE_CHALLENGE = 3;

    Ref<SpriteText> mainText;

    void EnableNotifications();

    const MessageTable* GetMessageTable() const override;
    const WindowVerbs* GetWindowVerbs() const override;
    // Parameters: "mainText" (path), "wrap" ({"mainText": characters per line}).
    void Load(const ComponentParams& params) override;

protected:
    void Awake() override;

private:
    void answerShow(const WindowEvent& e);
    std::string mainTextPath_;
    int mainTextWrap_ = 0;
};

}  // namespace mz
