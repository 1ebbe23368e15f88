#pragma once

#include <exception>

namespace tessavo {

// Base of the few objects of which there is one at a time (the loop, the stage, the network). Whoever starts the app
// owns them, in a plain order of construction; everyone else finds them through `current()`.
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static T& current() {
        if (!instance_) std::terminate();
        return static_cast<T&>(*instance_);
    }
    static bool exists() { return instance_ != nullptr; }

protected:
    Current() {
        if (instance_) std::terminate();
        instance_ = this;
    }
    ~Current() { instance_ = nullptr; }

private:
    static inline Current* instance_ = nullptr;
};

}  // namespace tessavo
