#include "widgets/behaviours/loading_work.h"

#include "widgets/popups/overlay_custom_loading.h"

namespace tessavo {

LoadingWork::LoadingWork(Lifetime owner, Callback<> onClosed)
    : owner_(std::move(owner)), onClosed_(std::move(onClosed)) {}

Lifetime LoadingWork::begin() {
    work_.end();
    work_ = owner_.child();
    if (screen_) {
        screen_->cancel([this] { screen_->animate(); });
    } else if (owner_.alive()) {
        screen_ =
            openOnTop<overlay_custom_loading>(owner_, {.onCancel = [this] { work_.end(); }, .onComplete = onClosed_});
        screen_->show();
        screen_->animate();
    }
    return work_;
}

void LoadingWork::complete() {
    if (screen_) screen_->complete();
}

}  // namespace tessavo
