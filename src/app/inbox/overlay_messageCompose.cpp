/*
 * Lays out a card with a description, an optional subject field, a body field and one or two
 * buttons, from top to bottom. Edits in the fields enable or disable the right button. A button
 * collects the typed message and passes it to hide, which closes the card and reports the choice
 * to the opener.
 */
#include "app/inbox/overlay_messageCompose.h"

namespace tessavo {
namespace {

constexpr double kHeightWithoutSubject = 500;

}  // namespace

// The base class is initialised before options_, so it reads `options` while that is still whole.
// After the move, the body must use options_.
overlay_messageCompose::overlay_messageCompose(Options options)
    : WritingCard("overlay_custom_list", {options.width, options.addSubject ? options.height : kHeightWithoutSubject},
                  options.title),
      options_(std::move(options)) {
    auto& description = card().add<QV_Label>({.text = options_.body,
                                              .fontSize = 26,
                                              .width = textWidth(),
                                              .text_width = textWidth(),
                                              .align = QVG.left_align,
                                              .color = kBlack});
    description.setTop(title().bottom());
    addFields(description);
    addButtons();
}

// The edit handlers reach right_, which addButtons sets later, so they must not run before the
// constructor is through.
void overlay_messageCompose::addFields(const QV_Label& description) {
    // A line of description would lie under the fields at their usual places, so then they go below it.
    const bool described = !options_.body.empty();
    double top = described ? description.bottom() : description.top() + kFieldGap;
    if (options_.addSubject) {
        const auto onEdit = [this](const InputEvent& event) {
            // Sending needs a body and a subject. The event that begins an edit of the subject is
            // let through with an empty one.
            right_->setEnabled(hasBody() && (event.phase == InputPhase::Began || !subject_->text().empty()));
        };
        // A subject that came with the message cannot be edited; without one, the field starts
        // empty and open for typing.
        subject_ = addField(described ? top : lineTop(), {.text = options_.message.subject.value_or(""),
                                                          .placeholder = options_.input_suggestion,
                                                          .font = FONT_SUBTITLE,
                                                          .isEditable = !options_.message.subject,
                                                          .onEdit = onEdit});
        top = subject_->bottom() + kFieldGap;
    }
    // With no subject field the handle is empty, and the box gets 0.7 * 500 = 350 as its height.
    body_ = addField(top, {.text = options_.input_text,
                           .placeholder = options_.text_placeholder,
                           .fontSize = 22,
                           .boxHeight = subject_ ? boxHeight() : 0.7 * kHeightWithoutSubject,
                           .onEdit = [this] { right_->setEnabled(hasBody()); },
                           .onEnd = [] { hide_keyboard(); }});
}

void overlay_messageCompose::addButtons() {
    // The message is read from the fields at the moment of the tap, not when the buttons are made.
    const auto choose = [this](Choice choice) { hide(choice, typedMessage()); };
    if (options_.buttonLeft) addChoiceButton(Choice::Left, *options_.buttonLeft, choose);
    // The handle is kept because the fields' handlers switch this button on and off.
    right_ = addChoiceButton(Choice::Right, options_.buttonRight, choose);
}

// Starts from the given message, so its id and type go along unchanged. Without a subject field
// the given subject stays as well.
OutgoingMessage overlay_messageCompose::typedMessage() const {
    OutgoingMessage message = options_.message;
    if (subject_) message.subject = subject_->text();
    message.body = body_->text();
    return message;
}

// Puts the cursor in the first field that can be typed in: the subject if it is open, otherwise
// the body.
void overlay_messageCompose::show_keyboard() {
    (subject_ && !options_.message.subject ? subject_ : body_)->focus();
}

void overlay_messageCompose::hide(Choice choice, std::optional<OutgoingMessage> message) {
    // The closure owns the message, as the callback may run after this call has returned.
    close([this, choice, message = std::move(message)] { options_.onClose(choice, message); });
}

}  // namespace tessavo
