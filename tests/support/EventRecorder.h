#pragma once
// Keeps a copy of every record of the listed kinds the bus delivers, in order, with the
// frame it arrived in: EventRecorder<WindowEvent>, EventRecorder<ValueUpdateEvent,
// WindowEvent>, ... Listen() registers with the running world's bus.

#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/World.h"
#include "foundation/EventManager.h"
#include "foundation/IEventListener.h"

namespace mz::test {

template <class... Events>
class EventRecorder : public IEventListener {
    using First = std::tuple_element_t<0, std::tuple<Events...>>;

public:
    void Listen() { (EventManager::Instance()->AddListener(this, Events::kEventName), ...); }

    template <class T = First>
    const std::vector<T>& Of() const {
        return std::get<Kept<T>>(kept_).records;
    }
    // The frame count of the world when each record of kind T arrived.
    template <class T = First>
    const std::vector<int>& FramesOf() const {
        return std::get<Kept<T>>(kept_).frames;
    }
    // "Name/Verb" of each record of kind T (just "Verb" for a kind without a name).
    template <class T = First>
    std::vector<std::string> Verbs() const {
        std::vector<std::string> out;
        for (const T& r : Of<T>()) {
            if constexpr (requires { r.name; })
                out.push_back(r.name + "/" + r.action);
            else
                out.push_back(r.action);
        }
        return out;
    }
    void Clear() {
        std::apply([](auto&... k) { (k.Clear(), ...); }, kept_);
    }

    void HandleEvent(const IEvent& e) override {
        std::apply([&e](auto&... k) { (k.Keep(e), ...); }, kept_);
    }

private:
    template <class T>
    struct Kept {
        std::vector<T> records;
        std::vector<int> frames;
        void Keep(const IEvent& e) {
            if (const auto* r = e.As<T>()) {
                records.push_back(*r);
                frames.push_back(World::Current().frameCount());
            }
        }
        void Clear() {
            records.clear();
            frames.clear();
        }
    };
    std::tuple<Kept<Events>...> kept_;
};

}  // namespace mz::test
