/*
 * Shows one account record and replaces it by lookup. `record_` and `failure_` are the whole
 * state: a reply changes them, and `update` then rebuilds the content from them. The two buttons
 * stand outside that content and survive each rebuild. Typing alone does not touch the record; the
 * left button or submitting the field starts a lookup, and the right button hands the current
 * record to `onClose_`.
 */
#include "app/analysis/overlay_usernameInput.h"

#include "app/analysis/account_counts.h"
#include "app/analysis/plausible.h"
#include "base/utf8.h"
#include "client/api_connection/api_connection.h"
#include "framework/QV_Utils/number_format.h"
#include "platform/input/text_field.h"
#include "widgets/behaviours/remote_picture.h"
#include "widgets/utils/ornaments.h"

namespace tessavo {
namespace {

constexpr double kMargin = 15;
constexpr double kPictureRadius = 52;
constexpr double kSmallFontSize = 18;

// High on the screen, where a keyboard leaves it free.
double topOf(double height) {
    // Centres the card at 15 percent of the screen's height, but never above the inset: on a
    // screen of 1000, a card of 250 starts at 150 - 125 = 25 below it, and one of 400 right at it.
    return QV_Defaults.topInset + std::max(0.0, 0.15 * QV_Defaults.ScreenHeight - height / 2);
}

}  // namespace

// The callback given to `loading_` reads `field_` when it runs, so it reaches the field that the
// latest `update` built.
overlay_usernameInput::overlay_usernameInput(Options options)
    : PopupCard("overlay_usernameInput",
                {.width = options.width, .height = options.height, .top = topOf(options.height)}),
      onClose_(std::move(options.onClose)),
      record_(std::move(options.profile)),
      loading_(lifetime(), [this] { field_->setVisible(true); }) {
    addButton(Choice::Left, std::move(options.buttonLeft), [this] { lookUp(); }).setLeft(face().left() + 10);
    confirmButton_ = addButton(Choice::Right, std::move(options.buttonRight), [this] { confirm(); });
    confirmButton_->setRight(face().right() - 10);
    update();
}

ChoiceButton& overlay_usernameInput::addButton(Choice choice, std::string text, Callback<Choice> onChoose) {
    auto& button = card().add<ChoiceButton>({.choice = choice,
                                             .text = std::move(text),
                                             .width = face().width() / 2 - 20,
                                             .onChoose = std::move(onChoose),
                                             .font = FONT_BOLD,
                                             .fontSize = 26});
    button.setBottom(face().bottom());
    return button;
}

// The field must come before the figures and the analysis, which take their position and room from
// it. A name that was typed but not looked up gives way to the record's.
void overlay_usernameInput::update() {
    content_.cleanChildren();
    // Without a record, an empty profile gives the same layout with nothing filled in.
    const UserProfile account = record_.value_or(UserProfile());
    addPicture(account);
    addField(account);
    addFigures(account.metrics);
    addAnalysis(account.metrics);
}

void overlay_usernameInput::addPicture(const SearchRecord& account) {
    const Point center{face().left() + kMargin + kPictureRadius, face().top() + kMargin + kPictureRadius};
    // Shows until there is a picture to cover it.
    content_.add<Image>({"app_source_folder/images/1_new_ui/icon_bar_you.png", kPictureRadius, kPictureRadius})
        .tint(grey(0.7))
        .setPosition(center);
    // Added after the icon and at the same centre, so that it can cover it.
    content_
        .add<RemotePicture>({.url = account.profile_picture.value_or(""),
                             .fileName = account.search + "profilePic.png",
                             .radius = kPictureRadius,
                             .force_update = true,
                             .ring = kWhite})
        .setPosition(center);
    if (account.is_verified != true) return;
    addVerifiedBadge(content_).setRight(face().right() - kMargin).setTop(face().top() + kMargin);
}

void overlay_usernameInput::addField(const SearchRecord& account) {
    field_ = content_.add<TextField>({.width = 0.65 * face().width(),
                                      .text = utf8::upper(account.search),
                                      .placeholder = "username",
                                      .font = FONT_TITLE,
                                      .fontSize = 28,
                                      .align = QVG.left_align,
                                      .onInput = [this](const InputEvent& event) { handleInput(event); }});
    // Starts 15 + 104 + 30 = 149 from the face's left edge, clear of the picture.
    field_->fitHeightToFont().setLeft(face().left() + kMargin + 2 * kPictureRadius + 30).setTop(face().top() + kMargin);
}

double overlay_usernameInput::textRoom() const {
    // On a face of 620 this is 620 - 15 - 149 = 456. It needs a field that is already placed.
    return face().right() - kMargin - field_->left();
}

void overlay_usernameInput::addFigures(const Metrics& metrics) {
    auto& line =
        content_.add<AccountCounts>({.metrics = metrics, .fontSize = kSmallFontSize, .gap = 10, .room = textRoom()});
    line.setLeft(field_->left()).setTop(field_->bottom() + kMargin);
}

void overlay_usernameInput::addAnalysis(const Metrics& metrics) {
    // The failure shows only if the record has no recent engagement, which holds for the bare
    // record of a failed lookup. With neither, the label is empty.
    std::string text = failure_;
    if (metrics.recent && metrics.recent->engagement) {
        const double engagement = round_decimal(plausible(*metrics.recent->engagement), 2);
        text = "Gets " + pretty_number(engagement) + " likes/views/comments per post";
    }
    content_
        .add<QV_Label>({.text = text,
                        .font = FONT_BOLD,
                        .fontSize = kSmallFontSize,
                        .width = textRoom(),
                        .text_height = 90,
                        .color = kBlack})
        .setLeft(field_->left())
        .setY(face().y());
}

void overlay_usernameInput::show_keyboard() {
    field_->focus();
}

void overlay_usernameInput::hide_keyboard() {
    TextField::dismissKeyboard();
}

void overlay_usernameInput::handleInput(const InputEvent& event) {
    if (event.phase == InputPhase::Began || event.phase == InputPhase::Editing) {
        // An empty field cannot be confirmed.
        confirmButton_->setEnabled(!event.text.empty());
    } else if (event.phase == InputPhase::Submitted) {
        lookUp();
    }
}

void overlay_usernameInput::lookUp() {
    // Copied before the request, because the name is needed again when the reply arrives: a failed
    // lookup makes its record from it.
    const std::string name = field_->text();
    hide_keyboard();
    field_->setVisible(false);
    QVG.API->tags(loading_.begin(), {.hashtag = "@" + name,
                                     .is_user = true,
                                     .update_username = true,
                                     .onFinish = [this, name](const auto& reply) { takeReply(name, reply); }});
    QVG.analytics.logEvent("Analysis: add Username");
}

void overlay_usernameInput::takeReply(const std::string& name, const ApiReply<SearchResult>& reply) {
    loading_.complete();
    // An error leaves a record with just the name, and its message. A result takes the first match
    // and clears the message. A reply with neither changes nothing, and the card is rebuilt from
    // what it had.
    if (reply.error) {
        record_ = UserProfile{{.search = name}};
        failure_ = reply.error->message;
    } else if (reply.data && !reply.data->searches.empty()) {
        record_ = UserProfile{reply.data->searches.front()};
        failure_.clear();
    }
    update();
}

void overlay_usernameInput::confirm() {
    // Does nothing while there is no record. After a failed lookup there is one, so the bare name
    // can be confirmed.
    if (record_) close([this] { onClose_(Choice::Right, record_); });
}

void overlay_usernameInput::hide() {
    // Leaving this way passes no record, even if one is shown, so the caller can tell it from a
    // confirmation.
    close([this] { onClose_(Choice::None, std::nullopt); });
}

}  // namespace tessavo
