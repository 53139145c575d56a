/*
 * Fetches one plain HTTP address with a blocking GET over a POSIX socket. Get parses the address,
 * resolves the host, connects to the first candidate that answers, sends the request and reads
 * until the server closes or enough of the body has arrived. One deadline runs through all these
 * steps, and the socket is non-blocking so that waiting happens in WaitFor, which knows that
 * deadline. Failures return early, before completed is set; a complete answer with an error status
 * still counts as completed. Redirects are not followed.
 */
#include "economy/DesktopHttpClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace plyfold {

namespace {

using Clock = std::chrono::steady_clock;

// The headers of a well-formed answer fit in this; anything longer is not worth reading.
constexpr size_t kMaxHeaderBytes = 16 * 1024;

// The parts of a parsed address. The port stays text because getaddrinfo takes it that way.
struct Target {
    std::string host;
    std::string port;
    std::string path;
};

// Spelled out as ASCII ranges, so the result does not depend on the locale as isalnum would.
bool IsHostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

// Only plain "http://host[:port][/path]" addresses, with a host of letters, digits, dots and
// hyphens and a path without spaces or control characters, so nothing in the address can change
// the request that is sent.
std::optional<Target> ParseAddress(const std::string& address) {
    static const std::string scheme = "http://";
    // An address shorter than the scheme compares as unequal, so it is refused here too.
    if (address.compare(0, scheme.size(), scheme) != 0) return std::nullopt;
    const size_t hostStart = scheme.size();
    size_t hostEnd = hostStart;
    while (hostEnd < address.size() && IsHostChar(address[hostEnd])) ++hostEnd;
    Target target;
    target.host = address.substr(hostStart, hostEnd - hostStart);
    if (target.host.empty()) return std::nullopt;
    size_t at = hostEnd;
    target.port = "80";
    if (at < address.size() && address[at] == ':') {
        size_t portEnd = at + 1;
        while (portEnd < address.size() && address[portEnd] >= '0' && address[portEnd] <= '9') ++portEnd;
        // At most five digits, which keeps the number well within atoi's range before it is
        // checked against 65535.
        if (portEnd == at + 1 || portEnd - at - 1 > 5) return std::nullopt;
        target.port = address.substr(at + 1, portEnd - at - 1);
        if (std::atoi(target.port.c_str()) > 65535) return std::nullopt;
        at = portEnd;
    }
    if (at == address.size()) {
        target.path.assign(1, '/');  // "/" here: a false GCC 12 -Wrestrict (bug 105329)
    } else if (address[at] == '/') {
        target.path = address.substr(at);
    } else {
        return std::nullopt;
    }
    // The cast matters where char is signed: bytes from 0x80 up would be negative and be taken for
    // control characters.
    for (char c : target.path)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return std::nullopt;
    return target;
}

// Rounds down to whole milliseconds, so the last fraction before the deadline already counts as 0.
// Never negative, which poll would take as waiting forever.
int MillisecondsLeft(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits until the socket is ready for the events, or the deadline passes.
bool WaitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        // Worked out anew on each turn, so a wait interrupted by a signal does not extend the
        // deadline.
        const int left = MillisecondsLeft(deadline);
        if (left <= 0) return false;
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, left);
        // A hang-up or error also counts as ready: the next call on the socket then reports what
        // happened.
        if (ready > 0) return (entry.revents & (events | POLLHUP | POLLERR)) != 0;
        if (ready == 0) return false;
        if (errno != EINTR) return false;
    }
}

// Owns the descriptor and closes it on every return path of Get. Copying is disabled because two
// owners would close the same descriptor twice.
class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Returns a connected, non-blocking descriptor that the caller must close, or -1 with nothing left
// open.
int ConnectTo(const addrinfo& candidate, Clock::time_point deadline) {
    int fd = ::socket(candidate.ai_family, candidate.ai_socktype | SOCK_CLOEXEC, candidate.ai_protocol);
    if (fd < 0) return -1;
    const int flags = ::fcntl(fd, F_GETFL, 0);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) {
        ::close(fd);
        return -1;
    }
    if (::connect(fd, candidate.ai_addr, candidate.ai_addrlen) == 0) return fd;
    if (errno != EINPROGRESS || !WaitFor(fd, POLLOUT, deadline)) {
        ::close(fd);
        return -1;
    }
    // Becoming writable only means that the attempt has ended; SO_ERROR tells whether it
    // succeeded.
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool SendAll(int fd, const std::string& data, Clock::time_point deadline) {
    size_t sent = 0;
    while (sent < data.size()) {
        if (!WaitFor(fd, POLLOUT, deadline)) return false;
        // May take only part of the data, hence the loop. MSG_NOSIGNAL turns a connection closed
        // by the peer into an error return, where SIGPIPE would by default end the process.
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
            return false;
        }
        sent += static_cast<size_t>(n);
    }
    return true;
}

