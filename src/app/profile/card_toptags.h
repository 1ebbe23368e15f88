#pragma once

#include "app/profile/tag_card.h"
#include "client/records/search.h"

namespace tessavo {

// The tags that work best for the own account, each with its odds and a toggle. The selected ones are kept in the save
// key `selectedTopTags` and lead every tag list.
class card_toptags : public TagCard {
public:
    struct Options {
        double width = QV_Defaults.ScreenWidth - 40;
        double height = 1010;  // Limits the number of rows, each of which counts as 48 high.
        UserProfile profile;
        // Whether the profile is the saved account's. Only then are selections that have left its top tags dropped.
        bool isSavedAccount = true;
        Callback<double> resize;  // After an update, with the change of the card's height.
    };

    explicit card_toptags(Options options);

    void update(UserProfile profile);

private:
    void createContent();
    [[nodiscard]] std::string description() const;
    Group& addRow(const TopTag& tag, bool selected);
    void addChip(Group& row, const std::string& tag) const;
    void addFigures(Group& row, const TopTag& tag) const;
    static void showToggle(Group& toggle, bool selected);
    // Answers whether the tag is selected now.
    bool toggleSelection(const TopTag& tag);
    void explainSelection();

    Options options_;
    Handle<Node> explainer_;
};

}  // namespace tessavo
