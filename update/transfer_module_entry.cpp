// The update module's entry point: the only symbol the module exports.
#include "update/curl_transfer.h"
#include "update/ed25519_signature.h"
#include "update/transfer_module.h"

namespace nubra {
namespace {

// Passes each virtual call on to the libcurl or OpenSSL function unchanged. It holds no data, so
// one const object can serve all callers.
class CurlTransferModule final : public TransferModule {
public:
    int FetchVersionText(const std::string& url, std::string& text, TransferState& state,
                         const TransferTimeouts& timeouts) const override {
        return CurlFetchVersionText(url, text, state, timeouts);
    }
    int DownloadFile(const std::string& target, const std::string& url, std::uint64_t expectedSize,
                     TransferState& state, const TransferTimeouts& timeouts) const override {
        return CurlDownloadFile(target, url, expectedSize, state, timeouts);
    }
    SignatureCheck VerifyUpdaterSignature(const std::string& file, const std::string& signatureFile,
                                          std::string_view publisherKeyHex) const override {
        return VerifyEd25519Signature(file, signatureFile, publisherKeyHex);
    }
};

}  // namespace
}  // namespace nubra

// C linkage keeps the name unmangled, so it must stay spelled exactly as kTransferModuleEntryName
// for dlsym to find it.
extern "C" __attribute__((visibility("default"))) const nubra::TransferModule*
nubra_update_transfer_module(int interface) {
    // The object belongs to the module: callers must not delete it, and its pointer is good only
    // while the library stays loaded.
    static const nubra::CurlTransferModule module;
    return interface == nubra::kTransferModuleInterface ? &module : nullptr;
}
