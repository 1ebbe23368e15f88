#pragma once

#include "app/analysis/rank_odds.h"
#include "widgets/behaviours/pop_in_object.h"

namespace tessavo {

class FittedText;
class QV_RollingNumbers;

// The odds that a post of the user's own account ranks among the tags' top posts: a gauge, and a bar with a pin for the
// account and one for the tags. The account's pin opens the lookup.
class card_tag_rankodds : public PopInObject {
public:
    struct Options {
        double width = QV_Defaults.ScreenWidth;
        double height = 300;
        std::vector<SearchRecord> searchResults;
        Handle<Node> passSelectionOnScrollObject;  // Takes a drag that starts on the person's pin or its label.
        bool unique_object = true;
    };

    explicit card_tag_rankodds(const Options& options);

    // Shows the odds of the account that is saved now, or asks for one.
    void setData();

private:
    struct Pin {
        Handle<Node> marker;
        Handle<FittedText> label;
    };

    void addGauge();
    void rollTo(double odds);
    void addBar();
    void addPins();
    void showOdds(double ownPoints);
    void askForAccount();
    void place(const Pin& pin, double alongBar, std::string text) const;
    void placeLabels() const;
    // Moves the pin's label aside from `other`, within the card. Answers whether the two are clear of each other.
    bool standClear(const Pin& pin, const Node& other) const;
    void openLookup();

    Handle<Node> passSelectionOnScrollObject_;
    TopPostPoints tags_;
    Box card_;
    Box bar_;
    Handle<QV_RollingNumbers> counter_;
    Pin person_;
    Pin tag_;
    Lifetime prompting_;
};

}  // namespace tessavo
