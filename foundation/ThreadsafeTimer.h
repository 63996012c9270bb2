#pragma once
// Deferred and repeated calls by frame time, on the main thread (the name is
// historical: nothing here may be called from another thread).
//
// A timer is a component holding an ordered list of records. Each frame, in its
// Update, it subtracts the scaled frame time from every record, then walks the list
// in order and fires the records whose time left is strictly below 0: a one-shot is
// removed, a repeating record is re-armed with its full interval (the overshoot is
// dropped). A record set for s seconds therefore fires in the first pass after which
// strictly more than s seconds of frame time have gone by. Records added during a
// pass are reached by the walk but cannot be due before the next frame.
//
// One global timer lives for the whole run (Instance); any object can carry its own
// (Add), whose records stand still while the object is inactive and vanish, uncalled,
// with it.

#include <any>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace mz {

class GameObject;

// A function or lambda a timer can call: it takes the record's parameter or nothing.
template <class F, class Self>
concept TimerFunction =
    !std::is_same_v<std::remove_cvref_t<F>, Self> && !std::is_member_function_pointer_v<std::remove_cvref_t<F>> &&
    (std::is_invocable_v<std::remove_cvref_t<F>&, const std::any&> || std::is_invocable_v<std::remove_cvref_t<F>&>);
template <class M>
concept TimerMethod = std::is_member_function_pointer_v<M>;

class ThreadsafeTimer : public Component {
public:
    // A call that can be compared, so that Clear and FireAll can find records again.
    //  - Of(target, &Class::Method): equal to every callback of the same target and
    //    method. When the target is an engine object, the call is skipped (and the
    //    record dropped) once it has been destroyed.
    //  - Of(owner, function): a function that belongs to an engine object: skipped
    //    likewise once the owner is destroyed; equal only to its own copies.
    //  - a plain function or lambda: equal only to its own copies.
    // Methods and functions take the record's parameter (const std::any&) or nothing.
    class Callback {
    public:
        Callback() = default;
        Callback(std::nullptr_t) {}
        template <TimerFunction<Callback> F>
        Callback(F&& f) : fn_(Wrap(std::forward<F>(f))), key_(std::make_shared<const Key>()) {}

        template <class T, TimerMethod M>
        static Callback Of(T* target, M method) {
            using C = typename MemberClass<M>::type;
            C* self = target;
            Callback cb;
            if constexpr (std::is_invocable_v<M, C*, const std::any&>)
                cb.fn_ = [self, method](const std::any& p) { (self->*method)(p); };
            else
                cb.fn_ = [self, method](const std::any&) { (self->*method)(); };
            std::int64_t id = -1;
            if constexpr (std::is_base_of_v<Object, C>) {
                cb.owner_ = Ref<Object>(const_cast<Object*>(static_cast<const Object*>(self)));
                cb.hasOwner_ = true;
                id = self->InstanceId();
            }
            cb.key_ = std::make_shared<const MemberKey<M>>(static_cast<const void*>(self), id, method);
            return cb;
        }
        template <TimerFunction<Callback> F>
        static Callback Of(const Object* owner, F&& f) {
            Callback cb(std::forward<F>(f));
            cb.owner_ = Ref<Object>(const_cast<Object*>(owner));
            cb.hasOwner_ = true;
            return cb;
        }

        // False once an owning engine object has been destroyed (and for an empty callback).
        bool IsAlive() const { return fn_ && (!hasOwner_ || owner_); }
        explicit operator bool() const { return static_cast<bool>(fn_); }
        // Calls unless the owner is gone.
        void operator()(const std::any& param = {}) const {
            if (IsAlive()) fn_(param);
        }
        bool operator==(const Callback& other) const {
            if (key_ == other.key_) return true;
            return key_ && other.key_ && key_->Equals(*other.key_);
        }

    private:
        struct Key {
            virtual ~Key() = default;
            virtual bool Equals(const Key&) const { return false; }  // identity only
        };
        template <class M>
        struct MemberKey final : Key {
            MemberKey(const void* a, std::int64_t i, M m) : address(a), id(i), method(m) {}
            bool Equals(const Key& other) const override {
                auto* o = dynamic_cast<const MemberKey*>(&other);
                return o && o->address == address && o->id == id && o->method == method;
            }
            const void* address;
            std::int64_t id;  // engine objects: ids are never reused, addresses may be
            M method;
        };
        template <class M>
        struct MemberClass;
        template <class C, class R, class... A>
        struct MemberClass<R (C::*)(A...)> {
            using type = C;
        };
        template <class C, class R, class... A>
        struct MemberClass<R (C::*)(A...) const> {
            using type = const C;
        };

        template <class F>
        static std::function<void(const std::any&)> Wrap(F&& f) {
            using D = std::remove_cvref_t<F>;
            if constexpr (std::is_invocable_v<D&, const std::any&>)
                return std::function<void(const std::any&)>(std::forward<F>(f));
            else
                return [g = D(std::forward<F>(f))](const std::any&) mutable { g(); };
        }

        std::function<void(const std::any&)> fn_;
        std::shared_ptr<const Key> key_;
        Ref<Object> owner_;
        bool hasOwner_ = false;
    };

    struct TimerStruct {
        Callback callback;
        std::any param;        // passed to callback
        float timeLeft = 0;    // seconds of frame time still to pass; due when below 0
        float timeLength = 0;  // seconds; a repeating record is re-armed with it
        bool repeat = false;
        bool done = false;  // fired or cleared; swept out after the walk
    };

    // The global timer on its own object "ThreadsafeTimer", kept across scene loads.
    static ThreadsafeTimer* Instance();
    // The timer already on `par`, or a new one that removes itself from `par` once a
    // pass leaves its list empty. For deferred calls that must not outlive `par`.
    static ThreadsafeTimer* Add(GameObject* par);

    // seconds <= 0: calls callback(param) now, before returning, and adds nothing.
    void Later(float seconds, Callback callback, std::any param = {});
    // As Later, re-armed after every firing; seconds <= 0 calls once now and never again.
    void Repeat(float seconds, Callback callback, std::any param = {});
    // Removes every record whose callback equals `callback`.
    void Clear(const Callback& callback);
    // Calls and removes, in list order, every record whose callback equals `callback`.
    void FireAll(const Callback& callback);

    // Records still pending (for tests and tools).
    size_t PendingCount() const;

    bool destroyOnEmpty = false;

protected:
    void Update() override;

private:
    // This timer, or the one on the same object that took over the records added
    // after this one, emptied, asked to be removed at the end of the frame.
    ThreadsafeTimer* Receiver();
    void Append(float seconds, Callback callback, std::any param, bool repeat);
    static void Fire(const Callback& callback, const std::any& param);
    void SweepIfIdle();

    std::vector<TimerStruct> queue;
    int walking_ = 0;  // passes and FireAll walks under way: removals only mark meanwhile
    bool leaving_ = false;
    Ref<ThreadsafeTimer> successor_;
};

}  // namespace mz
