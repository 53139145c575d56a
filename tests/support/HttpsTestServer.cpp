/*
 * Runs a small HTTPS server on a loopback port in a thread of its own. The constructor prepares
 * the certificate and the listening socket, then starts Serve, which accepts connections one after
 * another and passes each to Handle for the handshake, the parsing of the request head and the
 * answer. The test's thread and the serving thread share the handler and the recorded requests
 * under lock_, while stopping_ ends both the accept loop and a silent answer.
 */
#include "support/HttpsTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace testing_support {
namespace {

// The certificate is given as both issuer and subject because it signs itself. X509_add_ext stores
// a copy, so the extension is freed here.
void AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) throw std::runtime_error("certificate extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// A self-signed certificate for 127.0.0.1 and its key, written as PEM for the client to trust.
SSL_CTX* MakeContext(const std::string& caFile) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    // Version numbers count from zero, so 2 means X.509 v3, the version that may carry extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from an hour ago until a day ahead, which leaves room for a clock that is slightly
    // off.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
    // The client connects by address, so the address has to be listed as an IP entry; a DNS entry
    // alone would not match it.
    AddExtension(cert, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    // Signing comes last because the signature covers every field and extension set above.
    X509_sign(cert, key, EVP_sha256());
    if (FILE* out = std::fopen(caFile.c_str(), "w")) {
        PEM_write_X509(out, cert);
        std::fclose(out);
    }
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(context, cert);
    SSL_CTX_use_PrivateKey(context, key);
    // The context holds its own references to the certificate and the key, so only the local ones
    // are dropped.
    X509_free(cert);
    EVP_PKEY_free(key);
    return context;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Status";
    }
}

}  // namespace

// Stored names are already in lower case, so only the asked name is folded. The first match wins,
// and a missing header gives an empty string, just as an empty value does.
std::string HttpsTestServer::Request::Header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (key == Lower(name)) return value;
    return {};
}

HttpsTestServer::HttpsTestServer(Handler handler) : dir_("plyfold-https"), handler_(std::move(handler)) {
    caFile_ = (dir_.path() / "server.pem").string();
    context_ = MakeContext(caFile_);
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int reuse = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 8);
    // The bind asked for port 0, which lets the system pick a free one; getsockname tells which it
    // was.
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, since Serve uses the listener and the context at once.
    thread_ = std::thread([this] { Serve(); });
}

HttpsTestServer::~HttpsTestServer() {
    // Set before the join, or a silent answer would hold the thread forever. The context is freed
    // only after the join because Handle may still be using it.
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    thread_.join();
    ::close(listener_);
    SSL_CTX_free(static_cast<SSL_CTX*>(context_));
}

std::string HttpsTestServer::url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

std::shared_ptr<engine::CurlHttpClient> HttpsTestServer::client() const {
    engine::CurlHttpClient::Options options;
    options.caFile = caFile_;
    return std::make_shared<engine::CurlHttpClient>(options);
}

std::vector<HttpsTestServer::Request> HttpsTestServer::requests() const {
    std::lock_guard lock(lock_);
    return requests_;
}

void HttpsTestServer::SetHandler(Handler handler) {
    std::lock_guard lock(lock_);
    handler_ = std::move(handler);
}

void HttpsTestServer::Serve() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        // Waits at most 50 ms at a time, so stopping_ is noticed even when no client connects.
        if (::poll(&waiting, 1, 50) <= 0) continue;
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0) continue;
        Handle(connection);
        ::close(connection);
    }
}

void HttpsTestServer::Handle(int connection) {
    SSL* ssl = SSL_new(static_cast<SSL_CTX*>(context_));
    SSL_set_fd(ssl, connection);
    // A client that rejects the certificate ends here: its request is neither recorded nor
    // answered.
    if (SSL_accept(ssl) <= 0) {
        SSL_free(ssl);
        return;
    }
    std::string head;
    char buffer[2048];
    // A head may arrive in several reads, so they are joined until the blank line or the 64 KiB
    // limit. A request body is not kept.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
        const int n = SSL_read(ssl, buffer, sizeof buffer);
        if (n <= 0) break;
        head.append(buffer, static_cast<size_t>(n));
    }
    Request request;
    const size_t lineEnd = head.find("\r\n");
    const std::string line = head.substr(0, lineEnd);
    const size_t space = line.find(' ');
    // For "GET /a HTTP/1.1" the first space is at 3 and the second at 6, so the method is "GET"
    // and the path takes 6 - 3 - 1 = 2 characters, "/a".
    request.method = line.substr(0, space);
    request.path = line.substr(space + 1, line.find(' ', space + 1) - space - 1);
    size_t at = lineEnd + 2;
    while (at < head.size()) {
        const size_t end = head.find("\r\n", at);
        // A line end right at the start of a line is the blank line that closes the head.
        if (end == std::string::npos || end == at) break;
        const std::string header = head.substr(at, end - at);
        const size_t colon = header.find(':');
        if (colon != std::string::npos) {
            std::string value = header.substr(colon + 1);
            // A value of spaces only finds no other character, and the erase then empties it.
            value.erase(0, value.find_first_not_of(' '));
            request.headers.emplace_back(Lower(header.substr(0, colon)), value);
        }
        at = end + 2;
    }
    Handler handler;
    {
        // The request is recorded before the handler runs, so the handler already finds it in
        // requests(). The handler is copied and called outside the lock, so it may itself call
        // requests() or SetHandler without a deadlock.
        std::lock_guard lock(lock_);
        requests_.push_back(request);
        handler = handler_;
    }
    // Without a handler the default answer goes out: status 200 and an empty body.
    Answer answer = handler ? handler(request) : Answer{};
    if (answer.silent) {
        while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } else {
        std::string out = "HTTP/1.1 " + std::to_string(answer.status) + " " + Reason(answer.status) + "\r\n";
        for (const auto& [name, value] : answer.headers) out += name + ": " + value + "\r\n";
        out += "Content-Length: " + std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n";
        out += answer.body;
        SSL_write(ssl, out.data(), static_cast<int>(out.size()));
        SSL_shutdown(ssl);
    }
    SSL_free(ssl);
}

}  // namespace testing_support
