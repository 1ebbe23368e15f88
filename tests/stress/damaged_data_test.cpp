#include <iostream>

#include <nlohmann/json.hpp>

#include "framework/QV_Utils/maths.h"
#include "platform/device/files.h"
#include "stress/tools/chance.h"
#include "stress/tools/damage.h"
#include "stress/tools/health.h"
#include "stress/tools/tours.h"

namespace tessavo::stress {
namespace {

// The layout is that of any 2:3 screen, and painting is quick.
constexpr Screen kSmallScreen{{160, 240}};
constexpr const char* kLedgerFile = "sample_server.json";

// What the phone and the server keep of a user.
struct User {
    std::string saveFile;
    std::string ledger;
};

// Takes a tour, and answers the steps that could not be taken.
std::vector<std::string> visit(User& user, Tour tour, const Callback<Wire&>& prepare = {}) {
    const TemporaryFolder server;
    if (!user.ledger.empty()) {
        EXPECT_TRUE(writeFile(server / kLedgerFile, user.ledger));
    }
    seedRandom(1);
    const auto beforeStart = [&](AppDriver& app) {
        app.wire().inTurn = true;
        prepare(app.wire());
    };
    AppDriver app(
        {.screen = kSmallScreen, .saveFile = user.saveFile, .serverFolder = server.path(), .beforeStart = beforeStart});
    Visitor visitor(app);
    tour(visitor);
    EXPECT_TRUE(comesToRest(app));
    user = {QVG.saveFile.view().dump(), readFile(server / kLedgerFile).value_or("")};
    return visitor.missedSteps();
}

User regularUser() {
    static const User user = [] {
        User newcomer;
        EXPECT_THAT(visit(newcomer, moveIn), testing::IsEmpty());
        return newcomer;
    }();
    return user;
}

// A seeded sample; or, when TESSAVO_SHARES is set, all that fall to the share numbered TESSAVO_SHARE.
std::vector<Damage> choose(const std::vector<Damage>& all, int sampleSize) {
    std::vector<Damage> chosen;
    if (const int shares = knob("TESSAVO_SHARES", 0)) {
        for (std::size_t i = knob("TESSAVO_SHARE", 0); i < all.size(); i += shares) chosen.push_back(all[i]);
    } else {
        Chance chance(knob("TESSAVO_SEED", 1));
        while (std::ssize(chosen) < sampleSize && !all.empty()) chosen.push_back(chance.pick(all));
    }
    return chosen;
}

void tryEach(const std::vector<Damage>& all, int sampleSize, const std::function<void(const Damage&)>& attempt) {
    EXPECT_FALSE(all.empty());
    const std::vector<Damage> chosen = choose(all, sampleSize);
    for (const Damage& damage : chosen) {
        // Up front, because a sanitizer ends the process without unwinding.
        std::cerr << damage.describe() << '\n';
        SCOPED_TRACE(damage.describe());
        attempt(damage);
    }
    std::cerr << "tried " << chosen.size() << " damages of " << all.size() << '\n';
}

std::vector<std::string> visit(const ReplyKind& kind, const std::function<void(std::string&)>& onBody) {
    User user = kind.newUser ? User() : regularUser();
    return visit(user, kind.tour, [&](Wire& wire) {
        if (kind.failing) wire.replace(kind.failing, 500, "");
        wire.onReply = [&](const HttpRequest& request, HttpResponse& response) {
            const bool isOfKind = request.method == kind.method && request.url.find(kind.address) != std::string::npos;
            if (isOfKind && !jsonIn(response.body).empty()) onBody(response.body);
        };
    });
}

// All kinds share one test, because moving in takes as long as several visits.
TEST(DamagedData, InRepliesAndSitePages) {
    for (const ReplyKind& kind : replyKinds()) {
        std::cerr << kind.name << '\n';
        SCOPED_TRACE(kind.name);
        JsonValue whole;
        const auto keepFirst = [&](const std::string& body) {
            if (!whole.view().present()) whole = JsonValue::parse(jsonIn(body)).value();
        };
        EXPECT_THAT(visit(kind, keepFirst), testing::IsEmpty());
        tryEach(damagesOf(whole), 1,
                [&](const Damage& damage) { visit(kind, [&](std::string& body) { damage.applyToReply(body); }); });
    }
}

// The server has no news, so the screens show what was saved.
void withholdNews(Wire& wire) {
    for (const char* address : {"apis/person/", "apis/promote/", "apis/trending/", "apis/toptags/", "apis/msg/",
                                "autocomplete/", "igtag/", "game/"}) {
        wire.replace(address, 200, "{}");
    }
}

TEST(DamagedData, InTheSaveFile) {
    const Json whole = Json::parse(regularUser().saveFile);
    tryEach(damagesOf(whole), 10, [&](const Damage& damage) {
        Json record = whole;
        damage.applyTo(record);
        User user{record.dump(), regularUser().ledger};
        visit(user, tourOfSaveKey(damage.path.front()), withholdNews);
    });
}

}  // namespace
}  // namespace tessavo::stress
