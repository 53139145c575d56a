// The desktop's HTTP client against a local https server of the test's own.
#include "engine/platform/CurlHttpClient.h"

#include "support/HttpsTestServer.h"

#include <gtest/gtest.h>

#include <chrono>

using engine::CurlHttpClient;
using engine::HttpRequest;
using testing_support::HttpsTestServer;

namespace {

// Two seconds for connecting and for the whole request keep a broken connection from holding up
// the tests; the default body limit is 1 MiB.
HttpRequest To(const std::string& url, size_t maxBodyBytes = 1 << 20) {
    HttpRequest request;
    request.url = url;
    request.maxBodyBytes = maxBodyBytes;
    request.connectTimeoutSeconds = 2;
    request.timeoutSeconds = 2;
    return request;
}

}  // namespace

TEST(CurlHttpClient, ReadsTheStatusTheHeadersAndTheStartOfTheBody) {
    HttpsTestServer server([](const HttpsTestServer::Request& request) {
        HttpsTestServer::Answer answer;
        // The path is matched with its query, so only the bare "/missing" gives 404.
        answer.status = request.path == "/missing" ? 404 : 200;
        answer.body = std::string(100, 'x');
        answer.headers = {{"X-Config-Version", "7"}};
        return answer;
    });
    auto client = server.client();
    // The limit of 80 is below the 100 bytes the server sends, so the body is cut to its first 80
    // and marked as truncated.
    HttpRequest request = To(server.url("/config?build=1"), 80);
    request.headers = {{"X-Environment-Id", "production"}};
    engine::HttpResponse response = client->Get(request);
    ASSERT_TRUE(response.completed) << response.error;
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.body, std::string(80, 'x'));
    EXPECT_TRUE(response.truncated);
    bool versionHeader = false;
    // Header names arrive in lower case although the server sent capitals. The result is gathered
    // with |= so that later headers do not undo a match.
    for (const auto& [name, value] : response.headers) versionHeader |= name == "x-config-version" && value == "7";
    EXPECT_TRUE(versionHeader);
    // An assertion, since the lines below index the first request.
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "GET");
    EXPECT_EQ(server.requests()[0].path, "/config?build=1");
    EXPECT_EQ(server.requests()[0].Header("X-Environment-Id"), "production");

    engine::HttpResponse missing = client->Get(To(server.url("/missing")));
    // An error status is still a completed exchange; completed is false only where no answer was
    // obtained.
    EXPECT_TRUE(missing.completed);
    EXPECT_EQ(missing.statusCode, 404);
    EXPECT_FALSE(missing.truncated);
}

TEST(CurlHttpClient, GivesUpWithinItsTimeOut) {
    HttpsTestServer server([](const HttpsTestServer::Request&) {
        HttpsTestServer::Answer silent;
        silent.silent = true;
        return silent;
    });
    HttpRequest request = To(server.url());
    // Replaces the 2 seconds from To. The bound of 2.0 below is loose enough for a slow machine,
    // yet fails if the shorter time were ignored.
    request.timeoutSeconds = 0.3;
    const auto start = std::chrono::steady_clock::now();
    engine::HttpResponse response = server.client()->Get(request);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(response.completed);
    EXPECT_FALSE(response.error.empty());
    EXPECT_LT(seconds, 2.0);
}

TEST(CurlHttpClient, TrustsOnlyCheckedCertificatesAndHttpsAddresses) {
    HttpsTestServer server([](const HttpsTestServer::Request&) { return HttpsTestServer::Answer{200, "ok"}; });
    // The system's certificates do not vouch for the test server's own.
    engine::HttpResponse untrusted = CurlHttpClient().Get(To(server.url()));
    // The certificate check fails during the handshake, before any request is sent.
    EXPECT_FALSE(untrusted.completed);

    // This client accepts the test server's certificate, so the refusals below are due to the
    // addresses and header alone.
    auto client = server.client();
    for (const std::string& address :
         {std::string("http://127.0.0.1/"), std::string("file:///etc/passwd"), std::string("ftp://example.com/"),
          server.url("/a b"), server.url("/\r\nX-Injected: 1"), std::string("https://")}) {
        engine::HttpResponse refused = client->Get(To(address));
        EXPECT_FALSE(refused.completed) << address;
    }
    HttpRequest injected = To(server.url());
    // A line break inside the value would end the header and start a second one, so the whole
    // request has to be refused.
    injected.headers = {{"X-Environment-Id", "production\r\nX-Injected: 1"}};
    EXPECT_FALSE(client->Get(injected).completed);
    EXPECT_TRUE(server.requests().empty()) << "nothing refused reached the server";
}
