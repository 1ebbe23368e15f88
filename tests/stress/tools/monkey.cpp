/*
 * Plays random events on the app and checks its health in between and at the end. Each round of
 * run lets act draw one deed by weight, lets time pass in pause, and now and then calls check or
 * showsOnlySense. holding_ and repliesFlow_ outlive the event that sets them and shift the weights
 * of later ones. The deeds report to note, which keeps the recent log and the fingerprint. Because
 * the choices come from one sequence of draws, adding, removing or reordering a draw changes what
 * every seed does from there on.
 */
#include "stress/tools/monkey.h"

#include <QKeyEvent>
#include <iostream>

#include <fmt/format.h>

#include "app/main_scene/card_searchBar.h"
#include "base/utf8.h"
#include "framework/QV_Utils/maths.h"
#include "platform/input/input.h"
#include "platform/outside/outside_clients.h"
#include "stress/tools/damage.h"
#include "stress/tools/health.h"

namespace tessavo::stress {
namespace {

// A new monkey's run of 1000 events is checked after 400, 800 and 1000.
constexpr int kEventsBetweenChecks = 400;
// Counts lines of the log, not events: a spoilt answer writes one line for itself and one for each
// damage.
constexpr std::size_t kEventsRemembered = 40;

constexpr Screen kScreens[] = {{{640, 960}}, kTallScreen, {{375, 667}}, {{768, 1024}}, {{414, 896}, {.top = 44}}};
// pick gives each place the same chance, so repeating "en" three times in ten entries makes it 30
// percent.
constexpr const char* kLanguages[] = {"en", "en", "en", "de", "ar", "es", "pt", "ko", "ja", "zh"};

constexpr const char* kPlausibleTexts[] = {
    "#travel",        "#food",    "dog",        "#coffee #sea", "co",      "mara.travel", "lena",
    "@mara.travel",   "@noposts", "#nosuchtag", "#loginwall",   "#outage", "#bannedtag",  "#restrictedtag",
    "@agerestricted", "Trips",    "dog,@lena"};

// notify draws from these as well as write.
const std::vector<std::string> kHostileTexts{"",
                                             " ",
                                             "#",
                                             "@",
                                             ",,#,@",
                                             "%s%n%1 {} {0}",
                                             "../../x\\y",
                                             "<b>&amp;\"'",
                                             "a\nb\n\n\tc",
                                             "👩‍👩‍👧🇩🇪",
                                             "سفر \u202Eabc",
                                             "旅行",
                                             "e\u0301\u0301\u0301İß",
                                             "\u200B\u2800",
                                             "-1e999",
                                             "https://www.instagram.com/lena/?x=1",
                                             "a b c d e f g h i j k l",
                                             std::string(600, 'w')};

// Each entry has to parse as JSON, since notify dereferences the result of the parse.
constexpr const char* kNotifications[] = {R"({"is_msg": 1})", R"({"is_msg": false})", R"({"is_msg": {}})", "null",
                                          "[7]"};

// pick takes a random number modulo the size, so even an entry added at the end changes what
// existing seeds draw.
const std::vector<HttpResponse> kBadReplies{
    HttpResponse::failure("Connection refused"),
    HttpResponse::failure("Connection closed"),
    {.status = 200},
    {.status = 200, .body = "{}"},
    {.status = 200, .body = R"({"data": {"hashtags": [)"},
    {.status = 200, .body = R"({"data": {"special_message": {"title": "Hello", "message": "News"}}})"},
    {.status = 404, .body = "Not found"},
    {.status = 429, .body = R"({"message": "Please wait"})"},
    {.status = 502, .body = "<html>Bad gateway</html>"},
    {.status = 500, .body = R"({"error": {"code": 500, "message": "Down"}})"},
    {.status = 409, .body = R"({"error": {"code": 409, "call_count": 3}})"}};

// The field may have lost the keyboard to the key before.
void sendKey(int key, Qt::KeyboardModifiers modifiers = {}, std::string_view text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, QString::fromStdString(std::string(text)));
    if (TextField* field = TextField::focused()) field->send(event);
}

}  // namespace

Monkey::Monkey(int seed) : seed_(seed) {}

