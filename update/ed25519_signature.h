// The updater's signature check with OpenSSL, inside the update module (transfer_module.h),
// with the rules of updater_signature.h.
#pragma once

#include <string>
#include <string_view>

#include "update/updater_signature.h"

namespace nubra {

SignatureCheck VerifyEd25519Signature(const std::string& file, const std::string& signatureFile,
                                      std::string_view publisherKeyHex);

}  // namespace nubra
