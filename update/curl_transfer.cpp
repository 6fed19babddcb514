/*
 * Runs two blocking transfers with libcurl: one gathers a short reply in memory, the other streams
 * a body into a file whose size is known beforehand. Both reset the shared TransferState, take a
 * new handle, let Configure accept or refuse the address, and poll for a cancel while running. A
 * write callback fills a sink on the stack, and the outcome becomes one transfer code.
 */
#include "update/curl_transfer.h"

#include <curl/curl.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <string_view>

#include "update/version_record.h"

namespace nubra {
namespace {

constexpr const char* kAgent = "Nubra";

// curl_global_init must run before the first handle is made; call_once keeps it to one run even
// when transfers start together on different threads.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

// Only https, and http for an address that names it itself.
bool Configure(CURL* curl, const std::string& url, const TransferTimeouts& timeouts) {
    const bool plain = std::string_view(url).starts_with("http://");
    if (!plain && !std::string_view(url).starts_with("https://")) return false;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, plain ? "http" : "https");
    // Redirects are not followed: a 302 ends the transfer with that code, which both callers count
    // as a failure.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, kAgent);
    // The star matches every host, so proxies named in the environment are ignored.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeouts.connectMs);
    curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
    return true;
}

// Aborts the transfer as soon as a cancel is asked for.
int Progress(void* data, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<TransferState*>(data)->cancel.load() > 0 ? 1 : 0;
}

void WatchCancel(CURL* curl, TransferState& state) {
    // libcurl calls the progress function only once NOPROGRESS, on by default, is turned off.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);
}

struct FetchSink {
    std::string text;
};

size_t WriteFetch(char* data, size_t size, size_t count, void* user) {
    auto& sink = *static_cast<FetchSink*>(user);
    const size_t bytes = size * count;
    // The inner min keeps the subtraction from wrapping below zero. With 10 bytes of room and 25
    // arriving, 10 are kept but 25 are reported, since a smaller count would make libcurl fail the
    // transfer.
    const size_t room = kRecordReadLimit - std::min(sink.text.size(), kRecordReadLimit);
    sink.text.append(data, std::min(bytes, room));
    return bytes;
}

struct DownloadSink {
    std::FILE* file;
    TransferState& state;
    std::uint64_t limit;
    bool tooLong = false;
    bool writeFailed = false;
};

size_t WriteDownload(char* data, size_t size, size_t count, void* user) {
    auto& sink = *static_cast<DownloadSink*>(user);
    const size_t bytes = size * count;
    // With a limit of 1000, 900 bytes received and 200 arriving, 1100 is too many: none of the
    // block is written, and returning 0 makes libcurl stop.
    if (sink.state.received.load() + bytes > sink.limit) {
        sink.tooLong = true;
        return 0;
    }
    if (std::fwrite(data, 1, bytes, sink.file) != bytes) {
        sink.writeFailed = true;
        return 0;
    }
    sink.state.received += bytes;
    return bytes;
}

}  // namespace

int CurlFetchVersionText(const std::string& url, std::string& text, TransferState& state,
                         const TransferTimeouts& timeouts) {
    GlobalInit();
    state.cancel = 0;
    text.clear();
    Handle curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) return transfer::kNoSession;
    if (!Configure(curl.get(), url, timeouts)) return transfer::kOpenFailed;
    FetchSink sink;
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, timeouts.fetchTotalMs);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &WriteFetch);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &sink);
    WatchCancel(curl.get(), state);
    const CURLcode result = curl_easy_perform(curl.get());
    long code = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &code);
    if (result != CURLE_OK || code < 200 || code > 299) return transfer::kNoReply;
    text = std::move(sink.text);
    return IsUsableReply(text) ? transfer::kOk : transfer::kNoReply;
}

int CurlDownloadFile(const std::string& target, const std::string& url, std::uint64_t expectedSize,
                     TransferState& state, const TransferTimeouts& timeouts) {
    GlobalInit();
    state.cancel = 0;
    state.received = 0;
    Handle curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) return transfer::kNoSession;
    if (!Configure(curl.get(), url, timeouts)) return transfer::kOpenFailed;
    // Opened only once the address is accepted, because "wb" empties a file already there.
    std::FILE* file = std::fopen(target.c_str(), "wb");
    if (!file) return transfer::kFileError;
    DownloadSink sink{file, state, expectedSize};
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &WriteDownload);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    // A download has no limit on its total time; it is given up after staying below one byte a
    // second for stallSeconds.
    curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_TIME, timeouts.stallSeconds);
    WatchCancel(curl.get(), state);
    const CURLcode result = curl_easy_perform(curl.get());
    // Closing flushes the last buffered bytes, so a full disk may show only here.
    const bool closed = std::fclose(file) == 0;
    long code = 0;
    curl_off_t length = -1;
    const bool haveCode = curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &code) == CURLE_OK;
    curl_easy_getinfo(curl.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);

    int status = transfer::kOk;
    // The first match wins. A cancel leads because it also makes libcurl fail; the HTTP status
    // comes before the length, so a 404 page is an HTTP error and not a size mismatch. A timeout
    // counts as a failed opening only while no status has arrived.
    if (state.cancel.load() > 0) status = transfer::kInterrupted;
    else if (result == CURLE_COULDNT_CONNECT || result == CURLE_COULDNT_RESOLVE_HOST || result == CURLE_SSL_CONNECT_ERROR ||
             result == CURLE_PEER_FAILED_VERIFICATION || result == CURLE_UNSUPPORTED_PROTOCOL ||
             (result == CURLE_OPERATION_TIMEDOUT && code == 0))
        status = transfer::kOpenFailed;
    else if (!haveCode || code == 0) status = transfer::kNoStatus;
    else if (code < 200 || code > 299) status = transfer::kHttpError;
    else if (length < 0) status = transfer::kNoLength;
    else if (sink.writeFailed || !closed) status = transfer::kFileError;
    else if (result != CURLE_OK || sink.tooLong || static_cast<std::uint64_t>(length) != expectedSize ||
             state.received.load() != expectedSize)
        status = transfer::kSizeMismatch;
    if (status != transfer::kOk) std::remove(target.c_str());
    return status;
}

}  // namespace nubra
