#include "sample/sample_server.h"

#include "platform/loop/clock.h"
#include "platform/net/digest.h"
#include "sample/back_end.h"
#include "sample/feeds.h"
#include "sample/http_server.h"
#include "sample/pictures.h"
#include "sample/sites.h"

namespace tessavo {
namespace {

using namespace sample;

constexpr const char* kBackEndPath = "/backend/";
constexpr const char* kInstagramPath = "/instagram";
constexpr const char* kTikTokPath = "/tiktok";
constexpr const char* kLedgerFile = "sample_server.json";

Keys freshKeys() {
    return {.secret = randomHex(25), .words = {randomHex(4), randomHex(4), randomHex(4), randomHex(4)}};
}

}  // namespace

struct SampleServer::Running {
    explicit Running(Options options)
        : now(options.now ? std::move(options.now) : [] { return SystemClock().epochSeconds(); }),
          backEnd(freshKeys(), options.dataFolder.empty() ? std::filesystem::path() : options.dataFolder / kLedgerFile),
          http(backEnd.formerPort(), [this](const Request& request, int port) {
              return route(request, {now(), port});
          }) {}

    Response route(const Request& request, const Context& context) {
        std::string_view path = request.path;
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

Settings SampleServer::settings(Settings base) const {
    const std::string origin = originOf(running_->http.port());
    base.API_URL = origin + kBackEndPath;
    base.INSTAGRAM_WEB_URL = origin + kInstagramPath;
    base.INSTAGRAM_API_URL = origin + kInstagramPath;
    base.TIKTOK_WEB_URL = origin + kTikTokPath;
    base.ORBISK_URL = origin;
    base.PROBE_HOST = origin.substr(origin.rfind('/') + 1);

    base.SIGNING_SECRET = running_->backEnd.keys().secret;
    base.SIGNING_WORDS = running_->backEnd.keys().words;
    base.REPLY_SIGNED_FIELD = kReplySignedField;

    // Placeholders in the right form. They open no account anywhere; the services only start when they are set.
    base.INSTAGRAM_TAG_QUERY_ID = std::string(32, '0');
    base.Analytics_Key = "SAMPLE00000000000000";
    base.PUSH_APPID = "00000000-0000-0000-0000-000000000000";
    base.GOOGLEPROJECTNUMBER = "000000000000";
    return base;
}

}  // namespace tessavo
