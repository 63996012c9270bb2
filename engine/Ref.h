#pragma once
// Weak handles. Every engine object carries a small shared token; a Ref holds the
// token and reads null from the moment its target is destroyed (at the end of the
// frame, or at once for an immediate destroy), even though the memory itself is
// freed later. Keep a Ref, never a raw pointer, across frames.

#include <memory>
#include <type_traits>

namespace mz {

class Object;

struct ObjectToken {
    Object* target = nullptr;  // null once the object is destroyed
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object);  // defined in Object.h, where Object is complete
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : token_(other.token_) {}

    T* Get() const { return token_ && token_->target ? static_cast<T*>(token_->target) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { token_.reset(); }

    template <class U>
    bool operator==(const Ref<U>& o) const {
        return Get() == o.Get();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

private:
    template <class U>
    friend class Ref;
    std::shared_ptr<ObjectToken> token_;
};

}  // namespace mz
