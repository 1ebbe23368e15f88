/*
 * Puts the made-up back end and the pages of the sites behind one loopback HTTP server. The server
 * hands a request to `route`, which strips the first prefix that fits and calls its handler with
 * the rest of the path. `BackEnd` holds the keys that `address` gives out, so the app and the
 * server work with the same ones.
 */
#include "sample/sample_server.h"

#include "platform/loop/clock.h"
#include "sample/back_end.h"
#include "sample/feeds.h"
#include "sample/http_server.h"
#include "sample/pictures.h"
#include "sample/sites.h"

namespace tessavo {

using namespace sample;

struct SampleServer::Running {
    // `backEnd` has to be built before `http`, which asks it for `formerPort` when no listener is
    // given. Members are built in the order of their declaration below.
    explicit Running(Options options)
        : now(options.now ? std::move(options.now) : [] { return SystemClock().epochSeconds(); }),
          backEnd(options.keys ? std::move(*options.keys) : freshSampleKeys(),
                  options.dataFolder.empty() ? std::filesystem::path() : options.dataFolder / kLedgerFile),
          http(options.listener ? *options.listener : listenOnLoopback(backEnd.formerPort()),
               [this](const Request& request, int port) {
                   // The clock is read once per request, so one answer is worked out for a single
                   // moment.
                   return route(request, {now(), port});
               }) {}

    Response route(const Request& request, const Context& context) {
        std::string_view path = request.path;
        // Shortens `path` only on a match, so a failed test leaves it whole for the next one.
        const auto enter = [&path](std::string_view prefix) {
            const bool inside = path.starts_with(prefix);
            if (inside) path.remove_prefix(prefix.size());
            return inside;
        };
        if (enter(kBackEndPath)) return backEnd.serve(path, request, context);
        if (enter(kInstagramPath)) return serveInstagram(path, request, context);
        if (enter(kTikTokPath)) return serveTikTok(path, context);
        if (enter(kPicturesPath)) return servePicture(path);
        return path == "/orbisk/" ? serveOtherApps(context) : notFound();
    }

    const std::function<Seconds()> now;
    BackEnd backEnd;
    // Last, so that its threads have ended before the rest goes.
    HttpServer http;
};

SampleServer::SampleServer(Options options) : running_(std::make_unique<Running>(std::move(options))) {}

SampleServer::~SampleServer() = default;

SampleAddress SampleServer::address() const {
    return {.port = running_->http.port(), .keys = running_->backEnd.keys()};
}

Settings SampleServer::settings(Settings base) const {
    return sampleSettings(address(), std::move(base));
}

}  // namespace tessavo
