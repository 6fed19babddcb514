// The update check's transfers with libcurl, inside the update module (transfer_module.h):
// fetching the version record and downloading a file, with the rules and status codes of
// update_transfer.h.
#pragma once

#include <cstdint>
#include <string>

#include "update/update_transfer.h"

namespace nubra {

int CurlFetchVersionText(const std::string& url, std::string& text, TransferState& state,
                         const TransferTimeouts& timeouts);
int CurlDownloadFile(const std::string& target, const std::string& url, std::uint64_t expectedSize,
                     TransferState& state, const TransferTimeouts& timeouts);

}  // namespace nubra
