// The update check's worker threads. One transfer at a time runs on a thread of its own; its
// result reaches the user-interface thread only as a queued call, and no widget is touched
// from the worker. The transfer state (cancel, bytes received, running) is shared by the
// program and every worker, so it outlives whichever window asked.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "update/update_transfer.h"
#include "update/version_record.h"

namespace nubra {

struct VersionCheckResult {
    int status = transfer::kNoReply;
    VersionRecord record;  // version "err" when the fetch failed
    bool newer = false;
};

// The one transfer state of the program.
TransferState& SharedTransferState();
// Asks a running transfer to stop (1: window closed or program ends, 2: Escape).
void CancelTransfer(int reason);

// Fetches and reads the version record; done runs on the user-interface thread. False (and
// nothing started) while another transfer runs.
bool StartVersionCheck(const std::string& url, const std::string& runningVersion,
                       std::function<void(const VersionCheckResult&)> done, const TransferTimeouts& timeouts = {});
// Downloads url into target, then url + ".sig" into target + ".sig"; done gets the file's
// status, or kSizeMismatch with signatureMissing set when the signature could not be had.
struct DownloadResult {
    int status = transfer::kOpenFailed;
    bool signatureMissing = false;
};
bool StartDownload(const std::string& target, const std::string& url, std::uint64_t size,
                   std::function<void(const DownloadResult&)> done, const TransferTimeouts& timeouts = {});

}  // namespace nubra
