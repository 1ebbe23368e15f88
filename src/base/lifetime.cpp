#include "base/lifetime.h"

#include <list>
#include <vector>

namespace tessavo {

struct Lifetime::State {
    bool alive = true;
    bool ownerExists = false;
    State* parent = nullptr;
    std::list<Lifetime>::iterator placeInParent;
    std::list<Lifetime> children;
    std::vector<std::function<void()>> cleanUps;
};

bool Lifetime::alive() const {
    return state_ && state_->alive;
}

void Lifetime::end() const {
    if (!alive()) return;
    // A clean-up may destroy the very object that this was called on.
    const auto state = state_;
    state->alive = false;
    if (state->parent) std::exchange(state->parent, nullptr)->children.erase(state->placeInParent);
    while (!state->children.empty()) state->children.back().end();
    const auto cleanUps = std::exchange(state->cleanUps, {});
    for (auto cleanUp = cleanUps.rbegin(); cleanUp != cleanUps.rend(); ++cleanUp) (*cleanUp)();
}

Lifetime Lifetime::child() const {
    Lifetime child;
    if (!alive()) return child;
    child.state_ = std::make_shared<State>();
    child.state_->parent = state_.get();
    child.state_->placeInParent = state_->children.insert(state_->children.end(), child);
    return child;
}

void Lifetime::onEnd(std::function<void()> cleanUp) const {
    if (alive()) {
        state_->cleanUps.push_back(std::move(cleanUp));
    } else {
        cleanUp();
    }
}

void Lifetime::endWith(const Lifetime& other) const {
    const Lifetime link = other.child();
    link.onEnd([self = *this] { self.end(); });
    onEnd([link] { link.end(); });
}

bool Lifetime::ownerExists() const {
    return state_ && state_->ownerExists;
}

OwnedLifetime::OwnedLifetime() {
    state_ = std::make_shared<State>();
    state_->ownerExists = true;
}

OwnedLifetime::~OwnedLifetime() {
    end();
    state_->ownerExists = false;
}

}  // namespace tessavo
