// The update check's network work, run on a worker thread: fetching the version record and
// downloading a file. The work itself is done by the update module (transfer_module.h), loaded
// on the first transfer. The worker and the window share only the few values of
// TransferState (cancel request, bytes received, worker running), as atomics.
//
// Addresses are HTTPS with certificate verification; plain HTTP is allowed only for an
// address that says http:// itself (a server the user set explicitly). Redirects are not
// followed.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace nubra {

struct TransferState {
    // 0 none, 1 the window closed or the program ends, 2 Escape during a download.
    std::atomic<int> cancel{0};
    std::atomic<std::uint64_t> received{0};
    std::atomic<bool> running{false};
};

// Status codes of a transfer, as the update window shows them (TransferStatusText).
namespace transfer {
inline constexpr int kOk = 0;
inline constexpr int kInterrupted = 1;     // cancelled by the user or the window
inline constexpr int kNoReply = 2;         // slow, refused or a reply of 9 characters or fewer
inline constexpr int kNoSession = 3;
inline constexpr int kOpenFailed = 4;      // no connection, bad certificate, not an allowed address
inline constexpr int kNoStatus = 5;
inline constexpr int kHttpError = 6;       // a status outside 200..299
inline constexpr int kNoLength = 7;        // no content length
inline constexpr int kSizeMismatch = 8;    // short, long, or not the record's size
inline constexpr int kFileError = 9;       // the target file could not be written
inline constexpr int kNoModule = 10;       // the update module beside the program could not be loaded
}  // namespace transfer

struct TransferTimeouts {
    long connectMs = 1000;
    long fetchTotalMs = 5000;      // the version record
    long stallSeconds = 30;        // a download with no data for this long fails
};

// The version record: at most 499 characters of the reply. kOk only for a reply longer than
// 9 characters.
int FetchVersionText(const std::string& url, std::string& text, TransferState& state,
                     const TransferTimeouts& timeouts = {});
// Downloads url into target. kOk only when the bytes received equal both the content length
// and expectedSize; on any other outcome the target is deleted.
int DownloadFile(const std::string& target, const std::string& url, std::uint64_t expectedSize, TransferState& state,
                 const TransferTimeouts& timeouts = {});

// The state row's text of a status, Shift-JIS.
std::string TransferStatusText(int status);

}  // namespace nubra
