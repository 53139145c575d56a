/*
 * Fetches one https address per call through a fresh libcurl handle, blocking the calling thread
 * until the answer, a failure or the time-out. Address and headers are checked before anything is
 * sent. While the transfer runs, two callbacks fill the response on the caller's stack, and the
 * body callback stops it once the size limit is passed. At the end the curl result and the HTTP
 * status decide whether the response counts as completed or carries an error.
 */
#include "engine/platform/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <mutex>

namespace engine {
namespace {

void GlobalInit() {
    static std::once_flag once;
    // Concurrent first requests wait here until the one set-up has finished.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Handed to both callbacks as their user pointer. It borrows the response, so both must outlive
// curl_easy_perform.
struct Transfer {
    size_t maxBodyBytes = 0;
    HttpResponse* response = nullptr;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    std::string& body = transfer.response->body;
    // Taking the smaller value keeps the unsigned subtraction from wrapping. With a limit of 10
    // and 8 bytes held, room is 2: a chunk of 5 adds 2 bytes and marks the cut, while a chunk of 2
    // fits exactly and is not a cut.
    const size_t room = transfer.maxBodyBytes - std::min(transfer.maxBodyBytes, body.size());
    if (bytes > room) {
        body.append(data, room);
        transfer.response->truncated = true;
        return 0;  // stops the transfer: what was asked for has arrived
    }
    body.append(data, bytes);
    return bytes;
}

// "Content-Type: text/html" is stored as "content-type" and "text/html". Repeated names stay
// separate entries in order of arrival. Every path returns the full byte count, since any other
// value makes curl abort the transfer.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    std::string_view line(data, bytes);
    // A new status line (after a redirect) starts a new set of headers.
    if (line.starts_with("HTTP/")) {
        transfer.response->headers.clear();
        return bytes;
    }
    const size_t colon = line.find(':');
    // The blank line that ends the headers has no colon and is passed over here.
    if (colon == std::string_view::npos) return bytes;
    std::string name(line.substr(0, colon));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' '))
        value.remove_suffix(1);
    transfer.response->headers.emplace_back(std::move(name), std::string(value));
    return bytes;
}

bool HasControlCharacters(std::string_view text) {
    // As signed char, bytes from 0x80 up would be negative and count as control characters;
    // unsigned lets UTF-8 text through.
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

long Milliseconds(double seconds) {
    // Curl reads 0 as "no limit" or "use the default", so zero, negative and NaN become the
    // shortest time-out instead. Otherwise 0.0004 s rounds up to 1 ms, and an hour is the longest.
    if (!(seconds > 0)) return 1;
    return static_cast<long>(std::min(std::ceil(seconds * 1000), 3600000.0));
}

}  // namespace

bool CurlHttpClient::IsAllowedAddress(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    // Something must follow the scheme, and 2048 bytes is the longest address taken.
    if (url.size() <= scheme.size() || url.size() > 2048) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return !HasControlCharacters(url) && url.find(' ') == std::string_view::npos;
}

HttpResponse CurlHttpClient::Get(const HttpRequest& request) {
    HttpResponse response;
    if (!IsAllowedAddress(request.url)) {
        response.error = "only https addresses are fetched";
        return response;
    }
    GlobalInit();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        response.error = "libcurl could not start a request";
        return response;
    }
    curl_slist* list = nullptr;
    for (const auto& [name, value] : request.headers) {
        // A line break in a header would let it add headers of its own.
        if (HasControlCharacters(name) || HasControlCharacters(value) || name.find(':') != std::string::npos) {
            // The list has no owner until the loop is done, so this early return frees it by hand.
            curl_slist_free_all(list);
            response.error = "a request header holds control characters";
            return response;
        }
        list = curl_slist_append(list, (name + ": " + value).c_str());
    }
    // Curl does not copy the header list; it has to stay alive until the transfer is over.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(list, &curl_slist_free_all);

    Transfer transfer{request.maxBodyBytes, &response};
    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
    // The address check sees only the first address; this holds redirect targets to https as well.
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 3L);
    // Worker threads must not be woken by a time-out signal.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectTimeoutSeconds));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeoutSeconds));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to name the host that was asked for.
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_USERAGENT, options_.userAgent.c_str());
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
    if (!options_.caFile.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, options_.caFile.c_str());
    if (headers) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &transfer);

    const CURLcode code = curl_easy_perform(h);
    // Stays 0 when no status line arrived, which the test below turns into an error.
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    // A body cut at the asked length ends the transfer early; the answer is still an answer.
    if (code == CURLE_OK || (code == CURLE_WRITE_ERROR && response.truncated)) {
        // Completed means that an HTTP answer came, whatever its status: a 404 counts too.
        response.completed = status > 0;
        response.statusCode = static_cast<int>(status);
        if (!response.completed) response.error = "no status in the answer";
    } else {
        response.error = curl_easy_strerror(code);
        // Parts received before the failure are dropped, so a failed response never looks like a
        // short answer.
        response.body.clear();
        response.headers.clear();
        response.truncated = false;
    }
    return response;
}

}  // namespace engine
