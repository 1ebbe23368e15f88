#include "app/search/instagram_column.h"

#include "app/search/site_bodies.h"
#include "client/records/saved.h"

namespace tessavo {

InstagramColumn::InstagramColumn(const Options& options)
    : ScrollView({.width = options.size.width, .height = options.size.height}) {
    stack();
}

void InstagramColumn::showRefreshing() {}

void InstagramColumn::updateTracking() {
    stack();
}

void InstagramColumn::updateTrending() {}

void InstagramColumn::stack() {
    double bottom = 0;
    for (std::size_t i = 0; i < content().numChildren(); ++i) {
        bottom = content().child(i).setX(width() / 2).setTop(bottom).bottom();
    }
    setScrollLength(bottom);
    setLocked(bottom <= height());
    if (offset() > maxOffset()) scrollToEnd();
}

}  // namespace tessavo
