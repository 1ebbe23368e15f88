#pragma once

#include <fmt/format.h>

#include "client/api_connection/api_connection.h"
#include "platform/device/system_views.h"
#include "platform/platform.h"
#include "sample/sample_server.h"
#include "support/framework_fixture.h"
#include "support/parsed.h"
#include "support/wire.h"

namespace tessavo {

// The client, talking to the sample server over loopback unless a rule of `wire` steps in.
class ClientFixture : public FrameworkFixture {
protected:
    ClientFixture() {
        restart(server.settings());
        QVG.showAlert = [this](AlertOptions alert) { alerts.push_back(std::move(alert)); };
        API.emplace();
    }

    ~ClientFixture() override {
        lifetime.end();
        API.reset();
        loop().dispatch([] { stage().root().clean(); });
    }

    // Delivers every reply that can come without time passing.
    static void settle() {
        do {
            awaitReplies();
            loop().runDue();
        } while (network().busy() || loop().nextDue().value_or(Millis::max()) <= loop().now());
    }

    void advance(Millis time) {
        clock.setElapsed(clock.elapsed() + time);
        settle();
    }

    // Runs one operation to its end and answers the one reply that it must give.
    template <class Options>
    auto ask(Lifetime (api_connection::*operation)(const Lifetime&, const Options&), Options options = {}) {
        auto& replies = collect(options.onFinish);
        const Lifetime request = (*API.*operation)(lifetime, options);
        settle();
        EXPECT_FALSE(request.alive());
        EXPECT_EQ(replies.size(), 1);
        return replies.at(0);
    }

    // Points `onFinish` at a list that lasts as long as the test.
    template <class Reply>
    std::vector<Reply>& collect(Callback<const Reply&>& onFinish) {
        const auto replies = std::make_shared<std::vector<Reply>>();
        lifetime.onEnd([replies] {});
        onFinish = [replies](const Reply& reply) { replies->push_back(reply); };
        return *replies;
    }

    // Each as "title|message|buttons".
    [[nodiscard]] std::vector<std::string> alertTexts() const {
        std::vector<std::string> texts;
        for (const AlertOptions& alert : alerts) texts.push_back(textOf(alert));
        return texts;
    }

    static std::vector<std::string> nativeAlerts() {
        std::vector<std::string> texts;
        const Group& layer = stage().systemLayer();
        for (std::size_t i = 0; i < layer.numChildren(); ++i) {
            if (const auto* alert = dynamic_cast<const SystemAlert*>(&layer.child(i)))
                texts.push_back(textOf(alert->words()));
        }
        return texts;
    }

    static std::string textOf(const auto& alert) {
        return fmt::format("{}|{}|{}", alert.title, alert.message, fmt::join(alert.buttons, ","));
    }

    static bool spinnerShows() { return native().isActivityIndicatorUp(); }

    std::vector<AlertOptions> alerts;
    SampleServer server{{.now = [] { return kStartTime; }}};
    Wire& wire = *new Wire;  // NOLINT(cppcoreguidelines-owning-memory): the network takes it over.
    Network net{std::unique_ptr<Transport>(&wire)};
    Stage screen{config::kContentSize, {config::kContentSize}};
    Input keys;
    Native system;
    std::optional<api_connection> API;
};

}  // namespace tessavo
