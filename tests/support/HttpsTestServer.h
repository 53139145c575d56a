#pragma once

#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/HttpClient.h"
#include "support/TempDir.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// An https server on the loopback interface for the tests that fetch: a certificate of its own
// for 127.0.0.1, made when it starts (trusted by client()), and one connection at a time, each
// answered by the handler. A silent answer keeps the connection open without a word until the
// server stops, as a stalled network would.
class HttpsTestServer {
public:
    struct Request {
        std::string method;
        std::string path;
        engine::HttpHeaders headers;  // names in lower case
        std::string Header(const std::string& name) const;
    };
    struct Answer {
        int status = 200;
        std::string body;
        engine::HttpHeaders headers{};
        bool silent = false;
    };
    using Handler = std::function<Answer(const Request&)>;

    explicit HttpsTestServer(Handler handler);
    ~HttpsTestServer();
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    std::string url(const std::string& path = "/") const;
    // A client that trusts this server's certificate (and no other).
    std::shared_ptr<engine::CurlHttpClient> client() const;
    std::vector<Request> requests() const;
    void SetHandler(Handler handler);

private:
    void Serve();
    void Handle(int connection);

    TempDir dir_;
    std::string caFile_;
    void* context_ = nullptr;  // SSL_CTX
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex lock_;
    Handler handler_;
    std::vector<Request> requests_;
    std::thread thread_;
};

}  // namespace testing_support