// Reads seed_ and draws from chance_, so both have to be initialized before it is called. A braced
// list is evaluated from left to right, which fixes the order of the draws: store, screen,
// language.
AppDriver::Options Monkey::choosePhone() {
    seedRandom(seed_);
    const Store store = chance_.percent(50) ? Store::Apple : Store::Google;
    return {.screen = chance_.pick(kScreens),
            .language = chance_.pick(kLanguages),
            .adjustSettings = [store](Settings& settings) { settings.DEVICE_STORE = store; },
            .beforeStart = [](AppDriver& app) { app.wire().hold(""); }};
}

testing::AssertionResult Monkey::run(int events) {
    auto health = testing::AssertionSuccess();
    for (int left = events; left > 0 && health; --left) {
        ++eventNumber_;
        act();
        pause();
        // The test for the last event gives a run shorter than the interval its check too, and
        // ends every run at rest before leavesNothingBehind.
        if (eventNumber_ % kEventsBetweenChecks == 0 || left == 1) health = check();
        if (health && chance_.percent(10)) health = showsOnlySense(app_);
    }
    // Stands before the final verdict so that a failed run also records what it reached.
    noteReach();
    if (health) health = leavesNothingBehind(app_);
    if (health) return health;
    app_.savePicture(fmt::format("monkey_{}", seed_));
    return health << fmt::format("\nTESSAVO_SEED={} ended with:\n{}", seed_, fmt::join(lastEvents_, "\n"));
}

void Monkey::act() {
    struct Deed {
        int weight;
        void (Monkey::*perform)();
    };
    const bool canType = TextField::focused() != nullptr;
    // A weight of 0 rules a deed out, and answerOne depends on that. A held finger raises
    // holdOrLetGo from 20 to 600, so it is usually let go soon. With the network well, nothing
    // held or focused and no finger down, the weights add up to 804, of which 500 are taps.
    const Deed deeds[] = {{500, &Monkey::tap},
                          {30, &Monkey::tapAnywhere},
                          {30, &Monkey::tapTwice},
                          {holding_ ? 600 : 20, &Monkey::holdOrLetGo},
                          {80, &Monkey::drag},
                          {25, &Monkey::turnWheel},
                          {canType ? 500 : 15, &Monkey::write},
                          {canType ? 100 : 0, &Monkey::editText},
                          {35, &Monkey::pressBack},
                          {app_.wire().held().empty() ? 0 : 300, &Monkey::answerOne},
                          {repliesFlow_ ? 10 : 25, &Monkey::changeWeather},
                          {30, &Monkey::wait},
                          {6, &Monkey::stayAway},
                          {3, &Monkey::switchScheme},
                          {4, &Monkey::notify},
                          {15, &Monkey::paint},
                          {1, &Monkey::restart}};
    int total = 0;
    for (const Deed& deed : deeds) total += deed.weight;
    int draw = chance_.between(1, total);
    // Each deed takes its weight off the draw, and the one that brings it to 0 or below is chosen.
    // A draw of 520 leaves 20 after tap and -10 after tapAnywhere, which is performed. A deed of
    // weight 0 leaves the draw positive and is passed over, and as the draw is at most the total,
    // one is always found.
    const Deed* drawn = std::ranges::find_if(deeds, [&](const Deed& deed) { return (draw -= deed.weight) <= 0; });
    (this->*drawn->perform)();
}

// A third of the events fall into the animation that the last one has started.
void Monkey::pause() {
    // Replies land before the time passes, so that whatever they set off runs during the pause.
    if (repliesFlow_) deliverReplies(app_);
    app_.advance(Millis(chance_.percent(33) ? chance_.between(0, 150) : chance_.between(300, 900)));
}

testing::AssertionResult Monkey::check() {
    note("comes to rest");
    // The finger is lifted and holding_ cleared together; otherwise the next holdOrLetGo would let
    // go of nothing.
    app_.release();
    holding_ = false;
    // The replies never come: every request has to give up by itself, and so has the one that it falls back on.
    if (!repliesFlow_) app_.advance(100s);
    // The wire has to work again before comesToRest delivers what is held. repliesFlow_ keeps its
    // value, so requests made after the check may still have to wait for answerOne.
    app_.wire().reachable = true;
    app_.wire().forgetSent();
    return comesToRest(app_);
}

void Monkey::note(const std::string& event) {
    static const bool tracing = knob("TESSAVO_TRACE", 0) != 0;
    lastEvents_.push_back(fmt::format("{} at {} ms: {}", eventNumber_, loop().now().count(), event));
    if (tracing) std::cerr << lastEvents_.back() << '\n';
    // The line contains the event's number and the loop's time, and the node count is added, so
    // two runs that differ in any of these part here. std::hash promises equal results only within
    // one execution of the program, so fingerprints are not to be stored or compared across
    // processes.
    fingerprint_ = fingerprint_ * 31 + std::hash<std::string>()(lastEvents_.back()) + Node::count();
    if (lastEvents_.size() > kEventsRemembered) lastEvents_.pop_front();
}

