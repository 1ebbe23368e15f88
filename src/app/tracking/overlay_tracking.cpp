/*
 * Fills a scrolling list with one row per tracked tag, building rows when the list asks for them.
 * Handles to the built rows let a new series choice redraw all of them, and let scrolling close
 * their popups.
 */
#include "app/tracking/overlay_tracking.h"

#include <fmt/core.h>

#include "app/tracking/overlay_trackedTag.h"
#include "app/tracking/overlay_tracking_configure.h"
#include "client/records/saved.h"

namespace tessavo {
namespace {

constexpr double kRowHeight = 250;

}  // namespace

overlay_tracking::overlay_tracking(Options options)
    : TagListPage("overlay_tracking", {options.width, options.height}, "Tags that you are tracking"),
      search_(std::move(options.search)) {
    listen(list().scrolled, [this] { hideInfos(); });
    // The count is shown here first because update() leaves the title alone when the record has no
    // list.
    showCount();
    update();
}

void overlay_tracking::showCount() {
    setTitle(fmt::format("TRACKING {}", QVG.saveFile["accountsTracked"].integer().value_or(0)));
}

void overlay_tracking::update() {
    const auto promotions = saved::promotionsIfAny();
    if (promotions) showCount();
    promotions_ = promotions.value_or(std::vector<TrackedTag>{});
    // Both vectors need their new size before setRows, as buildRow reads and writes them by index.
    rows_.assign(promotions_.size(), {});
    list().setRows(promotions_.size(), kRowHeight);
}

void overlay_tracking::buildRow(Group& row, std::size_t index) {
    // The list counts from 0 and the row from 1, so the callback subtracts 1 again: the first tag
    // is place 1 and index 0.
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
        // A row out of view can be skipped, since it reads the selected series when it is built
        // again.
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
