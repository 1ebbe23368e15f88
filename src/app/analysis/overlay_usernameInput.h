#pragma once

#include "client/api_reply.h"
#include "client/records/search.h"
#include "widgets/behaviours/loading_work.h"
#include "widgets/behaviours/popup_card.h"

namespace tessavo {

class TextField;

// The card in which the user looks up the own Instagram account and confirms it. It saves nothing itself.
class overlay_usernameInput : public PopupCard {
public:
    struct Options {
        std::optional<UserProfile> profile;
        // `Choice::Right` comes with the shown record, which after a failed lookup is one that does not exist.
        Callback<Choice, const std::optional<UserProfile>&> onClose;
        std::string buttonLeft = QVG.translate("search");
        std::string buttonRight = QVG.translate("ok");
        double width = QV_Defaults.ScreenWidth - 20;
        double height = 250;
    };

    explicit overlay_usernameInput(Options options);

    // Builds everything but the buttons again from the current record.
    void update();
    void show_keyboard();
    static void hide_keyboard();
    void hide() override;

protected:
    void onShown() override { show_keyboard(); }

private:
    ChoiceButton& addButton(Choice choice, std::string text, Callback<Choice> onChoose);
    void addPicture(const SearchRecord& account);
    void addField(const SearchRecord& account);
    void addFigures(const Metrics& metrics);
    void addAnalysis(const Metrics& metrics);
    // From the field's left edge to the card's margin.
    [[nodiscard]] double textRoom() const;

    void handleInput(const InputEvent& event);
    void lookUp();
    void takeReply(const std::string& name, const ApiReply<SearchResult>& reply);
    void confirm();

    Callback<Choice, const std::optional<UserProfile>&> onClose_;
    std::optional<UserProfile> record_;
    // Why the last lookup failed, if it did.
    std::string failure_;
    Group& content_ = card().add<Group>();
    Handle<TextField> field_;
    Handle<ChoiceButton> confirmButton_;
    LoadingWork loading_;
};

}  // namespace tessavo