// "HTTP/1.x NNN ..." gives NNN; anything else none.
std::optional<int> ParseStatus(const std::string& statusLine) {
    // In "HTTP/1.1 200 OK" index 8 is the space and 9 to 11 are the digits, read as 2, 20, 200. A
    // fourth digit, as in "2000", is refused below.
    if (statusLine.size() < 12 || statusLine.compare(0, 7, "HTTP/1.") != 0 || statusLine[8] != ' ') return std::nullopt;
    int status = 0;
    for (size_t i = 9; i < 12; ++i) {
        if (statusLine[i] < '0' || statusLine[i] > '9') return std::nullopt;
        status = status * 10 + (statusLine[i] - '0');
    }
    if (statusLine.size() > 12 && statusLine[12] != ' ') return std::nullopt;
    return status;
}

}  // namespace

DesktopHttpClient::DesktopHttpClient(std::chrono::milliseconds timeout) : timeout_(timeout) {}

HttpResponse DesktopHttpClient::Get(const std::string& address, size_t maxBodyBytes) {
    HttpResponse response;
    std::optional<Target> target = ParseAddress(address);
    if (!target) return response;
    // Set before the name lookup, so its time counts as well. getaddrinfo takes no timeout, so the
    // deadline is checked only once it returns.
    const Clock::time_point deadline = Clock::now() + timeout_;

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(target->host.c_str(), target->port.c_str(), &hints, &found) != 0 || !found) return response;
    int fd = -1;
    for (addrinfo* candidate = found; candidate && fd < 0; candidate = candidate->ai_next)
        if (MillisecondsLeft(deadline) > 0) fd = ConnectTo(*candidate, deadline);
    ::freeaddrinfo(found);
    if (fd < 0) return response;
    Socket socket(fd);

    // HTTP/1.0 with "Connection: close" keeps reading simple: the body comes without chunked
    // encoding and ends when the server closes.
    const std::string request = "GET " + target->path + " HTTP/1.0\r\nHost: " + target->host +
                                "\r\nAccept: */*\r\nConnection: close\r\n\r\n";
    if (!SendAll(fd, request, deadline)) return response;

    std::string received;
    size_t headerEnd = std::string::npos;
    char buffer[4096];
    for (;;) {
        // Stops as soon as the body limit is reached, without waiting for the server to close.
        // headerEnd is the index of the first body byte, so the subtraction cannot go below zero.
        if (headerEnd != std::string::npos && received.size() - headerEnd >= maxBodyBytes) break;
        if (!WaitFor(fd, POLLIN, deadline)) return response;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0) {
            // A socket reported as ready may still have nothing to read, so this goes back to
            // waiting.
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
            return response;
        }
        if (n == 0) break;  // the server closed: the answer is complete
        received.append(buffer, static_cast<size_t>(n));
        if (headerEnd == std::string::npos) {
            // Searches from the start each time, because the blank line may be split between two
            // reads.
            const size_t blank = received.find("\r\n\r\n");
            if (blank != std::string::npos)
                headerEnd = blank + 4;
            else if (received.size() > kMaxHeaderBytes)
                return response;
        }
    }
    if (headerEnd == std::string::npos) return response;
    std::optional<int> status = ParseStatus(received.substr(0, received.find("\r\n")));
    if (!status) return response;
    response.completed = true;
    response.statusCode = *status;
    // The last read can overshoot the limit by part of a buffer, so the body is cut to it here. A
    // longer body is therefore shortened and still reported as completed.
    response.body = received.substr(headerEnd, maxBodyBytes);
    return response;
}

}  // namespace plyfold
