#pragma once

#include "app/search/suggestions.h"
#include "framework/ScreenObject.h"
#include "platform/display/table_view.h"

namespace tessavo {

// One row of the suggestions: a tag or an account, and its count if it has one.
class card_searchItem : public ScreenObject {
public:
    static constexpr double kHeight = 65;

    struct Options {
        AutocompleteItem item;
        Callback<const AutocompleteItem&> callBack;
        double width = QV_Defaults.ScreenWidth;
        double height = kHeight;
    };

    explicit card_searchItem(const Options& options);
};

// The suggestions that match what is being typed. Only the rows in view are built.
class overlay_searchList : public ScreenObject {
public:
    struct Options {
        double width = QV_Defaults.ScreenWidth;
        double height = QV_Defaults.ScreenHeight;
        std::shared_ptr<const Suggestions> autocomplete = std::make_shared<Suggestions>();
        Callback<const std::string&> callBack;  // Gets the text to search for.
    };

    explicit overlay_searchList(Options options);

    // Replaces the rows with the matches of `query`.
    void filterContent(std::string_view query);

private:
    void buildRow(Group& row, std::size_t index);

    Options options_;
    Handle<TableView> table_;
    std::vector<const AutocompleteItem*> matches_;
};

}  // namespace tessavo
