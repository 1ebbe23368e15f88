#pragma once

#include "app/results/caption.h"
#include "platform/display/scroll_view.h"
#include "widgets/behaviours/pop_in_object.h"

namespace tessavo {

// The bar under the tag panel: four tiles that put a caption on the clipboard, and one that marks a curated list as a
// favourite.
class overlay_copy : public PopInObject {
public:
    struct Options {
        std::function<Caption(int count)> getHashTags;
        // Gets whether the list is a favourite now; nothing for a search result, which cannot be one.
        Callback<std::optional<bool>> onFavoriteChange;
        std::string category;  // Empty for a search result.
        std::string subcategory;
        double width = QV_Defaults.ScreenWidth;
        double height = 160;
    };

    explicit overlay_copy(Options options);

private:
    void addTitle(double top);
    void addCopyTiles();
    void copy(int count);

    [[nodiscard]] std::string favoriteKey() const { return options_.category + options_.subcategory; }
    [[nodiscard]] bool isLive() const { return options_.category.empty(); }
    void createFavorite();
    void tapFavorite();
    void toggleFavorite();

    Options options_;
    Handle<ScrollView> strip_;
    Handle<Node> favorite_;
    double favoriteLeft_ = 0;
    bool isFave_ = false;
};

}  // namespace tessavo
