/*
 * Makes one blocking GET with libcurl and takes the time from the answer's headers, not its body.
 * CheckTimePage first decides whether the URL may be used. FetchHttpDate then gives libcurl a
 * Transfer on its own stack, which the header, body and progress callbacks work on while
 * curl_easy_perform runs. They run on the calling thread, so Transfer needs no lock; the Stop flag
 * is atomic because another thread sets it. A request that gives no date comes back with the
 * reason in Failure.
 */
#include "game/services/HttpTimeFetch.h"

#include "game/services/HttpDate.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <string_view>

namespace Services {

namespace {

// libcurl's global setup has to come before its other calls. call_once also makes a second thread
// wait until the first has finished it.
void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What the callbacks of one request share. Options is borrowed, so it has to outlive the transfer.
struct Transfer {
    const TimeFetchOptions* Options = nullptr;
    std::optional<std::string> DateHeader;
    std::size_t BodyBytes = 0;
    bool BodyTooLarge = false;
};

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// A header line arrives with its line ending, and ParseHttpDate accepts no surrounding text, so
// both ends are stripped.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

// libcurl calls this with one whole header line at a time, not null-terminated, hence the view
// with an explicit length. Returning any other count than the one received would abort the
// transfer.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    const std::string_view line(data, size * count);
    // A new status line (after a 1xx answer) starts a new set of headers.
    if (StartsWithNoCase(line, "HTTP/")) {
        transfer.DateHeader.reset();
    } else if (StartsWithNoCase(line, "date:")) {
        // The 5 is the length of "date:". If one set of headers repeats the line, the last one
        // wins.
        transfer.DateHeader = std::string(Trim(line.substr(5)));
    }
    return size * count;
}

std::size_t OnBody(char*, std::size_t size, std::size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    transfer.BodyBytes += size * count;
    // Bytes are counted and not kept. With the default limit 65536 bytes pass and one more fails:
    // returning 0 for a chunk with data makes libcurl stop with a write error, and the flag keeps
    // the real reason.
    if (transfer.BodyBytes > transfer.Options->MaxBodyBytes) {
        transfer.BodyTooLarge = true;
        return 0;
    }
    return size * count;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto& transfer = *static_cast<Transfer*>(user);
    // A non-zero return makes libcurl abort, so raising Stop ends the request without waiting for
    // the timeout.
    return transfer.Options->Stop != nullptr && transfer.Options->Stop->load() ? 1 : 0;
}

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

std::optional<std::string> CheckTimePage(const std::string& url)
{
    InitCurlOnce();
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    // With flags of 0 libcurl does not guess a scheme, so a bare "example.com" is refused here.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return "not a URL";
    }
    char* schemePart = nullptr;
    char* hostPart = nullptr;
    if (curl_url_get(parsed.get(), CURLUPART_SCHEME, &schemePart, 0) != CURLUE_OK
        || curl_url_get(parsed.get(), CURLUPART_HOST, &hostPart, 0) != CURLUE_OK) {
        // The scheme may have been allocated before the host failed, so both are freed; curl_free
        // accepts null.
        curl_free(schemePart);
        curl_free(hostPart);
        return "a URL without scheme or host";
    }
    // Lowered copies make the comparisons below ignore case, and let libcurl's own strings be
    // freed before the several returns.
    const std::string scheme = Lower(schemePart);
    const std::string host = Lower(hostPart);
    curl_free(schemePart);
    curl_free(hostPart);
    if (scheme == "https") {
        return std::nullopt;
    }
    // libcurl hands out an IPv6 host with its brackets, hence "[::1]".
    if (scheme == "http" && (host == "127.0.0.1" || host == "localhost" || host == "[::1]")) {
        return std::nullopt;
    }
    return scheme == "http" ? "plain HTTP is only for a loopback host" : "neither HTTPS nor HTTP";
}

TimeFetchResult FetchHttpDate(const std::string& url, const TimeFetchOptions& options)
{
    if (auto refused = CheckTimePage(url)) {
        return { std::nullopt, *refused };
    }
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        return { std::nullopt, "no HTTP client" };
    }
    Transfer transfer;
    transfer.Options = &options;
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    // Following a redirect could lead to a host that CheckTimePage has not seen. Left alone, it
    // arrives as a 3xx and fails the status check below.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https,http");
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(options.Timeout.count()));
    // Keeps libcurl from using signals for its timeouts, which do not go well with worker threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    // libcurl calls the progress callback only while this option is 0; without it Stop would have
    // no effect.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);

    const CURLcode code = curl_easy_perform(handle);
    // Checked before `code`, because the cut-off body also makes the transfer fail and would be
    // reported as a general write error.
    if (transfer.BodyTooLarge) {
        return { std::nullopt, "the answer's body is too large" };
    }
    if (code != CURLE_OK) {
        return { std::nullopt, curl_easy_strerror(code) };
    }
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299) {
        return { std::nullopt, "HTTP status " + std::to_string(status) };
    }
    if (!transfer.DateHeader) {
        return { std::nullopt, "no date header" };
    }
    const auto date = ParseHttpDate(*transfer.DateHeader);
    if (!date) {
        return { std::nullopt, "unreadable date header" };
    }
    return { date, {} };
}

} // namespace Services
