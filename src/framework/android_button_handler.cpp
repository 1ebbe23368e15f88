#include "framework/android_button_handler.h"

#include <algorithm>

#include "framework/debug_print.h"
#include "platform/input/input.h"

namespace tessavo {

void BackKeyStack::listen(const Lifetime& owner) {
    input().onKey(owner, [this](const KeyEvent& event) {
        if (event.key == Key::Other || event.phase != KeyPhase::Up) return false;
        runTop();
        return true;
    });
}

BackKeyHandle BackKeyStack::register_action(const Lifetime& owner, Callback<> action) {
    if (!action) action = [] { debugPrint("android_button_handler", "Back Button Hit"); };
    dropCleaned();
    BackKeyHandle& handle = stack_.emplace_back();
    *handle.entry_ = {.index = ++registered_, .action = std::move(action), .lifetime = owner.child()};
    return handle;
}

void BackKeyStack::unregister_action(int index) {
    const auto handle = std::ranges::find(stack_, index, &BackKeyHandle::index);
    if (handle != stack_.end()) handle->clean();
}

std::size_t BackKeyStack::size() const {
    return std::ranges::count_if(stack_, [](const BackKeyHandle& handle) { return handle.entry_->lifetime.alive(); });
}

void BackKeyStack::dropCleaned() {
    std::erase_if(stack_, [](const BackKeyHandle& handle) { return !handle.entry_->lifetime.alive(); });
}

void BackKeyStack::runTop() {
    dropCleaned();
    if (!blocked_ && !stack_.empty() && !stack_.back().entry_->blocked) stack_.back().entry_->action();
}

}  // namespace tessavo
