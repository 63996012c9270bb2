#pragma once
// Small helpers the game windows share: reading the object paths of their scene data,
// setting texts and objects, sending window events, sounds, value updates and server
// actions. Main thread only.

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "board/GameBoard.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/WindowEvent.h"

namespace mz {

class ComponentParams;
struct ActionData;

class WindowKit {
public:
    WindowKit() = delete;

    // The path under each key ("" when absent), by key.
    static std::map<std::string, std::string, std::less<>> ReadPaths(const ComponentParams& params,
                                                                     std::initializer_list<std::string_view> keys);
    // The list of paths under `key` (a list of strings, or one string); empty when absent.
    static std::vector<std::string> Paths(const ComponentParams& params, std::string_view key);
    // Binds each path of `paths` below `from`; paths that name nothing are left out (and
    // logged by SceneRefs).
    template <class T>
    static std::vector<Ref<T>> BindAll(GameObject& from, const std::vector<std::string>& paths);

    static void SetText(const Ref<SpriteText>& text, const std::string& value);
    static void SetTexts(const std::vector<Ref<SpriteText>>& texts, const std::string& value);
    static void SetActive(const Ref<GameObject>& object, bool active);
    static void SetActiveAll(const std::vector<Ref<GameObject>>& objects, bool active);

    // The finished game's result a "Show" carries; null (logged) when it carries none.
    static const GameBoard::GameResult* ResultOf(const WindowEvent& show);
    // The path read under `key` by ReadPaths.
    static const std::string& PathOf(const std::map<std::string, std::string, std::less<>>& paths,
                                     std::string_view key);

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

#include "gui/SceneRefs.h"

template <class T>
std::vector<mz::Ref<T>> mz::WindowKit::BindAll(GameObject& from, const std::vector<std::string>& paths) {
    std::vector<Ref<T>> out;
    for (const std::string& p : paths) {
        Ref<T> r;
        SceneRefs::Bind(r, from, p);
        if (r) out.push_back(r);
    }
    return out;
}
