#pragma once
// A target object plus a method name: how scene data wires a UI event to a receiver.
// Delivered with GameObject::SendMessage, so every component of the target that answers
// the name receives it.
//
// In data: "MethodName" (the item's own object is the target) or
//   {"target": path, "method": "MethodName", "arg": number or string}
// Paths: "" the item's own object; "/A/B" from a root named A; "A/B" below the item's
// object; ".." steps up to the parent ("../../Window"). Resolved on every delivery, so
// a target made later is found. Without "arg" the message carries the item's object.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Message.h"
#include "engine/Ref.h"

namespace mz {

class ComponentParams;
class GameObject;

class UIBinding {
public:
    UIBinding() = default;
    UIBinding(Ref<GameObject> target, std::string method) : target(std::move(target)), method(std::move(method)) {}

    Ref<GameObject> target;  // set by code; wins over targetPath
    std::string targetPath;
    std::string method;  // empty: nothing bound
    MessageArg arg;      // monostate: the sender's object is passed
    bool hasArg = false;

    bool empty() const { return method.empty(); }
    // Sends the message. False when nothing is bound or the target is missing (logged).
    bool Send(GameObject& sender) const;

    // Reads the binding under `key`; an absent key leaves `out` unchanged.
    static void Read(const ComponentParams& params, std::string_view key, UIBinding& out);
    // The object a path names, seen from `from`; null when there is none.
    static GameObject* ResolvePath(GameObject& from, std::string_view path);
};

}  // namespace mz
