/*
 * Passes each transfer to the module that ProgramTransferModule supplies, so callers see plain
 * status codes whether or not that module is there. Without it both transfers answer kNoModule and
 * no network call is made. The status text is worked out here and needs no module.
 */
#include "update/update_transfer.h"

#include "update/transfer_module_loader.h"

namespace nubra {

int FetchVersionText(const std::string& url, std::string& text, TransferState& state,
                     const TransferTimeouts& timeouts) {
    const TransferModule* module = ProgramTransferModule().module;
    if (!module) {
        // Cleared so that text left from an earlier call cannot be taken for a reply.
        text.clear();
        return transfer::kNoModule;
    }
    return module->FetchVersionText(url, text, state, timeouts);
}

int DownloadFile(const std::string& target, const std::string& url, std::uint64_t expectedSize,
                 TransferState& state, const TransferTimeouts& timeouts) {
    const TransferModule* module = ProgramTransferModule().module;
    if (!module) return transfer::kNoModule;
    return module->DownloadFile(target, url, expectedSize, state, timeouts);
}

std::string TransferStatusText(int status) {
    // Codes without a case of their own, such as kNoReply and kFileError, share the default text.
    switch (status) {
        case transfer::kOk:
            return "正常終了";
        case transfer::kInterrupted:
            return "接続の中断";
        case transfer::kNoStatus:
        case transfer::kHttpError:
        case transfer::kNoLength:
            return "ファイル取得失敗";
        case transfer::kSizeMismatch:
            return "ダウンロードに失敗";
        case transfer::kNoModule:
            return "更新機能の読み込み失敗";
        default:
            return "接続の失敗";
    }
}

}  // namespace nubra
