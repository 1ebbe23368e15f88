#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>

#include <unistd.h>

#include "sample/sample_server.h"

namespace {

// Reads one byte; false at the end of the input.
bool readByte(char& byte) {
    ssize_t got = 0;
    while ((got = ::read(STDIN_FILENO, &byte, 1)) < 0 && errno == EINTR) {
    }
    return got == 1;
}

// Until the end of the first line, or of the input.
std::string readLine() {
    std::string line;
    for (char byte = 0; readByte(byte) && byte != '\n';) line += byte;
    return line;
}

void awaitEndOfInput() {
    for (char byte = 0; readByte(byte);) {
    }
}

}  // namespace

// The sample server of the app, which starts it with the data folder, a listening socket in descriptor 3 and the keys
// on the first line of the input. It serves until the input closes, which happens when the app ends in whatever way.
int main(int argc, char** argv) {
    using namespace tessavo;
    const auto keys = readKeysLine(readLine());
    if (argc != 2 || !keys) {
        std::fprintf(stderr, "tessavo_sample_server is started by tessavo, which runs it on sample data\n");
        return 2;
    }
    // Ctrl-C reaches the app as well, which then closes the input once it is done with the server.
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    try {
        const int socket = SampleProcess::kListenerDescriptor;
        const SampleServer server({.dataFolder = argv[1], .listener = listenerOn(socket), .keys = *keys});
        awaitEndOfInput();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tessavo_sample_server: %s\n", error.what());
        return 1;
    }
}
