#pragma once
// A loaded scene: a name and its ordered root objects. The world owns scenes; scenes
// own their roots.

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace mz {

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class World;
    friend class GameObject;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

enum class LoadSceneMode { Single, Additive };

// A background scene load: done from the frame after it was asked for.
struct AsyncOperation {
    bool isDone = false;
    bool failed = false;
    float progress = 0.0f;  // 0 until done, then 1
};

}  // namespace mz
