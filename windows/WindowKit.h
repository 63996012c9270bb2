#pragma once
// Small helpers the game windows share: setting texts and objects, sending window
// events, sounds, value updates and server actions. Main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/GameBoard.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/WindowEvent.h"

namespace mz {

class ActionData;

class WindowKit {
public:
    WindowKit() = delete;

    static void SetText(const Ref<SpriteText>& text, const std::string& value);
    static void SetTexts(const std::vector<Ref<SpriteText>>& texts, const std::string& value);
    static void SetActive(const Ref<GameObject>& object, bool active);
    static void SetActiveAll(const std::vector<Ref<GameObject>>& objects, bool active);

    // The finished game's result a "Show" carries; null (logged) when it carries none.
    static const GameBoard::GameResult* ResultOf(const WindowEvent& show);
    // The world position a bar answers for `verb` ("CoinIconPosition", ...), delivered at
    // once; the origin when nobody answers.
    static Vector3 AskPosition(const std::string& window, const std::string& verb);

    static void Queue(WindowEvent e);
    static void Trigger(const WindowEvent& e);
    static void PlaySound(std::string_view clip);
    static void QueueValueUpdate(int type, bool animate);
    // Through the sync client's hook; an action without parameters but its code.
    static void QueueAction(int action, int intParam1 = 0);
};

}  // namespace mz
