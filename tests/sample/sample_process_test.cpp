/*
 * Checks how the sample server is handed what it needs to run. The keys travel as one line of
 * text, which is written, read back and compared, and damaged lines must be refused. The other
 * test is a raw socket client whose order matters: it connects and sends before the server object
 * exists, and only then builds the server on the same listener.
 */
#include "sample/sample_process.h"

#include <tuple>

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "sample/sample_server.h"

namespace tessavo {
namespace {

TEST(SampleProcess, HandsTheKeysOverOnOneLine) {
    const sample::Keys keys = freshSampleKeys();
    const std::string line = keysLine(keys);
    EXPECT_EQ(line.find('\n'), line.size() - 1);
    const auto read = readKeysLine(line);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->secret, keys.secret);
    EXPECT_EQ(std::tie(read->words.mode, read->words.coins, read->words.amount, read->words.mod4),
              std::tie(keys.words.mode, keys.words.coins, keys.words.amount, keys.words.mod4));
    // The last sample lacks only `amount` and `mod4`: a line with some of the words is refused as
    // a whole.
    for (const std::string_view damaged : {"", "keys", "{}", R"({"secret":"a","words":{"mode":"b","coins":"c"}})"})
        EXPECT_FALSE(readKeysLine(damaged)) << damaged;
}

// The app starts asking before the server's program has loaded: the socket holds the question until it serves.
TEST(SampleProcess, AnswersWhatWasAskedBeforeItServed) {
    const LoopbackListener listener = listenOnLoopback(0);
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const timeval patience{.tv_sec = 10};  // Fails rather than hangs when nobody serves the socket.
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const sockaddr_in address{AF_INET, htons(listener.port), {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // `Connection: close` asks the server to hang up after its reply, which is what ends the read
    // loop below.
    const std::string request = "GET /orbisk/ HTTP/1.1\r\nHost: sample\r\nConnection: close\r\n\r\n";
    ASSERT_EQ(::send(socket, request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));

    const sample::Keys keys = freshSampleKeys();
    const SampleServer server({.listener = listener, .keys = keys});
    std::string reply;
    // A read of 0 means that the server has closed the connection, and ends the loop. An error or
    // a timeout gives -1, which counts as true here and so needs the break.
    for (char buffer[4096]; const ssize_t got = ::read(socket, buffer, sizeof buffer);) {
        if (got < 0) break;
        reply.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(socket);
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 200")) << reply.substr(0, 40);

    const Settings settings = server.settings();
    EXPECT_EQ(settings.API_URL, sample::originOf(listener.port) + "/backend/");
    EXPECT_EQ(settings.SIGNING_SECRET, keys.secret);
}

}  // namespace
}  // namespace tessavo
