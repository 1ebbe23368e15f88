#include "app/tracking/overlay_tracking.h"

#include <fmt/core.h>

#include "app/tracking/overlay_trackedTag.h"
#include "app/tracking/overlay_tracking_configure.h"
#include "client/records/saved.h"
#include "widgets/kit/empty_note.h"

namespace tessavo {
namespace {

constexpr double kRowHeight = 250;

}  // namespace

overlay_tracking::overlay_tracking(Options options)
    : TagListPage("overlay_tracking", {options.width, options.height}, "Tags that you are tracking"),
      search_(std::move(options.search)) {
    listen(list().scrolled, [this] { hideInfos(); });
    update();
}

void overlay_tracking::update() {
    promotions_ = saved::promotions();
    rows_.assign(promotions_.size(), {});
    setTitle(fmt::format("TRACKING {}", QVG.saveFile["accountsTracked"].integer().value_or(0)));
    list().setRows(promotions_.size(), kRowHeight);
    emptyNote_.clean();
    if (!promotions_.empty()) return;
    emptyNote_ = page().add<EmptyNote>({"Chart.png", "empty_tracking"});
    emptyNote_->setY(list().top() + list().height() / 4);
}

void overlay_tracking::buildRow(Group& row, std::size_t index) {
    rows_[index] = row.add<overlay_trackedTag>({
        .promotion = promotions_[index],
        .index = index + 1,
        .width = list().width(),
        .height = kRowHeight,
        .updateGraphs = [this] { updateGraphs(); },
        .configureAlert = [this](const std::string& tag) { configureAlert(tag); },
        .callBack = [this](std::size_t place) { search_(promotions_[place - 1].id); },
    });
}

void overlay_tracking::updateGraphs() {
    for (const auto& row : rows_) {
        if (row) row->refreshGraph(true);
    }
}

void overlay_tracking::hideInfos() {
    for (const auto& row : rows_) {
        if (row) row->hideInfo();
    }
}

void overlay_tracking::configureAlert(const std::string& tag) {
    open<overlay_tracking_configure>({.scrape_id = tag, .edit = true}).show();
}

}  // namespace tessavo
