/*
 * Puts the sample's HTTP server under load and feeds it broken requests. One test needs 24
 * requests to be handled at the same time, one asks for a port that is taken, and one sends raw
 * bytes that no proper client would send. That last test ends with an ordinary call, whose answer
 * shows that the server still works.
 */
#include "sample/http_server.h"

#include <latch>
#include <list>
#include <thread>

#include "sample/sample_fixture.h"

namespace tessavo {
namespace {

sample::Response answerEmpty(const sample::Request&, int) {
    return {};
}

// Sends the bytes as they are, and reads until the server hangs up.
void sendRaw(int port, const std::string& bytes) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    // A failed ASSERT leaves only this function, which is why it returns nothing.
    ASSERT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // Ends the sending side, so the server sees that a cut request has no more to come, while its
    // answer can still be read.
    shutdown(socket, SHUT_WR);
    for (char buffer[4096]; read(socket, buffer, sizeof buffer) > 0;) {
    }
    close(socket);
}

TEST(SampleHttp, ServesManyAtOnceAndStopsWithTheirConnectionsOpen) {
    constexpr int kCallers = 24;
    // No handler returns before all 24 have arrived, so a server that works on fewer at once would
    // hang here.
    std::latch allArrived(kCallers);
    // A list, because the threads keep references to its clients while more are added. Destruction
    // runs backwards: the callers are joined, then the server stops, and only then do the clients
    // close their connections.
    std::list<httplib::Client> clients;
    const sample::HttpServer server(0, [&](const sample::Request&, int) {
        allArrived.arrive_and_wait();
        return sample::Response{.body = "together"};
    });
    std::vector<std::jthread> callers;
    for (int caller = 0; caller < kCallers; ++caller) {
        auto& client = clients.emplace_back(sample::originOf(server.port()));
        client.set_keep_alive(true);
        callers.emplace_back([&client] { EXPECT_TRUE(client.Get("/")); });
    }
}

TEST(SampleHttp, NeverSharesAPort) {
    const sample::HttpServer first(0, answerEmpty);
    // Asked for a port in use, the server takes another one.
    EXPECT_NE(sample::HttpServer(first.port(), answerEmpty).port(), first.port());
}

TEST_F(Sample, MalformedRequestsLeaveItServing) {
    // The length is counted from the body, so the request is well formed and only its JSON is bad.
    const auto posted = [](const std::string& body) {
        return "POST /backend/graph/ HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    };
    // Grows to 8,001 characters: one proper range and 3,999 empty ones.
    std::string ranges = "0-0";
    while (ranges.size() < 8000) ranges += ",-";
    const std::string requests[] = {
        "",
        std::string("\0\xFF\r\n\r\n", 6),
        "GET\r\n\r\n",
        "GET /" + std::string(8000, 'a') + " HTTP/1.1\r\n\r\n",
        "GET /orbisk/?" + std::string(2 << 20, 'a') + " HTTP/1.1\r\n\r\n",
        "GET /orbisk/?cut=off",
        "GET /orbisk/ HTTP/1.1\r\nRange: bytes=" + ranges + "\r\n\r\n",
        "GET /orbisk/ HTTP/1.1\r\nRange: bytes=99999999999999999999-\r\n\r\n",
        "GET /tiktok/tag/%FF%00%2 HTTP/1.1\r\n\r\n",
        "GET /instagram/graphql/query/?variables={\"tag_name\":\"%25\"} HTTP/1.1\r\n\r\n",
        "GET /pictures/../../etc/passwd HTTP/1.1\r\n\r\n",
        "POST /backend/graph/ HTTP/1.1\r\nContent-Length: 99999999999999\r\n\r\n{",
        "POST /backend/graph/ HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n-1\r\n",
        "POST /backend/graph/ HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=\r\n\r\n--",
        posted(std::string(100'000, '[')),
        posted("{\"user_id\":\"\xFF\"}"),
    };
    // PROBE_HOST is a host and a port with a colon between them.
    const int port = std::stoi(settings.PROBE_HOST.substr(settings.PROBE_HOST.find(':') + 1));
    for (const std::string& request : requests) sendRaw(port, request);
    EXPECT_TRUE(get("apis/person/").contains("data"));
}

}  // namespace
}  // namespace tessavo
