#include "sample/http_server.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <list>
#include <stdexcept>
#include <thread>

#include <httplib.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tessavo::sample {
namespace {

constexpr std::size_t kLongestPath = 2048;
constexpr std::size_t kLongestQuery = 1 << 20;
constexpr std::size_t kLongestBody = 4 << 20;
constexpr std::chrono::milliseconds kPauseAfterFailure{10};

void switchOn(int socket, int level, int option) {
    const int on = 1;
    setsockopt(socket, level, option, &on, sizeof on);
}

// Sleeps until the socket has something to read or has been shut down.
void awaitInput(int socket) {
    pollfd watched{.fd = socket, .events = POLLIN};
    while (poll(&watched, 1, -1) < 0 && errno == EINTR) {
    }
}

// Compressing costs more than it saves on loopback, and nobody needs a part of an answer.
void askForPlainAnswer(httplib::Request& request) {
    request.headers.erase("Accept-Encoding");
    request.ranges.clear();
}

// One request's bytes, less the query of its first line. The library refuses a line of more than 8 KB, and a search
// carries all that was pasted in its query.
class QuerySplitter : public httplib::Stream {
public:
    explicit QuerySplitter(httplib::Stream& whole) : whole_(whole) {}

    [[nodiscard]] const std::string& query() const { return query_; }

    ssize_t read(char* to, size_t size) override {
        if (!inFirstLine_) return whole_.read(to, size);
        ssize_t got = whole_.read(to, 1);
        if (got == 1 && *to == '?') got = readQuery(*to);
        inFirstLine_ = got == 1 && *to != '\n';
        return got;
    }

    ssize_t write(const char* from, size_t size) override { return whole_.write(from, size); }
    [[nodiscard]] bool is_readable() const override { return whole_.is_readable(); }
    [[nodiscard]] bool is_writable() const override { return whole_.is_writable(); }
    [[nodiscard]] socket_t socket() const override { return whole_.socket(); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { whole_.get_remote_ip_and_port(ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { whole_.get_local_ip_and_port(ip, port); }

private:
    // Leaves the byte that follows the query in `next`, and answers as `read` does.
    ssize_t readQuery(char& next) {
        while (query_.size() < kLongestQuery) {
            const ssize_t got = whole_.read(&next, 1);
            if (got != 1 || next == ' ' || next == '\n') return got;
            query_ += next;
        }
        return -1;
    }

    httplib::Stream& whole_;
    std::string query_;
    bool inFirstLine_ = true;
};

// A socket and the thread that serves it.
class Connection {
public:
    Connection(int socket, const std::function<void(int)>& serve)
        : socket_(socket), thread_([this, serve] {
              serve(socket_);
              shutdown(socket_, SHUT_RDWR);
              finished_ = true;
          }) {}

    ~Connection() {
        shutdown(socket_, SHUT_RDWR);
        thread_.join();
        close(socket_);
    }

    [[nodiscard]] bool finished() const { return finished_; }

private:
    int socket_;
    std::atomic<bool> finished_ = false;
    std::thread thread_;
};

}  // namespace

// The library reads and writes the messages. The connections are kept here, because its own loop polls each idle one a
// hundred times a second and waits for them all to time out before it stops.
class HttpServer::Listener : httplib::Server {
public:
    Listener(LoopbackListener listener, HttpServer::Handler handler)
        : handler_(std::move(handler)), port_(listener.port) {
        route();
        svr_sock_ = listener.socket;
        acceptor_ = std::thread([this] { acceptAll(); });
    }

    ~Listener() override {
        stopping_ = true;
        shutdown(svr_sock_, SHUT_RDWR);
        acceptor_.join();
        close(svr_sock_);
    }

    [[nodiscard]] int port() const { return port_; }

private:
    void route() {
        set_payload_max_length(kLongestBody);
        // Paths are matched by a regular expression, which needs stack for every character.
        set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
            if (request.path.size() <= kLongestPath) return HandlerResponse::Unhandled;
            response.status = 414;
            return HandlerResponse::Handled;
        });
        const auto answer = [this](const httplib::Request& in, httplib::Response& out) {
            const Response response =
                handler_({in.method, in.path, {in.params.begin(), in.params.end()}, in.body}, port_);
            out.status = response.status;
            out.set_content(response.body, response.contentType);
            if (!response.location.empty()) out.set_header("Location", response.location);
        };
        Get(".*", answer);
        Post(".*", answer);
    }

    void acceptAll() {
        std::list<Connection> connections;
        while (!stopping_) {
            const int socket = accept4(svr_sock_, nullptr, nullptr, SOCK_CLOEXEC);
            connections.remove_if([](const Connection& connection) { return connection.finished(); });
            if (socket < 0) {
                // Out of descriptors, the caller stays in the queue and accepting fails again at once.
                if (!stopping_) std::this_thread::sleep_for(kPauseAfterFailure);
                continue;
            }
            try {
                connections.emplace_back(socket, [this](int accepted) { serve(accepted); });
            } catch (const std::system_error&) {
                close(socket);  // Out of threads: this caller is turned away, the others go on.
            }
        }
    }

    void serve(int socket) {
        switchOn(socket, IPPROTO_TCP, TCP_NODELAY);
        bool closed = false;
        const auto answerOne = [&](httplib::Stream& stream) {
            QuerySplitter splitter(stream);
            const auto prepare = [&splitter](httplib::Request& request) {
                httplib::detail::parse_query_text(splitter.query(), request.params);
                askForPlainAnswer(request);
            };
            try {
                return process_request(splitter, false, closed, prepare);
            } catch (const std::exception&) {
                return false;
            }
        };
        do {
            awaitInput(socket);
        } while (
            httplib::detail::process_client_socket(socket, read_timeout_sec_, 0, write_timeout_sec_, 0, answerOne) &&
            !closed);
    }

    HttpServer::Handler handler_;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread acceptor_;
};

HttpServer::HttpServer(int preferredPort, Handler handler)
    : HttpServer(listenOnLoopback(preferredPort), std::move(handler)) {}

HttpServer::HttpServer(LoopbackListener listener, Handler handler)
    : listener_(std::make_unique<Listener>(listener, std::move(handler))) {}

HttpServer::~HttpServer() = default;

int HttpServer::port() const {
    return listener_->port();
}

}  // namespace tessavo::sample
