/*
 * Runs the conversation page, the older list of threads and the single thread against a scripted
 * server. `serve` sets the inbox that the next fetch returns, tests act on the page, and the
 * results are read from the screen, the requests sent and the saved inbox. The conversation comes
 * as an array of messages, the thread list as an object of threads keyed by id. Replies can be
 * refused or held back, which shows what survives without the server or after the page has closed.
 */
#include <fmt/format.h>

#include "app/inbox/overlay_inbox.h"
#include "app/inbox/overlay_inboxOld.h"
#include "client/records/saved.h"
#include "platform/device/device.h"
#include "platform/device/local_time.h"
#include "support/online_driver.h"
#include "support/parsed.h"

namespace tessavo {
namespace {

using testing::HasSubstr;

constexpr auto kRefusal = R"({"error":{"code":1,"message":"no"}})";

class InboxPages : public testing::Test {
protected:
    // Messages whose `sender_id` is "u1" count as the user's own and appear under "Me".
    InboxPages() { QVG.saveFile.set("user_id", "u1"); }

    void serve(std::string_view inbox) {
        // `replace` swaps the rule for this address, so a test can call `serve` again to change
        // what a later fetch returns. Doubled braces are literal ones: `[]` becomes
        // {"data":{"inbox":[]}}.
        app.wire().replace("msg/", 200, fmt::format(R"({{"data":{{"inbox":{}}}}})", inbox));
    }

    [[nodiscard]] std::size_t reads() const { return app.wire().sent("msg/read/").size(); }
    [[nodiscard]] std::string lastBody() const { return app.wire().sent("msg/").back().body; }

    OnlineDriver app;
};

TEST_F(InboxPages, TheConversationShowsCopiesAndMarksTheNewestRead) {
    // The bare 5 is no message and must be passed over. The name with an accent checks that upper
    // case works beyond ASCII, and the tags and `%s` must be shown and copied as they are.
    serve(R"([{"id":1,"sender_id":"émile","body":"<b>Hi</b> %s","sent_at":100,"read_at":101}, 5,
              {"id":2,"sender_id":"u1","recipient_id":"admin","body":"Hello"}])");
    app.wire().replace("msg/read/", 200, kRefusal);
    auto& page = app.open<overlay_inbox>();
    EXPECT_THAT(app.texts(), testing::IsSupersetOf({"admin", "ÉMILE", "Me"}));
    EXPECT_EQ(reads(), 1);
    // The date of a message stands at the right of its first line, as large as the sender's name.
    const Text& date = *app.findText(formatLocalTime(100, "%x %X"));
    EXPECT_EQ(date.fontSize(), 26);
    EXPECT_EQ(date.color(), setup.COLOR_TEXT);
    EXPECT_NEAR(date.screenBounds().right, page.screenBounds().right - 20, 0.01);
    // The server refused the read request above, yet the stored message carries the time of
    // reading.
    EXPECT_EQ(saved::inbox().messages.back().read_at, ScreenDriver::kStartTime);

