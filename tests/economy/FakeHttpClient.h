/*
 * One mutex guards both the prepared response and the log of requested URLs, so a test can change
 * the answer or read the log while a probe is fetching on another thread.
 */
#pragma once

#include "engine/platform/HttpClient.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace commerce_test {

// A connectivity probe target that answers as the test says; the probe calls it from a worker
// thread.
class FakeHttpClient : public engine::HttpClient {
public:
    void Answer(engine::HttpResponse response) {
        std::lock_guard lock(mutex_);
        response_ = std::move(response);
    }
    void Online() { Answer({true, 200, "<html>"}); }
    void Offline() { Answer({}); }

    engine::HttpResponse Get(const engine::HttpRequest& request) override {
        std::lock_guard lock(mutex_);
        addresses_.push_back(request.url);
        engine::HttpResponse response = response_;
        // The copy is cut, not the stored response, so a later request with a larger limit still
        // gets the whole body. A limit of 3 turns "<html>" into "<ht".
        if (response.body.size() > request.maxBodyBytes) response.body.resize(request.maxBodyBytes);
        return response;
    }
    std::vector<std::string> addresses() const {
        std::lock_guard lock(mutex_);
        return addresses_;
    }

private:
    mutable std::mutex mutex_;
    engine::HttpResponse response_{true, 200, "<html>"};
    std::vector<std::string> addresses_;
};

}  // namespace commerce_test
