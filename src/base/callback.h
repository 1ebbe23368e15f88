#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace tessavo {

// A function value for options such as `onClose`: unset, it does nothing, so callers never test it first.
template <class... Arguments>
class Callback {
public:
    Callback() = default;

    template <std::invocable<Arguments...> Function>
    requires(!std::same_as<std::remove_cvref_t<Function>, Callback>)
        Callback(Function function)  // NOLINT(google-explicit-constructor)
        : function_(std::move(function)) {}

    explicit operator bool() const { return static_cast<bool>(function_); }

    void operator()(Arguments... arguments) const {
        // The copy lets a callback replace itself while it runs.
        if (const auto function = function_) function(std::forward<Arguments>(arguments)...);
    }

private:
    std::function<void(Arguments...)> function_;
};

}  // namespace tessavo
