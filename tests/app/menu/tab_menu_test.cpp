/*
 * Taps the rows of the menu tab and checks what is opened outside the app, what is copied instead
 * and which actions earn coins. The outside world is replaced through `native().outside`, whose
 * sheets, schemes and open function decide which way an action takes. A reward is claimed some
 * time after the action, so tests call `waitForClaim` before they look at coins, pop-ups or
 * "freebie" requests.
 */
#include "app/menu/tab_menu.h"

#include "app/inbox/overlay_inbox.h"
#include "client/records/saved.h"
#include "support/app_driver.h"

namespace tessavo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class MenuTab : public testing::Test {
protected:
    MenuTab() { tab->setPosition(QV_Defaults.screenCenter()); }

    void waitForClaim() {
        app.advance(1500ms);
        app.settle();
    }

    AppDriver app{{.shell = {.afterSplashScene = "QV_Splash_Screen"}}};
    Handle<tab_menu> tab = openOnTop<tab_menu>();
};

TEST_F(MenuTab, SharingIsRewardedOnceAndAlsoAfterTheTabHasGone) {
    // The address has its own `?`, `=` and `&`, which must be escaped inside a mailto link; a bare
    // `&` would begin another field of the mail.
    setup.DOWNLOAD_URL = "https://example.com/get?a=1&b=2";
    const double coins = saved::coins().value_or(0);
    app.tap("Share with a friend");
    EXPECT_THAT(app.openedUrls, ElementsAre(AllOf(StartsWith("mailto:?subject=Find"), Not(HasSubstr("html")),
                                                  HasSubstr("example.com%2Fget%3Fa%3D1%26b%3D2"))));
    // The tab goes before the claim is made, and the 25 coins must arrive all the same.
    tab.clean();
    waitForClaim();
    EXPECT_EQ(saved::coins(), coins + 25);
    app.tap("OK");

    tab = openOnTop<tab_menu>();
    tab->setPosition(QV_Defaults.screenCenter());
    std::string message;
    // With a text message sheet on offer it is used instead of the mail link, and the address is
    // passed unescaped.
    native().outside.sheets = {SheetKind::TextMessage};
    native().outside.showSheet = [&](const Sheet& sheet, auto) { message = sheet.message; };
    app.tap("Share with a friend");
    waitForClaim();
    EXPECT_THAT(message, testing::EndsWith("Try #Hashtags by Tessavo! 👉 " + setup.DOWNLOAD_URL));
    // The second share sends its claim too, but brings no second pop-up.
    EXPECT_EQ(app.wire().sent("freebie").size(), 2U);
    EXPECT_FALSE(app.shows("You earned coins!"));
}

TEST_F(MenuTab, FollowingPrefersTheSitesApp) {
    QV_Defaults.DEVICE_TYPE = "ios";
    app.tap("Follow us on Instagram");
    // The first tap found no app for the scheme and opened the web page; from here on the app's
    // own address is preferred.
    native().outside.schemes.emplace_back("instagram");
    app.tap("Follow us on Instagram");
    EXPECT_THAT(app.openedUrls, ElementsAre(setup.BRAND_WEB_URL, setup.BRAND_IOS_URL));
    waitForClaim();
    EXPECT_TRUE(app.shows("You earned coins!"));
}

TEST_F(MenuTab, WhatCannotBeOpenedIsCopiedAndEarnsNothing) {
    native().outside.open = [](const std::string&) { return false; };
    app.tap("Share with a friend");
    EXPECT_THAT(app.clipboard(), testing::EndsWith("Try #Hashtags by Tessavo!"));
    app.tap("Follow us on Instagram");
    EXPECT_EQ(app.clipboard(), setup.BRAND_WEB_URL);
    waitForClaim();
    EXPECT_THAT(app.wire().sent("freebie"), IsEmpty());
}

// A desktop has no store of its own, so the rating pop-up shows the web page of one that carries the app.
TEST_F(MenuTab, RatingShowsTheStoresRatingEvenOutsideAStore) {
    app.tap("Rate Tessavo");
    // The package name is read at each tap, so the change takes effect in the tab that is already
    // open.
    setup.ANDROID_PACKAGE_NAME = "com.example.tags";
    app.tap("Rate Tessavo");
    EXPECT_THAT(app.openedUrls, ElementsAre(HasSubstr("id=" + std::string(config::kPackageId)),
                                            "https://play.google.com/store/apps/details?id=com.example.tags"));
}

TEST_F(MenuTab, WritingUsAgainPutsASecondPageOnTop) {
    app.tap("Write to us");
    tab->openInbox();
    EXPECT_EQ(app.findAll<overlay_inbox>().size(), 2U);
    app.advance(1s);
    app.back();
    app.settle();
    EXPECT_EQ(app.findAll<overlay_inbox>().size(), 1U);
    // `back` took away the upper page alone; the lower one belongs to the tab and must go with it.
    tab.clean();
    app.settle();
    EXPECT_THAT(app.findAll<overlay_inbox>(), IsEmpty());
}

}  // namespace
}  // namespace tessavo
