#pragma once

#include "app/inbox/mailbox.h"
#include "widgets/behaviours/writing_card.h"

namespace tessavo {

// The card on which the user writes to support. It sends nothing itself: its opener gets the message.
class overlay_messageCompose : public WritingCard {
public:
    struct Options {
        // What the answer starts from; its body is not used. With a subject it is a reply, whose subject is fixed.
        OutgoingMessage message;
        std::string title = QVG.translate("Compose");
        std::string body;  // One line under the title.
        bool addSubject = true;
        std::string input_suggestion = "subject";
        std::string text_placeholder = "message to send";
        std::string input_text;  // What the body box holds at first.
        std::optional<std::string> buttonLeft = QVG.translate("cancel");
        std::string buttonRight = QVG.translate("Send");
        double width = 600;
        double height = 600;  // Without a subject field the card has a height of its own.
        // Either bottom button hands the message over; the close button and the back key do not.
        Callback<Choice, const std::optional<OutgoingMessage>&> onClose;
    };

    explicit overlay_messageCompose(Options options);

    void hide() override { hide(Choice::None, {}); }
    void hide(Choice choice, std::optional<OutgoingMessage> message);
    void show_keyboard();

private:
    void onShown() override { show_keyboard(); }

    void addFields(const QV_Label& description);
    void addButtons();
    [[nodiscard]] bool hasBody() const { return !body_->text().empty(); }
    [[nodiscard]] OutgoingMessage typedMessage() const;

    Options options_;
    Handle<TextField> subject_;
    Handle<TextField> body_;
    Handle<ChoiceButton> right_;
};

}  // namespace tessavo
