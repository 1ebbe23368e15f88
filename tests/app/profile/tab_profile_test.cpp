/*
 * Looks up accounts in the profile tab and checks what is shown, what is saved and what happens to
 * late or failed replies. `makeTab` replaces the tab with one built from the saved profile, as if
 * the user had come back to it, and `lookUp` types a name into its field. Several tests compare
 * screen and save file, because a failed lookup may change the first but not the second. Replies
 * are held or replaced on the wire before the step that asks for them.
 */
#include "app/profile/tab_profile.h"

#include "app/profile/card_searchUser.h"
#include "client/records/saved.h"
#include "support/app_driver.h"

namespace tessavo {
namespace {

using testing::Contains;
using testing::IsEmpty;

class ProfileTab : public testing::Test {
protected:
    ProfileTab() { makeTab(); }

    void makeTab() {
        tab.clean();
        tab = openOnTop<tab_profile>({.profile = saved::userProfile()});
        tab->setPosition(QV_Defaults.screenCenter());
        app.settle();
    }
    void lookUp(std::string_view text) {
        auto* field = app.find<card_searchUser>();
        // Typing goes to the field that has the focus, and the name left from an earlier lookup
        // has to be cleared first.
        field->setFocus();
        field->setText("");
        app.type(text);
        app.pressReturn();
    }

    AppDriver app{{.shell = {.afterSplashScene = "QV_Splash_Screen"}}};
    Handle<tab_profile> tab;
};

TEST_F(ProfileTab, WithoutAnAccountItInvitesAndAsksForNothing) {
    EXPECT_THAT(app.texts(), Contains("--").Times(3));
    // Drops the requests made while the tab opened, so that the check below sees those of the
    // blank search alone.
    app.wire().forgetSent();
    app.tap("Search");
    app.type("  ");
    app.pressReturn();
    EXPECT_THAT(app.wire().sent(), IsEmpty());
    EXPECT_THAT(app.eventNames(), Contains("Tab Profile: add Username"));

    QVG.saveFile.set("coins", 1234);
    QVG.QV_Event_coins.dispatch(1234);
    EXPECT_TRUE(app.shows("1234"));
    EXPECT_THAT(app.texts(), Contains("--").Times(2));

    // A lone "@" leaves no name once it is taken off, but the text was not empty.
    app.tap("Search");
    app.type(" @ ");
    app.pressReturn();
    EXPECT_THAT(app.wire().sent(), testing::Not(IsEmpty()));
}

TEST_F(ProfileTab, ALinkIsLookedUpAndAnAbandonedEditChangesNothing) {
    app.tap("Add your account");
    app.paste("https://www.instagram.com/mara.travel/");
    app.settle();
    app.tap("Find");
    EXPECT_EQ(saved::userProfile()->search, "mara.travel");
    EXPECT_FALSE(saved::userProfile()->toptags.empty());
    // The button for feature requests has to move down below the rows of top tags that have just
    // come in.
    EXPECT_GT(app.centerOf(*app.findText(QVG.translate("feature_request_desc"))).y,
              app.centerOf(*app.findText("SELECT")).y + 60);

    app.tap("@mara.travel");
    app.type("xyz");
    // A tap elsewhere gives up the edit, and the name looked up before comes back in place of what
    // was typed.
    app.tap("COINS");
    EXPECT_TRUE(app.shows("@mara.travel"));
}

TEST_F(ProfileTab, AFailedLookupLeavesTheSavedAccountAndItsSelections) {
    lookUp("mara.travel");
    app.tap("SELECT");
    app.tap("OK");
    const std::string before = QVG.saveFile["userProfile"].dump();

    // Both sources of the profile have to fail, one by its status and the other by an error inside
    // a reply with status 200.
    app.wire().replace("web_profile_info", 500, "");
    app.wire().replace("apis/info", 200, R"({"error": {"code": 404, "message": "Down."}})");
    lookUp("leo.food");
    EXPECT_TRUE(app.shows("--"));
    EXPECT_TRUE(app.shows("Picked for leo.food"));
    // The tab shows the new name, but the saved account is still the one before, down to the last
    // character.
    EXPECT_EQ(QVG.saveFile["userProfile"].dump(), before);
    EXPECT_EQ(saved::selectedTopTags().size(), 1U);
}

TEST_F(ProfileTab, AnAccountThatDoesNotExistIsReportedAndSaved) {
    lookUp("@nosuchaccount");
    EXPECT_TRUE(app.shows(QVG.translate("not_found_account_explain")));
    // The account is saved without its "@", although it was not found.
    EXPECT_EQ(saved::userProfile()->search, "nosuchaccount");
}

TEST_F(ProfileTab, LateTopTagsReachOnlyTheirOwnAccount) {
    app.wire().hold("toptags");
    lookUp("mara.travel");
    makeTab();
    lookUp("leo.food");
    // Lets through the reply for the first account alone; its tags must not end up in the profile
    // of the second.
    app.wire().release("mara");
    app.settle();
    EXPECT_THAT(saved::userProfile()->toptags, IsEmpty());
    EXPECT_FALSE(app.shows("SELECT"));

    // With the tab gone, the tags of the saved account must still reach the save file.
    tab.clean();
    app.wire().release();
    app.settle();
    EXPECT_EQ(saved::userProfile()->search, "leo.food");
    EXPECT_FALSE(saved::userProfile()->toptags.empty());
}

TEST_F(ProfileTab, ATopTagsErrorIsShownOnceAndKeepsTheRows) {
    lookUp("mara.travel");
    for (const std::string code : {"404", "406"}) {
        app.wire().replace("toptags", 200, R"({"error": {"code": )" + code + R"(, "message": "Busy."}})");
        makeTab();
        EXPECT_THAT(app.texts(), Contains("Busy.").Times(1)) << code;
        app.back();
        // The rows come from the saved profile, so an error in fetching new ones does not remove
        // them.
        EXPECT_TRUE(app.shows("SELECT"));
    }
}

TEST_F(ProfileTab, AFeatureRequestThatFailsIsOfferedAgainUntilItIsSent) {
    const std::string button = QVG.translate("feature_request_desc");
    app.wire().replace("apis/msg/", 200, R"({"error": {"code": 404, "message": "Down."}})");
    app.tap(button);
    app.type("Dark mode");
    app.tap("Send");

    // Takes away the failing rule, so the next attempt gets through.
    app.wire().clearRules();
    makeTab();
    app.tap(button);
    // Nothing is typed this time: the text that failed to go out has to be in the field already,
    // even in a new tab.
    app.tap("Send");
    EXPECT_THAT(QVG.saveFile["inbox"].dump(), testing::HasSubstr("Dark mode"));
    app.tap(button);
    EXPECT_EQ(TextField::focused()->text(), "");
}

}  // namespace
}  // namespace tessavo
