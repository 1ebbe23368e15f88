/*
 * Drives Network against small local servers and checks what its callers are told: replies,
 * errors, downloads, probes and JSON. The fixture's server runs on the test's own thread, so it
 * answers only while events are pumped. Time for timeouts and holds comes from a manual clock and
 * moves only when a test sets it. A typical test starts a request, calls settle to bring the reply
 * in and run what is due in the loop, and then looks at what the callbacks collected. The endless
 * server has a thread of its own, and the test of answer order replaces the transport with a Wire.
 */
#include "platform/net/network.h"

#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <map>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/device/files.h"
#include "platform/loop/loop.h"
#include "platform/net/digest.h"
#include "support/temporary_folder.h"
#include "support/wire.h"

namespace tessavo {
namespace {

using namespace testing;

// A JSON array of the numbers from 0 up to `count`, long enough to take a while to read.
std::string numbers(int count) {
    // The first number is written outside the loop so that commas stand only between numbers: a
    // count of 3 gives [0,1,2].
    std::string array = "[0";
    for (int i = 1; i < count; ++i) array += "," + std::to_string(i);
    return array + "]";
}

// The status goes in front of the first line break, so it may bring header lines of its own, as
// the pages for /moved and /denied do with Location and WWW-Authenticate.
std::string reply(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

// Talks to a server that writes the bytes given for a path and hangs up, and that keeps other paths waiting.
class NetworkTest : public Test {
protected:
    NetworkTest() {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            // One signal may stand for several connections, so the queue is emptied each time.
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { serve(*socket); });
            }
        });
    }

    void serve(QTcpSocket& socket) {
        const QByteArray request = socket.readAll();
        ++received;
        // The path is the second word of the request: "GET /ok HTTP/1.1" gives "/ok". A request
        // without a second word gives an empty path and not a crash.
        const auto page = pages.find(request.split(' ').value(1).toStdString());
        // The socket stays open without an answer, which is what the requests for /silent rely on.
        // They are still counted in received.
        if (page == pages.end()) return;
        socket.write(QByteArray::fromStdString(page->second));
        // Qt closes the connection only after the bytes written above have gone out, so the page
        // is not cut short.
        socket.disconnectFromHost();
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(server.serverPort()) + path;
    }

    void settle() {
        awaitReplies();
        events.runDue();
    }

    // Checks the contract of a callback on the way: it must not run inside the call to request,
    // and it must run exactly once. With no response at all, at(0) throws instead of reading past
    // the end.
    HttpResponse fetch(const HttpRequest& request) {
        std::vector<HttpResponse> responses;
        net.request(owner, request, [&](const HttpResponse& response) { responses.push_back(response); });
        EXPECT_THAT(responses, IsEmpty());
        settle();
        EXPECT_THAT(responses, SizeIs(1));
        return responses.at(0);
    }

    std::map<std::string, std::string> pages{
        {"/ok", reply("200 OK", "hello")},
        {"/missing", reply("404 Not Found", "gone")},
        {"/denied", reply("401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"api\"", "who?")},
        {"/broken", reply("500 Internal Server Error", "oops")},
        {"/moved", reply("302 Found\r\nLocation: /ok", "")},
        {"/cut", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhel"},
        {"/long", reply("200 OK", std::string(300'000, 'x'))},
    };
    int received = 0;
    QTcpServer server;
    // The loop is built on this clock, so the clock has to be declared first.
    ManualClock clock{0};
    Loop events{clock};
    Network net;
    OwnedLifetime owner;
};

TEST_F(NetworkTest, AnyStatusIsAReplyAndRedirectsAreFollowedOnRequest) {
    EXPECT_THAT(fetch({.url = url("/missing")}), FieldsAre(404, "gone", std::nullopt, _));
    EXPECT_THAT(fetch({.url = url("/denied")}), FieldsAre(401, "who?", std::nullopt, _));
    EXPECT_THAT(fetch({.url = url("/broken")}), FieldsAre(500, "oops", std::nullopt, _));
    EXPECT_THAT(fetch({.url = url("/moved")}), FieldsAre(200, "hello", std::nullopt, _));
    // The lines above show that redirects are followed by default. Switched off, the 302 itself is
    // the reply, with its empty body.
    EXPECT_THAT(fetch({.url = url("/moved"), .followRedirects = false}), FieldsAre(302, "", std::nullopt, _));
    EXPECT_EQ(fetch({.url = url("/long")}).body.size(), 300'000);
}

TEST_F(NetworkTest, HeldAnswersWaitInTheOrderOfTheirComingUntilLetThroughOrForTheLongestHold) {
    std::vector<std::string> bodies;
    const auto request = [&](const std::string& path) {
        net.request(owner, {.url = url(path)}, [&](const HttpResponse& response) { bodies.push_back(response.body); });
        settle();
    };
    // The clock stands at 0 here, so this hold would end by itself at 1s. It is let through by
    // hand before that.
    net.holdAnswers(1s);
    request("/missing");
    request("/ok");
    EXPECT_THAT(bodies, IsEmpty());
    net.letAnswersThrough();
    EXPECT_THAT(bodies, ElementsAre("gone", "hello"));

    net.holdAnswers(1s);
    request("/ok");
    EXPECT_THAT(bodies, SizeIs(2));
    // setElapsed gives the time since the start, not a step. The second hold also began at 0, so
    // at 1s it is over and the third answer comes out.
    clock.setElapsed(1s);
    events.runDue();
    EXPECT_THAT(bodies, SizeIs(3));
    // The hold does not renew itself: the next answer comes without waiting.
    request("/ok");
    EXPECT_THAT(bodies, SizeIs(4));
}

// Another test in the same process may have loaded the TLS library already, so the state after the
// request is compared with the state before it and not with plain absence.
TEST_F(NetworkTest, PlainHttpDoesNotLoadTls) {
    const auto tlsLoaded = [] { return readFile("/proc/self/maps")->find("libqopensslbackend") != std::string::npos; };
    const bool before = tlsLoaded();
    fetch({.url = url("/ok"), .method = HttpMethod::Post, .body = "{}"});
    EXPECT_EQ(tlsLoaded(), before);
}

TEST_F(NetworkTest, WhatIsNoWholeReplyIsAnError) {
    // Four ways to fail: a body shorter than promised, a body over the bound, an address that is
    // not HTTP, and a port where nobody listens.
    EXPECT_TRUE(fetch({.url = url("/cut")}).error);
    EXPECT_TRUE(fetch({.url = url("/long"), .maxBodyBytes = 1000}).error);
    EXPECT_TRUE(fetch({.url = "file:///etc/passwd"}).error);
    // The address has to be built before the server closes, because serverPort is 0 once it no
    // longer listens.
    const std::string closed = url("/ok");
    server.close();
    EXPECT_TRUE(fetch({.url = closed}).error);
}

// Linux writes the line as a label, blanks, a number and kB. Skipping the six characters of the
// label leaves the number to stoll, which passes over the blanks and stops at the unit: 1234 kB
// gives 1,263,616 bytes. Without the line the result is 0.
std::int64_t residentBytes() {
    const std::string status = readFile("/proc/self/status").value_or("");
    const auto at = status.find("VmRSS:");
    return at == std::string::npos ? 0 : std::stoll(status.substr(at + 6)) * 1024;
}

// A server on a thread of its own that answers one request with a body that does not end, written as fast as the
// reader takes it, up to a gigabyte, so that the test ends whatever happens.
class EndlessServer {
public:
    EndlessServer() {
        // Port 0 lets the system choose a free one, and getsockname below reads back which it was.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length);  // NOLINT(*-reinterpret-cast)
        ::listen(listener_, 1);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);  // NOLINT(*-reinterpret-cast)
        port_ = ntohs(address.sin_port);
        // The thread starts last, when the socket is listening and the port is known. A client may
        // connect even before accept is reached.
        writer_ = std::thread([this] { serve(listener_); });
    }
    ~EndlessServer() {
        // The thread ends after its one connection, so a test must send a request, or this join
        // waits for ever in accept.
        writer_.join();
        ::close(listener_);
    }
    EndlessServer(const EndlessServer&) = delete;
    EndlessServer& operator=(const EndlessServer&) = delete;

    [[nodiscard]] std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/endless"; }
    [[nodiscard]] std::int64_t written() const { return written_; }

private:
    void serve(int descriptor) {
        const int peer = ::accept(descriptor, nullptr, nullptr);
        if (peer < 0) return;
        std::array<char, 4096> request{};
        (void)::recv(peer, request.data(), request.size(), 0);
        // Without a Content-Length the body lasts until the connection closes, so the reader
        // cannot tell beforehand that it is too large.
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n";
        (void)::send(peer, head.data(), head.size(), MSG_NOSIGNAL);
        const std::string piece(64 << 10, 'x');
        while (written_ < (std::int64_t{1} << 30)) {
            // When the reader hangs up, MSG_NOSIGNAL turns the signal that would end the process
            // into a failed send, and the loop stops.
            const auto sent = ::send(peer, piece.data(), piece.size(), MSG_NOSIGNAL);
            if (sent <= 0) break;
            written_ += sent;
        }
        ::close(peer);
    }

    int listener_ = -1;
    int port_ = 0;
    // Atomic because the writer's thread adds to it while the test reads it.
    std::atomic<std::int64_t> written_ = 0;
    std::thread writer_;
};

// The reader takes no more off the wire than the bound and a small buffer, however fast the other end writes.
TEST_F(NetworkTest, AReplyThatNeverEndsFailsAtTheBoundAndTakesNoMoreMemory) {
    // 8 MiB. The checks below allow 20 MiB written by the server and 80 MiB of growth in memory.
    constexpr std::size_t kBound = std::size_t{8} << 20;
    EndlessServer endless;
    const std::int64_t before = residentBytes();
    EXPECT_EQ(fetch({.url = endless.url(), .maxBodyBytes = kBound}).error, "The reply is too large");
    // Beyond the bound, only the system's socket buffers: without a limit on reading ahead it was three to five times
    // the bound. The sanitizers keep freed blocks for a while, hence the room for the memory.
    EXPECT_LT(endless.written(), static_cast<std::int64_t>(kBound) + (std::int64_t{12} << 20));
    EXPECT_LT(residentBytes() - before, static_cast<std::int64_t>(10 * kBound));
}

TEST_F(NetworkTest, AnUntrustedCertificateIsAnError) {
    QProcess openssl;
    openssl.startCommand(
        "openssl req -x509 -newkey rsa:2048 -nodes -keyout - -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1");
    ASSERT_TRUE(openssl.waitForFinished());
    const QByteArray pem = openssl.readAllStandardOutput();
    QSslConfiguration selfSigned;
    selfSigned.setPrivateKey(QSslKey(pem, QSsl::Rsa));
    selfSigned.setLocalCertificate(QSslCertificate(pem));
    QSslServer secure;
    secure.setSslConfiguration(selfSigned);
    secure.listen(QHostAddress::LocalHost);

    EXPECT_THAT(fetch({.url = "https://127.0.0.1:" + std::to_string(secure.serverPort())}).error,
                Optional(HasSubstr("self-signed")));
}

// All 14 must reach the server while none is answered. If some waited for others to finish, the
// count would never get to 14.
TEST_F(NetworkTest, RequestsToOneHostStartTogetherAndEndByTimeOutOrCancel) {
    std::vector<Lifetime> requests;
    int failures = 0;
    for (int i = 0; i < 14; ++i) {
        // An error adds 1 and a reply 100, so a sum of 13 can only mean 13 errors and no reply.
        requests.push_back(net.request(owner, {.url = url("/silent"), .timeout = 5s},
                                       [&](const HttpResponse& response) { failures += response.error ? 1 : 100; }));
    }
    pumpEventsUntil([&] { return received == 14; });
    // The ended request tells its callback nothing more, which leaves 13 of the 14 to time out at
    // 5s.
    requests[0].end();

    clock.setElapsed(5s);
    events.runDue();
    EXPECT_EQ(failures, 13);
    EXPECT_FALSE(net.busy());
    // The timeout of the cancelled request must be gone as well.
    EXPECT_EQ(events.timerCount(), 0);
}

TEST_F(NetworkTest, OnlyAGoodDownloadTouchesTheFile) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder / "picture";
    const auto download = [&](const std::string& address) {
        std::optional<bool> stored;
        net.download(owner, {.url = address}, path, [&](bool result) { stored = result; });
        settle();
        // Throws when no result came, so a forgotten callback cannot pass for a failed download.
        return stored.value();
    };

    EXPECT_FALSE(download(url("/missing")));
    // A failed download leaves nothing behind in the folder, not even a partial file.
    EXPECT_TRUE(std::filesystem::is_empty(path.parent_path()));
    EXPECT_TRUE(download(url("/moved")));
    // With a good file in place, a bad status, a cut body and a refused address must each leave
    // its content as it was.
    for (const auto& bad : {url("/missing"), url("/cut"), std::string("file:///etc/passwd")}) {
        EXPECT_FALSE(download(bad));
        EXPECT_EQ(readFile(path), "hello");
    }
}

TEST_F(NetworkTest, TheProbeTellsWhetherSomeoneListens) {
    // Parsed while the server listens, so that the second round probes the port that was just
    // closed.
    const auto endpoint = Endpoint::parse("127.0.0.1:" + std::to_string(server.serverPort()));
    std::vector<bool> results;
    for (int i = 0; i < 2; ++i) {
        net.probe(owner, endpoint, 1s, [&](bool connected) { results.push_back(connected); });
        settle();
        server.close();
    }
    EXPECT_THAT(results, ElementsAre(true, false));
    EXPECT_EQ(Endpoint::parse("example.org"), (Endpoint{"example.org", 80}));
}

TEST_F(NetworkTest, AJsonReplyIsReadBesideTheAppsThread) {
    pages["/json"] = reply("200 OK", numbers(100'000));
    const HttpResponse json = fetch({.url = url("/json"), .readsJson = true});
    ASSERT_TRUE(json.json);
    EXPECT_EQ(json.json->view().at(99'999).integer(), 99'999);
    EXPECT_EQ(json.body, numbers(100'000));
    // A body that is not JSON is still a good reply: no error, the text as it came, and no parsed
    // value.
    EXPECT_THAT(fetch({.url = url("/ok"), .readsJson = true}), FieldsAre(200, "hello", std::nullopt, Eq(std::nullopt)));
    // The same body is not parsed unless the request asks for it.
    EXPECT_THAT(fetch({.url = url("/json")}).json, Eq(std::nullopt));
}

// The answers that come while a body is read wait for it.
TEST(NetworkReading, AnswersComeInTheOrderOfTheirRepliesWhateverTheReadingTakes) {
    ManualClock clock{0};
    Loop events{clock};
    auto transport = std::make_unique<Wire>();
    // Network takes ownership of the transport, but the object itself stays where it is, so this
    // reference remains good for as long as net lives.
    Wire& wire = *transport;
    Network net(std::move(transport));
    OwnedLifetime owner;
    wire.hold("");
    std::vector<std::string> answers;
    net.request(owner, {.url = "http://127.0.0.1:9/read", .readsJson = true},
                [&](const HttpResponse& response) { answers.push_back(response.json ? "read" : "not read"); });
    net.request(owner, {.url = "http://127.0.0.1:9/plain"},
                [&](const HttpResponse& response) { answers.push_back(response.body); });
    // The long array takes a while to parse, and the short plain reply is released right behind
    // it. It must not overtake.
    wire.release("/read", HttpResponse{.status = 200, .body = numbers(300'000)});
    wire.release("/plain", HttpResponse{.status = 200, .body = "plain"});
    awaitReplies();
    EXPECT_THAT(answers, ElementsAre("read", "plain"));
}

TEST(Digest, IsLowerCaseHexadecimal) {
    EXPECT_EQ(sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // 25 random bytes make 50 digits, and a second call gives others.
    EXPECT_THAT(randomHex(25), AllOf(MatchesRegex("[0-9a-f]{50}"), Ne(randomHex(25))));
}

}  // namespace
}  // namespace tessavo
