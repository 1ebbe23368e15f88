#pragma once

#include <concepts>
#include <exception>

#include "base/lifetime.h"

namespace tessavo {

// A reference to an object that someone else owns. It is empty from the moment that the object is cleaned.
//
// `T::lifetime()` must be an `OwnedLifetime` member of the object. Since a cleaned object stays in memory until the
// current event has returned, code that has just closed its own screen may still go through `->` and do no harm.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& object) : object_(&object), lifetime_(object.lifetime()) {}  // NOLINT(google-explicit-constructor)

    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other)  // NOLINT(google-explicit-constructor)
        : object_(other.object_), lifetime_(other.lifetime_) {}

    explicit operator bool() const { return lifetime_.alive(); }
    [[nodiscard]] T* get() const { return *this ? object_ : nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!lifetime_.ownerExists()) std::terminate();
        return *object_;
    }

    // Cleans the object, if there is one.
    void clean() const { lifetime_.end(); }

    bool operator==(const Handle& other) const { return lifetime_ == other.lifetime_; }

private:
    template <class>
    friend class Handle;

    T* object_ = nullptr;
    Lifetime lifetime_;
};

}  // namespace tessavo
