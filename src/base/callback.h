#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace tessavo {

template <class Function, class Target, class... Arguments>
concept CallbackFor =
    !std::same_as<Function, Target> && (std::invocable<Function&, Arguments...> || std::invocable<Function&>);

// A function value for options such as `onClose`. Unset, it does nothing, so callers never test it first; and it takes
// a function without parameters from whoever does not care for the arguments.
template <class... Arguments>
class Callback {
public:
    Callback() = default;

    template <CallbackFor<Callback, Arguments...> Function>
    Callback(Function function) {  // NOLINT(google-explicit-constructor)
        if constexpr (std::invocable<Function&, Arguments...>) {
            function_ = std::move(function);
        } else {
            function_ = [function = std::move(function)](Arguments...) mutable { function(); };
        }
    }

    explicit operator bool() const { return static_cast<bool>(function_); }

    void operator()(Arguments... arguments) const {
        // The copy lets a callback replace itself while it runs.
        if (const auto function = function_) function(std::forward<Arguments>(arguments)...);
    }

private:
    std::function<void(Arguments...)> function_;
};

}  // namespace tessavo