// Collects over restarts too, as restart calls it before the app starts again.
void Monkey::noteReach() {
    for (const auto& [name, count] : QVG.instanceCounts) reached_.insert(name);
}

void Monkey::tap() {
    // Aiming may scroll the control into view, so it comes first, and no time passes between it
    // and the press that could move the target.
    const Aim::Target target = aim_.atControl();
    note("taps " + target.name);
    app_.press(target.place);
    if (chance_.percent(30)) app_.advance(Millis(chance_.between(20, 200)));
    app_.release();
}

void Monkey::tapAnywhere() {
    const Point place = aim_.anywhere();
    note(fmt::format("taps at {:.0f}, {:.0f}", place.x, place.y));
    app_.tapAt(place);
}

// Two answers to one question, or the same one twice.
void Monkey::tapTwice() {
    const Aim::Target first = aim_.atControl();
    // The second target is chosen before the first tap lands, so it may be closed, covered or
    // moved by the time it is touched.
    const Aim::Target second = chance_.percent(50) ? first : aim_.atControl();
    note("taps " + first.name + " and at once " + second.name);
    app_.tapAt(first.place);
    app_.advance(Millis(chance_.between(0, 80)));
    app_.tapAt(second.place);
}

// The finger stays down while other things happen.
void Monkey::holdOrLetGo() {
    holding_ = !holding_;
    if (holding_) {
        const Aim::Target target = aim_.atControl();
        note("holds " + target.name);
        return app_.press(target.place);
    }
    note("lets go");
    // One time in five the touch is cancelled instead of released, as when the system takes it
    // away.
    chance_.percent(80) ? app_.release() : input().touch(TouchPhase::Cancelled, aim_.anywhere());
}

void Monkey::drag() {
    const Aim::Target from = aim_.atControl();
    const Point to = aim_.anywhere();
    note(fmt::format("drags {} to {:.0f}, {:.0f}", from.name, to.x, to.y));
    const int steps = chance_.between(1, 8);
    app_.press(from.place);
    for (int step = 1; step <= steps; ++step) {
        app_.advance(Millis(chance_.between(0, 30)));
        // The cast keeps the division from being one of integers, which would give 0 until the
        // last step. With four steps the finger stands at 0.25, 0.5, 0.75 and finally 1, which is
        // exactly the target.
        app_.moveTo(from.place + (to - from.place) * (static_cast<double>(step) / steps));
    }
    if (chance_.percent(50)) app_.advance(150ms);
    // One drag in ten leaves the finger down. holding_ has to say so, since act and holdOrLetGo go
    // by it.
    holding_ = chance_.percent(10);
    if (!holding_) app_.release();
}

void Monkey::turnWheel() {
    const Point place = aim_.anywhere();
    const double distance = chance_.between(-1500, 1500);
    note(fmt::format("turns the wheel by {} at {:.0f}, {:.0f}", distance, place.x, place.y));
    input().wheel(place, chance_.percent(80) ? Point{0, distance} : Point{distance, 0});
}

void Monkey::write() {
    // Only reaches for the field in this event. Once it has the focus, act raises the weight of
    // write from 15 to 500, so the text usually follows soon.
    if (const auto* bar = app_.find<card_searchBar>(); bar && !TextField::focused()) {
        note("reaches for the search bar");
        return app_.tapAt(bar->toScreen({}));
    }
    const std::string text = chance_.percent(75) ? chance_.pick(kPlausibleTexts) : chance_.pick(kHostileTexts);
    const bool submits = chance_.percent(65);
    note(fmt::format("writes \"{}\"{}", utf8::shortened(text, 30), submits ? " and returns" : ""));
    // Mostly selects all first, so that the new text replaces the old; otherwise it joins what is
    // there.
    if (chance_.percent(85)) sendKey(Qt::Key_A, Qt::ControlModifier);
    // The size is in bytes. Short texts are sometimes typed one code point at a time, so the app
    // sees every intermediate text; the others arrive whole from the clipboard.
    if (text.size() < 20 && chance_.percent(25)) {
        for (const char32_t character : utf8::decode(text)) sendKey(Qt::Key_unknown, {}, utf8::encode({&character, 1}));
    } else {
        native().setClipboard(text);
        sendKey(Qt::Key_V, Qt::ControlModifier);
    }
    if (submits) sendKey(Qt::Key_Return, {}, "\n");
}

