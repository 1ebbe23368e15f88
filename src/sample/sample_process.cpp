#include "sample/sample_process.h"

#include <cerrno>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/json.h"
#include "platform/net/digest.h"
#include "sample/ledger.h"

extern char** environ;  // NOLINT(readability-redundant-declaration): unistd.h declares it only for _GNU_SOURCE.

namespace tessavo {
namespace {

namespace fs = std::filesystem;

constexpr const char* kProgram = "tessavo_sample_server";

// Beside the app in a build, and among the installed helpers otherwise.
fs::path programPath() {
    std::error_code error;
    const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path beside = folder / kProgram;
    const fs::path installed = folder.parent_path() / "libexec/tessavo" / kProgram;
    return !fs::exists(beside, error) && fs::exists(installed, error) ? installed : beside;
}

// The socket, or -1 when the port is taken.
void closeIfOpen(int descriptor) {
    if (descriptor >= 0) ::close(descriptor);
}

int listenOn(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return -1;
    // SO_REUSEPORT would let two servers share a port and each other's requests.
    const int on = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A short backlog would make part of a burst of requests wait for a second.
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        ::listen(socket, SOMAXCONN) == 0) {
        return socket;
    }
    ::close(socket);
    return -1;
}

}  // namespace

Settings sampleSettings(const SampleAddress& address, Settings base) {
    using namespace sample;
    const std::string origin = originOf(address.port);
    base.API_URL = origin + kBackEndPath;
    base.INSTAGRAM_WEB_URL = origin + kInstagramPath;
    base.INSTAGRAM_API_URL = origin + kInstagramPath;
    base.TIKTOK_WEB_URL = origin + kTikTokPath;
    base.ORBISK_URL = origin;
    base.PROBE_HOST = origin.substr(origin.rfind('/') + 1);

    base.SIGNING_SECRET = address.keys.secret;
    base.SIGNING_WORDS = address.keys.words;
    base.REPLY_SIGNED_FIELD = kReplySignedField;

    // Placeholders in the right form. They open no account anywhere; the services only start when they are set.
    base.INSTAGRAM_TAG_QUERY_ID = std::string(32, '0');
    base.Analytics_Key = "SAMPLE00000000000000";
    base.PUSH_APPID = "00000000-0000-0000-0000-000000000000";
    base.GOOGLEPROJECTNUMBER = "000000000000";
    return base;
}

sample::Keys freshSampleKeys() {
    return {.secret = randomHex(25), .words = {randomHex(4), randomHex(4), randomHex(4), randomHex(4)}};
}

std::string keysLine(const sample::Keys& keys) {
    const SigningWords& words = keys.words;
    const Json line{
        {"secret", keys.secret},
        {"words", {{"mode", words.mode}, {"coins", words.coins}, {"amount", words.amount}, {"mod4", words.mod4}}}};
    return line.dump() + "\n";
}

std::optional<sample::Keys> readKeysLine(std::string_view line) {
    const auto json = JsonValue::parse(line);
    if (!json) return std::nullopt;
    const JsonView words = (*json)["words"];
    auto secret = (*json)["secret"].text();
    auto mode = words["mode"].text();
    auto coins = words["coins"].text();
    auto amount = words["amount"].text();
    auto mod4 = words["mod4"].text();
    if (!secret || !mode || !coins || !amount || !mod4) return std::nullopt;
    return sample::Keys{.secret = std::move(*secret),
                        .words = {.mode = std::move(*mode),
                                  .coins = std::move(*coins),
                                  .amount = std::move(*amount),
                                  .mod4 = std::move(*mod4)}};
}

LoopbackListener listenOnLoopback(int preferredPort) {
    int socket = preferredPort > 0 ? listenOn(preferredPort) : -1;
    if (socket < 0) socket = listenOn(0);
    if (socket < 0) throw std::runtime_error("The sample server found no free loopback port.");
    return listenerOn(socket);
}

LoopbackListener listenerOn(int socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    const bool known = ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    return {.socket = socket, .port = known ? ntohs(address.sin_port) : 0};
}

SampleProcess::SampleProcess(const fs::path& dataFolder) {
    const LoopbackListener listener = listenOnLoopback(sample::loadLedger(dataFolder / sample::kLedgerFile).port);
    address_ = {.port = listener.port, .keys = freshSampleKeys()};
    int input[2] = {-1, -1};
    const std::string keys = keysLine(address_.keys);
    // The pipe holds far more than the line, so this does not wait for the program.
    if (::pipe2(input, O_CLOEXEC) != 0 ||
        ::write(input[1], keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) {
        for (const int descriptor : {listener.socket, input[0], input[1]}) closeIfOpen(descriptor);
        throw std::runtime_error("cannot make a pipe to the sample server");
    }
    toServer_ = input[1];
    // Until the program has been loaded, the one who starts it waits.
    starting_ = std::thread([this, listener, fromApp = input[0], folder = dataFolder.string()] {
        const std::string program = programPath().string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fromApp, STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, listener.socket, kListenerDescriptor);
        const char* arguments[] = {program.c_str(), folder.c_str(), nullptr};
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the arguments are only read.
        if (posix_spawn(&server_, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ) != 0) {
            server_ = -1;
            problem_ = "cannot start the sample server " + program;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(fromApp);
        ::close(listener.socket);
    });
}

SampleProcess::~SampleProcess() {
    if (starting_.joinable()) starting_.join();
    ::close(toServer_);
    int status = 0;
    while (server_ >= 0 && ::waitpid(server_, &status, 0) < 0 && errno == EINTR) {
    }
}

Settings SampleProcess::settings(Settings base) {
    if (starting_.joinable()) starting_.join();
    if (!problem_.empty()) throw std::runtime_error(problem_);
    return sampleSettings(address_, std::move(base));
}

}  // namespace tessavo
