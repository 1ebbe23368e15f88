/*
 * Types into the message composer and checks when Send can be used and what the closing callback
 * hands over. The fixture's `open` installs that callback, which copies the button chosen and the
 * message typed into two optionals. An empty `choice` therefore means that the composer is still
 * open, whereas `Choice::None` means that it was closed without a button.
 */
#include "app/inbox/overlay_messageCompose.h"
#include "support/parsed.h"
#include "support/screen_driver.h"

namespace tessavo {
namespace {

class Composer : public testing::Test {
protected:
    void open(overlay_messageCompose::Options options) {
        // An `onClose` passed in by a test would be overwritten here.
        options.onClose = [this](Choice chosen, const std::optional<OutgoingMessage>& typed) {
            choice = chosen;
            message = typed;
        };
        app.open<overlay_messageCompose>(std::move(options));
    }

    [[nodiscard]] bool canSend() const { return app.find<ChoiceButton>()->isEnabled(); }
    [[nodiscard]] TextField& subjectField() const { return *app.findAll<TextField>().front(); }
    // With two fields present, `find` is relied on to give the body and the front of `findAll` the
    // subject; without a subject both give the same field.
    [[nodiscard]] TextField& bodyBox() const { return *app.find<TextField>(); }

    ScreenDriver app;
    std::optional<Choice> choice;
    std::optional<OutgoingMessage> message;
};

TEST_F(Composer, SendFollowsTheFieldThatIsBeingEdited) {
    open({});
    app.type("H");
    EXPECT_FALSE(canSend());
    app.tap(bodyBox());
    app.type("Hello");
    app.savePicture("composer");
    EXPECT_TRUE(canSend());

    subjectField().focus();
    app.pressBackspace();
    EXPECT_FALSE(canSend());
    // Emptying the subject has switched Send off although the body still holds "Hello". Going back
    // to the body switches it on again, without which the next tap would send nothing.
    app.tap(bodyBox());
    app.tap("Send");
    EXPECT_EQ(choice, Choice::Right);
    EXPECT_EQ(message.value().subject, "");
    EXPECT_EQ(message.value().body, "Hello");
}

TEST_F(Composer, AReplyKeepsItsSubject) {
    open({.message = {.id = parsed("7"), .subject = "Graphs", .body = "old"}});
    app.type("More");
    app.tap(subjectField());
    // In a reply the subject is fixed, so this letter must turn up in neither the subject nor the
    // body.
    app.type("x");
    app.tap("Cancel");
    EXPECT_EQ(choice, Choice::Left);
    EXPECT_EQ(message.value().id.view().integer(), 7);
    EXPECT_EQ(message.value().subject, "Graphs");
    EXPECT_EQ(message.value().body, "More");
}

TEST_F(Composer, AStartingTextIsReadyToSendAndSurvivesAStrayTouch) {
    open({.message = {.msg_type = MessageType::FeatureRequest}, .addSubject = false, .input_text = "Dark mode"});
    app.savePicture("composer-request");
    EXPECT_EQ(app.findAll<TextField>().size(), 1);
    EXPECT_TRUE(canSend());
    app.tap(Point{320, 900});
    EXPECT_FALSE(TextField::focused());
    EXPECT_FALSE(choice);

    app.back();
    EXPECT_EQ(choice, Choice::None);
    EXPECT_FALSE(message);
}

}  // namespace
}  // namespace tessavo
