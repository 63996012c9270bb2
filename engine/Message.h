#pragma once
// Messages by method name. A component class lists the names it answers in a
// MessageTable (name -> member function); GameObject::SendMessage calls every
// component of the object whose table has the name, in component order, and
// passes over the others silently.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/TextHash.h"

namespace mz {

class Component;
class GameObject;

// The value a message carries: nothing, or one small value.
using MessageArg =
    std::variant<std::monostate, int, float, Vector2, Vector3, Vector4, Color, std::string, Ref<GameObject>>;

namespace detail {
// Reads the argument as the receiver's parameter type. An int is accepted where a
// float is expected; every other mismatch is refused.
template <class T>
const T* ArgAs(const MessageArg& arg, T& scratch) {
    if (const T* v = std::get_if<T>(&arg)) return v;
    if constexpr (std::is_same_v<T, float>) {
        if (const int* i = std::get_if<int>(&arg)) {
            scratch = static_cast<float>(*i);
            return &scratch;
        }
    }
    return nullptr;
}
}  // namespace detail

class MessageTable {
public:
    // Returns false when the argument does not fit the receiver's parameter.
    using Handler = std::function<bool(Component&, const MessageArg&)>;

    template <class C>
    struct Entry {
        std::string name;
        Handler handler;

        Entry(std::string n, void (C::*method)()) : name(std::move(n)) {
            handler = [method](Component& c, const MessageArg&) {
                (static_cast<C&>(c).*method)();
                return true;
            };
        }
        template <class A>
        Entry(std::string n, void (C::*method)(A)) : name(std::move(n)) {
            using V = std::remove_cvref_t<A>;
            handler = [method](Component& c, const MessageArg& arg) {
                V scratch{};
                const V* v = detail::ArgAs<V>(arg, scratch);
                if (!v) return false;
                (static_cast<C&>(c).*method)(*v);
                return true;
            };
        }
    };

    MessageTable() = default;

    // A table for class C: the base class's entries, then C's own (which win on a clash).
    template <class C>
    static MessageTable Of(const MessageTable* base, std::initializer_list<Entry<C>> entries) {
        MessageTable t;
        if (base) t.handlers_ = base->handlers_;
        for (const auto& e : entries) t.handlers_[e.name] = e.handler;
        return t;
    }
    template <class C>
    static MessageTable Of(std::initializer_list<Entry<C>> entries) {
        return Of<C>(nullptr, entries);
    }

    const Handler* Find(std::string_view name) const {
        auto it = handlers_.find(name);
        return it == handlers_.end() ? nullptr : &it->second;
    }

private:
    TextMap<Handler> handlers_;
};

}  // namespace mz