    app.tap("<b>Hi</b> %s");
    EXPECT_EQ(app.clipboard(), "<b>Hi</b> %s");
    EXPECT_TRUE(app.shows("Message copied"));
}

TEST_F(InboxPages, WithoutTheServerTheStoredConversationShowsScrolledToItsEnd) {
    const std::string huge(300'000, 'w');
    QVG.saveFile.set("inbox", parsed(fmt::format(R"([{{"body":"{}"}},{{"body":"Last","read_at":1}}])", huge)));
    app.wire().replace("msg/", 200, kRefusal);
    app.open<overlay_inbox>();
    const ScrollView& list = *app.find<ScrollView>();
    EXPECT_TRUE(list.isAtEnd());
    // Send lies inside the scrolled area, so it can be seen here only because the list has gone to
    // its end, past 300,000 letters.
    EXPECT_TRUE(list.screenBounds().contains(app.findText("Send")->screenBounds()));
    EXPECT_TRUE(app.shows("New Message")) << "a message without a sender leaves the title";
    EXPECT_EQ(reads(), 0);
}

TEST_F(InboxPages, AFirstMessageNeedsTextAndIsStoredAlsoAfterThePageHasClosed) {
    serve("[]");
    auto& page = app.open<overlay_inbox>();
    EXPECT_TRUE(app.shows("New Message"));
    app.wire().clearRules();
    // Forgets the fetch made on opening, which would otherwise count as a sent message below.
    app.wire().forgetSent();
    app.tap(*app.find<TextField>());
    app.type("H");
    app.pressBackspace();
    app.tap("Send");
    EXPECT_TRUE(app.wire().sent("msg/").empty());
    EXPECT_EQ(app.findText("Send")->color(), setup.COLOR_SUBTEXT);

    // Holding the reply keeps the request under way while the page is closed; the message has to
    // be stored when the reply comes in.
    app.wire().hold("msg/");
    app.type("Help");
    app.tap("Send");
    page.clean();
    app.wire().release();
    app.settle();
    EXPECT_EQ(saved::inbox().messages.back().body, "Help");
}

TEST_F(InboxPages, ADisabledSendStaysLegibleInEveryScheme) {
    serve("[]");
    setup.setColorScheme(ColorScheme::TikTok);
    app.open<overlay_inbox>();
    EXPECT_EQ(app.findText("Send")->color(), grey(0.6)) << "light cyan is all but lost on the white button";
    // The scheme lives in the global `setup`, not in the fixture, so it is put back by hand.
    setup.setColorScheme(ColorScheme::Instagram);
}

TEST_F(InboxPages, AThreadOnItsOwnShowsTheSampleAndReportsItsClosing) {
    int closed = 0;
    int sent = 0;
    app.open<overlay_messageOld>({.sendMessage = [&] { ++sent; }, .callBack = [&] { ++closed; }});
    EXPECT_TRUE(app.shows("RE Feature"));
    app.tap("We are working on some!");
    app.type("Thanks");
    app.tap("Cancel");
    app.drag({400, 40}, {250, 40});
    EXPECT_EQ(sent, 0);
    EXPECT_EQ(closed, 1);
}

TEST_F(InboxPages, TheThreadListOpensAnswersAndRefetches) {
    const auto threads = [](std::string_view more) {
        // `more` is spliced in behind the first message of thread 4 and so has to begin with a
        // comma.
        return fmt::format(R"({{"4":{{"id":4,"thread":[{{"id":40,"subject":"Bug","body":"Fixed?","new":true}}{}]}},
                                "5":{{"id":5,"thread":[{{"id":50,"subject":"{}"}}]}}, "6":{{"id":6,"thread":[]}}}})",
                           more, std::string(80, 's'));
    };
    serve(threads(""));
    app.open<overlay_inboxOld>();
    app.savePicture("thread-list");
    app.tap("5 - " + std::string(37, 's') + "...");
    // No message in thread 5 is marked new, so opening it reports nothing; thread 4 has one and
    // reports once.
    EXPECT_EQ(reads(), 0);
    app.back();

    app.tap("4 - Bug");
    EXPECT_EQ(reads(), 1);
    app.tap("Fixed?");
    app.type("Yes");
    // Set before Send is tapped, because the page fetches the threads again after sending and must
    // then find the answer among them.
    serve(threads(R"(,{"id":41,"sender_id":"u1","body":"Yes"})"));
    app.tap("Send");
    app.savePicture("thread");
    EXPECT_THAT(lastBody(), testing::AllOf(HasSubstr("Bug"), HasSubstr("40"), HasSubstr("Yes")));
    EXPECT_TRUE(app.shows("Yes"));
    app.back();

    serve(R"([{"id":1,"body":"A conversation holds no threads."}])");
    device().systemEvent.dispatch(SystemEvent::Resume);
    app.settle();
    // The refetch on resuming got an array instead of threads, so every row goes and the title
    // alone remains.
    EXPECT_THAT(app.texts(), testing::ElementsAre("Inbox"));
}

}  // namespace
}  // namespace tessavo
