/*
 * Holds the walks that bring each kind of data onto the screen, and two tables that choose a walk:
 * one by kind of reply, one by member of the save file. A walk is a plain function that chains
 * calls on a `Visitor`, and one walk may begin with another. Each step works on the screen that
 * the step before has left, so the order within a chain matters. A step that finds nothing is
 * noted by the visitor and the chain runs on, so one missing text can make the later steps miss as
 * well.
 */
#include "stress/tools/tours.h"

#include <map>

#include "app/analysis/history_chart.h"
#include "app/search/daily_game.h"

namespace tessavo::stress {
namespace {

// `write()` replaces what the field holds, so the second call leaves "tr" and not "lotr". Return
// is never pressed, which keeps the walk at the suggestions instead of starting a search.
void suggestions(Visitor& visitor) {
    visitor.openSearchBar().write("lo").write("tr");
}

void result(Visitor& visitor) {
    visitor.search("#dog").tapPicture("logo_10.png");
}

void analysis(Visitor& visitor) {
    visitor.search("#dog").tap("ANALYZE").tapPicture("posts_icon.png");
}

// One label comes from `QVG.translate`, so the framework has to be loaded when the walk runs. The
// chart is found by its type, without a text or a picture name.
void history(Visitor& visitor) {
    visitor.search("#dog").tap("ANALYZE").tap(QVG.translate("one_day")).tap("1M").tapThe<HistoryChart>();
}

void serverResult(Visitor& visitor) {
    visitor.search("#loginwall").tapPicture("logo_10.png").tap("OK").tap("ANALYZE");
}

void accountResult(Visitor& visitor) {
    visitor.search("@lena.food").tapPicture("logo_10.png");
}

void tikTokResult(Visitor& visitor) {
    visitor.tap("TikTok").search("dog").tapPicture("logo_10.png");
}

void otherSites(Visitor& visitor) {
    visitor.tap("TikTok").tap("AI");
}

void addAccount(Visitor& visitor) {
    visitor.tap("Profile").tap("Add your account").enter("mara.travel");
}

// The account comes first, so that the analysis is opened for a user who already has one.
void addAccountAndCompare(Visitor& visitor) {
    addAccount(visitor);
    analysis(visitor);
}

void profile(Visitor& visitor) {
    visitor.tap("Profile").tap("SELECT").back();
}

void profileAndOdds(Visitor& visitor) {
    profile(visitor);
    analysis(visitor);
}

void trending(Visitor& visitor) {
    visitor.tap("TRENDING");
}

// Texts are compared whole and with their capitals, so "Best Time to Post" and "BEST TIME TO POST"
// are two different targets here, as are "Tag Health" and "TAG HEALTH".
void tracking(Visitor& visitor) {
    visitor.tap("TRACKING").tap("Configure Alerts").tapPicture("toggle_on.png").back();
    visitor.tap("FREQUENCY").tap("Best Time to Post").tap("BEST TIME TO POST").tap("Tag Health");
    visitor.tap("TAG HEALTH").tap("Posts");
    visitor.tap("#travel");
}

void track(Visitor& visitor) {
    visitor.search("#dog").tap("TRACK").tapPicture("toggle_on.png").tap("CLOSE").back();
}

// Needs #travel to be tracked already, as it is after `moveIn()`.
void untrack(Visitor& visitor) {
    visitor.search("#travel").tap("UNTRACK").tap("Yes").back();
}

void alerts(Visitor& visitor) {
    visitor.tap("Menu").tap("Notification log");
}

void trackingAndAlerts(Visitor& visitor) {
    visitor.tap("TRACKING").tap("Configure Alerts").tapPicture("toggle_on.png").back().back();
    alerts(visitor);
}

void lists(Visitor& visitor) {
    visitor.tap("Lists").tap("Animals").tap("Pets").tapPicture("logo_10.png");
}

// Beach has to be a favorite before this walk starts; `moveIn()` makes it one.
void favourites(Visitor& visitor) {
    visitor.tap("Lists").tap("Your favorites").tap("Beach").tap("Unfavorite");
}

void inbox(Visitor& visitor) {
    visitor.tap("Menu").tap("Write to us");
}

// The tap gives the field the keyboard. Without it `write()` would have no focused field and would
// only note a miss.
void writeMessage(Visitor& visitor) {
    inbox(visitor);
    visitor.tapThe<TextField>().write("Hello").tap("Send");
}

void otherApps(Visitor& visitor) {
    visitor.tap("Menu").tap("Our other apps");
}

// A tap settles by itself, but settling ends at the first long gap between timers. The two extra
// seconds also run what is due after such a gap.
void reward(Visitor& visitor) {
    visitor.tap("Menu").tap(QVG.translate("share_app")).wait(2s);
}

// Loads the game at the moment of the call and taps the tag that ranks first. The ranking holds
// positions in the question: if it starts with 2, the text tapped is the id of `question()[2]`.
// With an empty question the walk does nothing and notes no miss.
void game(Visitor& visitor) {
    const DailyGame game = DailyGame::load();
    if (!game.question().empty()) visitor.tap(game.question()[game.ranking().front()].id);
}

// The tap is the argument, so it is done before `game()` loads the question, which is then the one
// that follows.
void nextGame(Visitor& visitor) {
    game(visitor.tap("Next"));
}

// Expects a list "LIST 1" and a theme "Trips" to exist, both of which `moveIn()` creates.
void themes(Visitor& visitor) {
    visitor.search("#dog").tapPicture("logo_10.png").tap("OK").tap("+ Theme").tap("CREATE").tap("LIST 1").back().back();
    visitor.tap("Trips").tap("Use").tapPicture("logo_10.png");
}

void everyTab(Visitor& visitor) {
    visitor.tap("Lists").tap("Profile").tap("Menu");
    result(visitor);
}

}  // namespace

// The table is built at the first call and lives until the program ends, so the reference and
// pointers to its rows stay valid.
const std::vector<ReplyKind>& replyKinds() {
    using enum HttpMethod;
    // Rows that leave out the last two values get no failing address and no new user. An address
    // may occur twice and is then told apart by its method, as "apis/promote/" is by Get and Post,
    // or by the state of the app. Addresses can also overlap: "apis/person/" is a part of
    // "apis/person/events/".
    static const std::vector<ReplyKind> kinds{
        {"Person", Post, "apis/person/", everyTab},
        {"Suggestions", Get, "autocomplete/", suggestions},
        {"Trending", Get, "apis/trending/", trending},
        {"TrackedTags", Get, "apis/promote/", tracking},
        {"Track", Post, "apis/promote/", track},
        {"Untrack", Post, "apis/untrack/", untrack},
        {"Alerts", Get, "apis/person/events/", alerts},
        {"AlertSwitch", Post, "apis/person/events/", track},
        {"Search", Get, "apis/info/v2/", serverResult},
        {"AccountSearch", Get, "apis/info/v2/", addAccountAndCompare, "/instagram/", true},
        {"SearchStats", Post, "apis/info/stats/", result},
        {"TopTags", Get, "apis/toptags/", profile},
        {"Graph", Post, "graph/", history},
        {"Lists", Get, "igtag/", lists, nullptr, true},
        {"Game", Get, "game/", game, nullptr, true},
        {"Guess", Post, "game/", game, nullptr, true},
        {"Inbox", Get, "apis/msg/", inbox},
        {"Message", Post, "apis/msg/", writeMessage},
        {"Reward", Post, "apis/freebie/", reward},
        {"OtherApps", Get, "/orbisk/", otherApps},
        {"InstagramTag", Get, "/graphql/query/", analysis},
        {"InstagramTagPage", Get, "/explore/tags/", analysis, "/graphql/query/"},
        {"InstagramAccount", Get, "/web_profile_info/", accountResult},
        {"InstagramOwnAccount", Get, "/web_profile_info/", addAccountAndCompare, nullptr, true},
        {"TikTokTag", Get, "/tiktok/tag/", tikTokResult},
    };
    return kinds;
}

// Later steps use what earlier ones have made, so lines can't be moved freely.
void moveIn(Visitor& visitor) {
    game(visitor);
    // Searches once under TikTok and once under AI, then returns to Instagram, where the #travel
    // search below has to take place.
    visitor.tap("TikTok").search("cat").back().openSearchBar().tap("AI").search("sea").back().openSearchBar().tap(
        "Instagram");
    visitor.search("#travel").tap("TRACK").tap("CLOSE").tapPicture("logo_10.png").tap("OK");
    visitor.tap("+ Theme").tap("CREATE").tap("Create").write("By @me #mine").tap("Save list");
    // The theme takes in the list saved just before, and is named "Trips", the text that the next
    // line taps.
    visitor.tap("LIST 1").tap("Add").dragOnto("LIST 1 List", "theme_outline.png").tap("Save").enter("Trips");
    visitor.tap("Trips").tap("Use").back().openSearchBar();
    visitor.tap("TRACKING").tap("BEST TIME TO POST").tap("Post Frequency").back();
    visitor.tap("Lists").tap("Travel").tap("Beach").tap("Favorite").back();
    addAccount(visitor);
    visitor.tap("SELECT").tap("OK");
    writeMessage(visitor);
}

// Keys must match exactly. One that is not in the table gets `everyTab`, so a new member of the
// save file still has a walk: "game" gives `nextGame`, while "games" would give `everyTab`.
Tour tourOfSaveKey(const std::string& key) {
    static const std::map<std::string, Tour> tours{{"recentThemes", themes},
                                                   {"customElements", themes},
                                                   {"selectedTopTags", profileAndOdds},
                                                   {"game", nextGame},
                                                   {"autocomplete", suggestions},
                                                   {"events", trackingAndAlerts},
                                                   {"favorites", favourites},
                                                   {"hash", lists},
                                                   {"history", result},
                                                   {"historyAI", otherSites},
                                                   {"historyTiktok", otherSites},
                                                   {"inbox", writeMessage},
                                                   {"promotions", tracking},
                                                   {"sectectdGraph", tracking},
                                                   {"trending", trending},
                                                   {"userProfile", profileAndOdds}};
    const auto found = tours.find(key);
    return found == tours.end() ? everyTab : found->second;
}

}  // namespace tessavo::stress