void Monkey::editText() {
    constexpr Qt::Key kKeys[] = {Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Home,
                                 Qt::Key_Return,    Qt::Key_Z,         Qt::Key_X,      Qt::Key_A};
    const Qt::Key key = chance_.pick(kKeys);
    note(fmt::format("presses key {:x}", static_cast<int>(key)));
    // Qt's codes for letters are their ASCII codes, while keys such as Backspace and Return lie
    // far above Key_Z. So only Z, X and A get Control here.
    sendKey(key, key <= Qt::Key_Z ? Qt::ControlModifier : Qt::NoModifier);
}

void Monkey::pressBack() {
    note("presses back");
    app_.pressBackKey();
}

void Monkey::answerOne() {
    const std::vector<HttpRequest> held = app_.wire().held();
    // The list must not be empty, as below(0) would divide by zero; act gives this deed no weight
    // while nothing is held.
    const std::size_t place = chance_.below(held.size());
    const auto reply = chance_.percent(30) ? std::optional(chance_.pick(kBadReplies)) : std::nullopt;
    // The port and the query's signature differ from run to run.
    const std::string address = held[place].url.substr(0, held[place].url.find('?'));
    note(fmt::format("answers {} {}", address.substr(std::min(address.find('/', sizeof "https://"), address.size())),
                     reply ? fmt::format("with {} {}", reply->status, reply->body) : "well"));
    if (chance_.percent(30)) app_.wire().onReply = [this](auto&, HttpResponse& response) { spoil(response.body); };
    app_.wire().releaseOne(place, reply);
    awaitReplies();
    // The hook is cleared only after awaitReplies, since the reply has to pass through it first,
    // and before the next event, whose replies it would spoil as well.
    app_.wire().onReply = {};
}

// Several faults at once, which stay in the save record and meet those of other replies.
void Monkey::spoil(std::string& body) {
    // The damages are listed once, from the intact body, and applied one after the other. If an
    // earlier one has removed the path of a later one, the later one finds nothing to change. A
    // body without JSON yields no damages and is left alone.
    const std::vector<Damage> damages = damagesOf(JsonValue::parse(jsonIn(body)).value_or(JsonValue()));
    for (int left = chance_.between(1, 4); left > 0 && !damages.empty(); --left) {
        const Damage& damage = chance_.pick(damages);
        note("with " + damage.describe());
        damage.applyToReply(body);
    }
}

void Monkey::changeWeather() {
    repliesFlow_ = !repliesFlow_;
    // While replies do not flow, the wire stays reachable in 70 percent of cases, so requests
    // merely hang until answerOne picks them.
    app_.wire().reachable = repliesFlow_ || chance_.percent(70);
    note(repliesFlow_ ? "the network recovers" : "the network falters");
}

void Monkey::wait() {
    note("waits");
    app_.advance(chance_.percent(95) ? Millis(chance_.between(1000, 6000)) : 65s);
}

void Monkey::stayAway() {
    constexpr Millis kAbsences[] = {0ms, 2s, 2s, 11min, 25h, 80h};
    const Millis absence = chance_.pick(kAbsences);
    // Dividing one duration by another gives a plain number, so 25h is logged as 90000.
    note(fmt::format("suspends for {} s", absence / 1s));
    app_.suspend();
    app_.advance(absence);
    app_.resume();
}

void Monkey::switchScheme() {
    note("switches the scheme");
    loop().dispatch([] { setup.switchColorScheme(); });
}

void Monkey::notify() {
    const char* data = chance_.pick(kNotifications);
    note(fmt::format("is notified of {}", data));
    outsideClients().push.deliver({chance_.pick(kHostileTexts), *JsonValue::parse(data), chance_.percent(50)});
}

void Monkey::paint() {
    note("paints");
    // Every painting goes to the same name, which differs from the one that run gives the picture
    // of a failure.
    app_.savePicture("monkey");
}

void Monkey::restart() {
    note("restarts");
    // Has to come before the restart, so that the names counted so far are kept in reached_
    // whatever the restart does to the counts.
    noteReach();
    app_.restart();
}

}  // namespace tessavo::stress
