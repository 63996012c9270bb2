#pragma once
// The scene references of a window script by key, looked up when first used: the paths
// its scene data gives for a fixed list of keys (read and resolved by ScenePaths, failing
// its way), kept once found, with the texts' line lengths and small setters for texts,
// objects and sprites. A key the data leaves out is null without a warning.

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/toolkit/ScenePaths.h"
#include "engine/toolkit/SpriteText.h"

namespace mz {

class ComponentParams;
class SpriteBase;

// Asks a window's animator whether it is shown (a triggered "IsShown", answered at once);
// false when nothing answers.
bool IsWindowShown(const std::string& window);

class SceneSlots {
public:
    // Reads the string value of each key that the data has, and "wrap": an object of
    // keys and line lengths in characters for the texts that Text() sets.
    void Load(const ComponentParams& params, std::initializer_list<std::string_view> keys);
    // Sets a slot from code (tests, or objects made at run time).
    void Set(std::string_view key, GameObject* object);

    GameObject* Object(GameObject& from, std::string_view key);
    template <class T>
    T* Get(GameObject& from, std::string_view key) {
        GameObject* o = Object(from, key);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // Activates or deactivates the slot's object, when there is one.
    void Active(GameObject& from, std::string_view key, bool on);
    // Sets the text of the slot's SpriteText, when there is one, broken into lines of the
    // slot's wrap length.
    void Text(GameObject& from, std::string_view key, const std::string& text);
    // Sets the sprite of the slot's sprite, when there is one.
    void Sprite(GameObject& from, std::string_view key, std::string_view spriteName);

private:
    ScenePaths paths_;
    std::map<std::string, Ref<GameObject>, std::less<>> found_;  // looked up, or set by code
    std::map<std::string, int, std::less<>> wraps_;
};

}  // namespace mz
