#pragma once
// The verbs a window, bar, dialog or effect answers, each handed to one member of its
// class: the table a WindowListener reads (built once, in a function-local static).
//
// A member is bound by what it takes:
//   void M(const WindowEvent&)  the whole event (payloads, callback)
//   void M()                    nothing
//   void M(bool animate)        the event's `animate` (Show, Hide)
//   R M() const                 a question: the answer goes to the event's callback as
//                               std::any(R); without a callback there is no answer

#include <any>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/Component.h"
#include "engine/TextHash.h"
#include "foundation/WindowEvent.h"

namespace mz {

class WindowVerbs {
public:
    using Handler = std::function<void(Component&, const WindowEvent&)>;

    template <class C>
    struct Entry {
        std::string verb;
        Handler handler;

        Entry(std::string v, void (C::*method)(const WindowEvent&)) : verb(std::move(v)) {
            handler = [method](Component& c, const WindowEvent& e) { (static_cast<C&>(c).*method)(e); };
        }
        Entry(std::string v, void (C::*method)()) : verb(std::move(v)) {
            handler = [method](Component& c, const WindowEvent&) { (static_cast<C&>(c).*method)(); };
        }
        Entry(std::string v, void (C::*method)(bool)) : verb(std::move(v)) {
            handler = [method](Component& c, const WindowEvent& e) { (static_cast<C&>(c).*method)(e.animate); };
        }
        template <class R>
        requires(!std::is_void_v<R>) Entry(std::string v, R (C::*question)() const) : verb(std::move(v)) {
            handler = [question](Component& c, const WindowEvent& e) {
                if (e.callback) e.callback(std::any((static_cast<const C&>(c).*question)()));
            };
        }
    };

    WindowVerbs() = default;

    // A table for class C: the base class's verbs, then C's own (which win on a clash).
    template <class C>
    static WindowVerbs Of(const WindowVerbs* base, std::initializer_list<Entry<C>> entries) {
        WindowVerbs t;
        if (base) t.handlers_ = base->handlers_;
        for (const auto& e : entries) t.handlers_[e.verb] = e.handler;
        return t;
    }
    template <class C>
    static WindowVerbs Of(std::initializer_list<Entry<C>> entries) {
        return Of<C>(nullptr, entries);
    }

    const Handler* Find(std::string_view verb) const {
        auto it = handlers_.find(verb);
        return it == handlers_.end() ? nullptr : &it->second;
    }
    bool Knows(std::string_view verb) const { return Find(verb) != nullptr; }

private:
    TextMap<Handler> handlers_;
};

}  // namespace mz
