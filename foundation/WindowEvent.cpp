/*
 * Strings and callbacks are taken by value and moved into the fields, so a temporary argument is
 * not copied. Fields a form does not take keep the header's defaults, so `animate` stays true in
 * all of these.
 */
#include "foundation/WindowEvent.h"

namespace mz {

WindowEvent::WindowEvent(std::string targetName, std::string verb, int p, int p2, int p3, int p4)
    : name(std::move(targetName)), action(std::move(verb)), param(p), param2(p2), param3(p3), param4(p4) {}

WindowEvent::WindowEvent(std::string targetName, std::string verb, const Vector3& position)
    : name(std::move(targetName)), action(std::move(verb)), vec3(position) {}

// Without `answer` the callback stays empty; a question bound in WindowVerbs tests for that and
// then is not even asked.
WindowEvent::WindowEvent(std::string targetName, std::string verb, std::string text, Callback answer)
    : name(std::move(targetName)), action(std::move(verb)), category(std::move(text)), callback(std::move(answer)) {}

WindowEvent::WindowEvent(std::string targetName, std::string verb, std::string text, std::string openedBy,
                         Callback answer)
    : name(std::move(targetName)),
      action(std::move(verb)),
      category(std::move(text)),
      referrer(std::move(openedBy)),
      callback(std::move(answer)) {}

// With ("Shop", "Show", "gems", 3), 3 lands in `param`, and `referrer` stays empty.
WindowEvent::WindowEvent(std::string targetName, std::string verb, std::string text, int p, Callback answer)
    : name(std::move(targetName)),
      action(std::move(verb)),
      category(std::move(text)),
      param(p),
      callback(std::move(answer)) {}

WindowEvent::WindowEvent(std::string targetName, std::string verb, Callback answer)
    : name(std::move(targetName)), action(std::move(verb)), callback(std::move(answer)) {}

std::string_view WindowEvent::GetName() const {
    return kEventName;
}

}  // namespace mz
