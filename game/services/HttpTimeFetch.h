#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>

namespace Services {

// What one request for the time page gave: the instant of its "date" header, or why
// there is none.
struct TimeFetchResult {
    std::optional<std::chrono::sys_seconds> Date;
    std::string Failure;
};

struct TimeFetchOptions {
    std::chrono::milliseconds Timeout { 3000 };
    // The body is never needed; a larger one ends the request as failed.
    std::size_t MaxBodyBytes = 64 * 1024;
    // Set from another thread to abandon the request early.
    const std::atomic<bool>* Stop = nullptr;
};

// An HTTP GET of `url` that reads the response's "date" header. HTTPS is verified;
// plain HTTP is accepted only for a loopback host; redirects are not followed; only a
// 2xx answer with a readable date succeeds. Blocks; meant for a worker thread.
TimeFetchResult FetchHttpDate(const std::string& url, const TimeFetchOptions& options);

// Why `url` may not be used for the time check, or nothing when it may.
std::optional<std::string> CheckTimePage(const std::string& url);

} // namespace Services
