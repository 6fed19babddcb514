// The update check's network and signature work (libcurl, OpenSSL) lives in a private module,
// lib/nubra/modules/libnubra_update_transfer.so beside the program, loaded on the first
// transfer or signature check: the calculator starts without those libraries. The program and the
// module are built together, so they share these C++ types; the entry point checks the interface
// number all the same.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "update/update_transfer.h"
#include "update/updater_signature.h"

namespace nubra {

inline constexpr int kTransferModuleInterface = 1;
inline constexpr std::string_view kTransferModuleFileName = "libnubra_update_transfer.so";
inline constexpr const char* kTransferModuleEntryName = "nubra_update_transfer_module";

class TransferModule {
public:
    virtual int FetchVersionText(const std::string& url, std::string& text, TransferState& state,
                                 const TransferTimeouts& timeouts) const = 0;
    virtual int DownloadFile(const std::string& target, const std::string& url,
                             std::uint64_t expectedSize, TransferState& state,
                             const TransferTimeouts& timeouts) const = 0;
    virtual SignatureCheck VerifyUpdaterSignature(const std::string& file,
                                                  const std::string& signatureFile,
                                                  std::string_view publisherKeyHex) const = 0;

protected:
    ~TransferModule() = default;
};

// The module's one exported function: its implementation for this interface number, null for
// any other.
using TransferModuleEntry = const TransferModule* (*)(int interface);

}  // namespace nubra
