#pragma once

#include <memory>
#include <vector>

#include "base/callback.h"
#include "base/lifetime.h"

namespace tessavo {

// One entry of the back-key stack. Once it has been cleaned, it does nothing more and touches no other entry.
class BackKeyHandle {
public:
    [[nodiscard]] int index() const { return entry_->index; }
    void block_back_button(bool blocked) { entry_->blocked = blocked; }
    void clean() const { entry_->lifetime.end(); }

private:
    friend class BackKeyStack;
    struct Entry {
        int index = 0;
        bool blocked = true;
        Callback<> action;
        Lifetime lifetime;
    };

    std::shared_ptr<Entry> entry_ = std::make_shared<Entry>();
};

// The back key and escape close what is on top: their release runs the newest entry, unless that is blocked.
class BackKeyStack {
public:
    // Takes the keys for as long as `owner` lives.
    void listen(const Lifetime& owner);

    // Puts a blocked entry on top. It leaves the stack when `owner` ends, or its handle is cleaned.
    BackKeyHandle register_action(const Lifetime& owner, Callback<> action = {});
    void unregister_action(int index);

    void block() { blocked_ = true; }
    void unblock() { blocked_ = false; }

    [[nodiscard]] std::size_t size() const;

private:
    void dropCleaned();
    void runTop();

    std::vector<BackKeyHandle> stack_;
    int registered_ = 0;
    bool blocked_ = false;
};

}  // namespace tessavo
