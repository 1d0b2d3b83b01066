/*
 * Runs one web request through curl without blocking: the constructor sets it up, and each Poll
 * moves it along until it ends. Finish records the outcome and frees the curl handles, after which
 * Poll keeps answering true.
 */
#include "Engine/platform/HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>

namespace Kestrane {
namespace {

constexpr size_t MaxBodyBytes = 16 << 20;
constexpr long MaxRedirects = 5;

size_t AppendToBody(char* bytes, size_t, size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes curl stop the transfer with a write error.
    if (body.size() + count > MaxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
}

}  // namespace

struct HttpRequest::Transfer {
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();

    ~Transfer() {
        // curl wants the easy handle detached before either is cleaned up.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }
};

HttpRequest::HttpRequest(const std::string& url, float timeout) : _transfer(std::make_unique<Transfer>()) {
    CURL* easy = _transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that starts on https can't be redirected to plain http.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    // curl reads 0 as no time limit, so 0.0004 seconds becomes 1 millisecond.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeout * 1000)));
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Kestrane");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Never wait for a name lookup that hangs.
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
    // curl keeps this address, so the request must stay where it is in memory while the transfer
    // runs.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &_body);
    if (curl_multi_add_handle(_transfer->multi, easy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
}

// Defined here, where Transfer is complete, so the unique_ptr can delete it.
HttpRequest::~HttpRequest() = default;

bool HttpRequest::Poll() {
    if (_done) return true;
    int count = 0;
    if (curl_multi_perform(_transfer->multi, &count) != CURLM_OK) {
        Finish(CURLE_FAILED_INIT);
    } else if (const CURLMsg* message = curl_multi_info_read(_transfer->multi, &count)) {
        // There is a single transfer, so a message means it has ended.
        Finish(message->data.result);
    }
    return _done;
}

void HttpRequest::Finish(int result) {
    long status = 0;
    // Has to be read before the handles go at the end.
    curl_easy_getinfo(_transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    _status = static_cast<int>(status);
    if (result != CURLE_OK) {
        _error = curl_easy_strerror(static_cast<CURLcode>(result));
    } else if (_status / 100 != 2) {
        // A completed transfer still counts as an error outside 200 to 299: 404 gives "HTTP 404".
        _error = "HTTP " + std::to_string(_status);
    }
    _done = true;
    _transfer.reset();
}

}  // namespace Kestrane
