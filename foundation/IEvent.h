#pragma once
// An event record on the bus. Its routing name is a constant equal to the record's
// class name; listeners register per routing name.

#include <string_view>

namespace mz {

class IEvent {
public:
    virtual ~IEvent() = default;
    // A constant with static storage (a string literal): the bus keeps no copy.
    virtual std::string_view GetName() const = 0;

    // The record as its concrete type, or null when it is another kind.
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }
};

}  // namespace mz
