#pragma once
// Drives a window, bar, widget or effect by its object name: a verb ("Show", "Hide",
// "IsShown", ...) and optional payloads. A receiver ignores events whose `name` is
// not exactly its own object's name and verbs it does not know. Questions are
// answered through `callback`, at once: a sender that needs the answer triggers the
// event, and the answer has arrived when TriggerEvent returns.

#include <any>
#include <concepts>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "foundation/IEvent.h"

namespace mz {

class WindowEvent : public IEvent {
public:
    // The receiver's answer (a bool for "IsShown", for example).
    using Callback = std::function<void(const std::any& answer)>;
    static constexpr std::string_view kEventName = "WindowEvent";

    std::string name;      // object name of the target
    std::string action;    // the verb, compared exactly
    std::string category;  // text payload (a message, a dialog kind, an id)
    std::string referrer;  // text payload naming who opened the window
    bool animate = true;   // slide or fade rather than jump
    int param = 0;
    int param2 = 0;
    int param3 = 0;
    int param4 = 0;
    Color color = Color::White();
    Vector3 vec3{0.0f};
    std::any obj;       // object payload, e.g. a finished game's result record
    Callback callback;  // empty when the sender wants no answer

    WindowEvent() = default;
    // `animate` is set only through this form, and only by a real bool: a string
    // literal or a number in third place would otherwise turn into a bool silently.
    template <class Bool>
    requires std::same_as<Bool, bool> WindowEvent(std::string targetName, std::string verb, Bool animateChange,
                                                  int p = 0, int p2 = 0)
        : name(std::move(targetName)), action(std::move(verb)), animate(animateChange), param(p), param2(p2) {}
    // The most used form; the one that (name, action) alone selects.
    WindowEvent(std::string targetName, std::string verb, int p = 0, int p2 = 0, int p3 = 0, int p4 = 0);
    WindowEvent(std::string targetName, std::string verb, const Vector3& position);
    WindowEvent(std::string targetName, std::string verb, std::string text, Callback answer = nullptr);
    WindowEvent(std::string targetName, std::string verb, std::string text, std::string openedBy,
                Callback answer = nullptr);
    WindowEvent(std::string targetName, std::string verb, std::string text, int p, Callback answer = nullptr);
    WindowEvent(std::string targetName, std::string verb, Callback answer);

    std::string_view GetName() const override;
};

}  // namespace mz
