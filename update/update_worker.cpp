/*
 * Runs transfers on detached threads, one at a time for the whole program. A start function claims
 * the running flag, the thread does the transfer with the shared state, frees the flag and queues
 * the result to the user-interface thread. Callers must be ready for a start to be refused and for
 * their window to be gone when the result arrives.
 */
#include "update/update_worker.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <cstdio>
#include <thread>

namespace nubra {
namespace {

constexpr std::uint64_t kSignatureSize = 64;

// Hands a result to the user-interface thread. The application object lives for the whole
// run; when it is already gone (the program is ending) the result is dropped.
void Deliver(std::function<void()> call) {
    QCoreApplication* application = QCoreApplication::instance();
    if (application) QMetaObject::invokeMethod(application, std::move(call), Qt::QueuedConnection);
}

// Claims the single worker slot; false when a worker runs.
bool Claim() {
    // Test and claim are one atomic step, so two callers cannot both win. The variable is needed
    // because a failed exchange writes the current value into it.
    bool idle = false;
    return SharedTransferState().running.compare_exchange_strong(idle, true);
}

}  // namespace

TransferState& SharedTransferState() {
    static TransferState state;
    return state;
}

void CancelTransfer(int reason) {
    // A request made while no worker runs is dropped, not stored.
    if (SharedTransferState().running.load()) SharedTransferState().cancel = reason;
}

bool StartVersionCheck(const std::string& url, const std::string& runningVersion,
                       std::function<void(const VersionCheckResult&)> done, const TransferTimeouts& timeouts) {
    if (!Claim()) return false;
    // Everything is captured by value, since the detached thread outlives the caller's arguments.
    std::thread([url, runningVersion, done = std::move(done), timeouts] {
        TransferState& state = SharedTransferState();
        std::string text;
        VersionCheckResult result;
        result.status = FetchVersionText(url, text, state, timeouts);
        result.record = result.status == transfer::kOk ? ParseVersionRecord(text) : VersionRecord{"err", {}, {}, {}};
        result.newer = result.status == transfer::kOk && IsNewerVersion(result.record.version, runningVersion);
        // The slot is freed before the result is queued, so done can start the next transfer
        // itself.
        state.running = false;
        Deliver([done, result] { done(result); });
    }).detach();
    return true;
}

bool StartDownload(const std::string& target, const std::string& url, std::uint64_t size,
                   std::function<void(const DownloadResult&)> done, const TransferTimeouts& timeouts) {
    if (!Claim()) return false;
    std::thread([target, url, size, done = std::move(done), timeouts] {
        TransferState& state = SharedTransferState();
        DownloadResult result;
        result.status = DownloadFile(target, url, size, state, timeouts);
        if (result.status == transfer::kOk) {
            // The signature's transfer uses the same counter. Saving and restoring the file's
            // count lets the window's last progress reading show the file and not the 64 bytes of
            // the signature.
            const std::uint64_t fileBytes = state.received.load();
            const int signature = DownloadFile(target + ".sig", url + ".sig", kSignatureSize, state, timeouts);
            state.received = fileBytes;
            if (signature != transfer::kOk) {
                // Without its signature the file could never be started: it does not stay.
                std::remove(target.c_str());
                // A cancel stays a cancel, while other failures become kSizeMismatch with the flag
                // set. A signature answered with kHttpError, for example, gives kSizeMismatch and
                // signatureMissing true.
                result.status = signature == transfer::kInterrupted ? transfer::kInterrupted : transfer::kSizeMismatch;
                result.signatureMissing = signature != transfer::kInterrupted;
            }
        }
        state.running = false;
        Deliver([done, result] { done(result); });
    }).detach();
    return true;
}

}  // namespace nubra
