/*
 * Tests the HTTP client against a real socket on the loopback interface, so no outside network is
 * needed for the answers. A small server thread takes one connection, stores the request and
 * replies with bytes chosen by the test, or stays silent to provoke a time-out. The checks cover
 * what counts as a completed response, how much of the body is kept, and which addresses end
 * without one.
 */
#include "economy/DesktopHttpClient.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

using plyfold::DesktopHttpClient;
using plyfold::HttpResponse;

namespace {

// A one-shot web server on the loopback interface: accepts one connection, reads the request and
// answers with the given bytes (or, with `silent`, keeps the connection open without answering).
class LoopbackServer {
public:
    explicit LoopbackServer(std::string answer, bool silent = false) : answer_(std::move(answer)), silent_(silent) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port, so parallel runs do not collide; getsockname
        // reads the chosen number back below.
        address.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 1);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, because the thread uses the listener, which must be bound and listening by
        // then.
        thread_ = std::thread([this] { Serve(); });
    }
    // The order matters. The flag ends the silent wait, and the shutdown wakes an accept that no
    // client ever reached; without them the join could hang. The listener is closed after the
    // join, so the thread never works on a closed descriptor.
    ~LoopbackServer() {
        done_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }
    std::string address(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::string request() const { return request_; }

private:
    // Closing the connection marks the end of the body, as the answers carry no length.
    // MSG_NOSIGNAL keeps a client that has already hung up from ending the test process with a
    // signal.
    void Serve() {
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0) return;
        char buffer[2048];
        // A request may arrive in several pieces, so reading goes on until the blank line that
        // ends the headers.
        while (request_.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request_.append(buffer, static_cast<size_t>(n));
        }
        if (silent_) {
            while (!done_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } else {
            ::send(connection, answer_.data(), answer_.size(), MSG_NOSIGNAL);
        }
        ::close(connection);
    }

    std::string answer_;
    bool silent_;
    int listener_ = -1;
    int port_ = 0;
    std::string request_;
    // Atomic because the destructor sets it on one thread while the server loop reads it on
    // another.
    std::atomic<bool> done_{false};
    std::thread thread_;
};

TEST(DesktopHttpClientTest, ReadsTheStatusAndTheStartOfTheBody) {
    struct Case {
        const char* answer;
        bool completed;
        int status;
        const char* body;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n<html>hello</html>", true, 200, "<html>hel"},
        {"HTTP/1.0 204 No Content\r\n\r\n", true, 204, ""},
        {"HTTP/1.1 299 Odd\r\n\r\nbody", true, 299, "body"},
        {"HTTP/1.1 404 Not Found\r\n\r\n", true, 404, ""},
        {"SSH-2.0-OpenSSH\r\n\r\n", false, 0, ""},
        {"HTTP/1.1 200 OK\r\nno end of headers", false, 0, ""},
        {"", false, 0, ""},
    };
    DesktopHttpClient client(std::chrono::milliseconds(2000));
    for (const Case& c : cases) {
        LoopbackServer server(c.answer);
        // The limit of 9 bytes cuts "<html>hello</html>" to "<html>hel". Answers with no HTTP
        // status line, or with no blank line after the headers, leave the response uncompleted
        // with status 0.
        HttpResponse response = client.Get(server.address("/generate_204"), 9);
        EXPECT_EQ(response.completed, c.completed) << c.answer;
        EXPECT_EQ(response.statusCode, c.status) << c.answer;
        EXPECT_EQ(response.body, c.body) << c.answer;
        if (c.completed) {
            // Searching backwards from position 0 can match at the very start alone, so this is a
            // prefix test.
            EXPECT_EQ(server.request().rfind("GET /generate_204 HTTP/1.0\r\nHost: 127.0.0.1\r\n", 0), 0u);
        }
    }
}

TEST(DesktopHttpClientTest, GivesUpWithinItsTimeOut) {
    LoopbackServer server("", true);
    DesktopHttpClient client(std::chrono::milliseconds(200));
    const auto start = std::chrono::steady_clock::now();
    HttpResponse response = client.Get(server.address(), 80);
    EXPECT_FALSE(response.completed);
    // The bound is ten times the client's 200 ms, which leaves room for a slow machine and still
    // catches a client that waits without end.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(DesktopHttpClientTest, RefusesAddressesItCannotSendSafely) {
    DesktopHttpClient client(std::chrono::milliseconds(200));
    for (const char* address : {"https://example.test/", "ftp://example.test/", "http://", "http://host name/",
                                "http://host\r\nX-Injected: 1/", "http://host:99999/", "http://host/a b",
                                "http://host/\r\nX: y"}) {
        EXPECT_FALSE(client.Get(address, 80).completed) << address;
    }
    // Nothing listens on port 1 of the loopback interface: the connection is refused at once.
    EXPECT_FALSE(client.Get("http://127.0.0.1:1/", 80).completed);
}

}  // namespace
