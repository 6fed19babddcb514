/*
 * Hands the signature check to the update module and answers Unavailable without one, so callers
 * can tell an unchecked file from a rejected one.
 */
#include "update/updater_signature.h"

#include "update/transfer_module_loader.h"

namespace nubra {

SignatureCheck VerifyUpdaterSignature(const std::string& file, const std::string& signatureFile,
                                      std::string_view publisherKeyHex) {
    const TransferModule* module = ProgramTransferModule().module;
    if (!module) return SignatureCheck::Unavailable;
    return module->VerifyUpdaterSignature(file, signatureFile, publisherKeyHex);
}

}  // namespace nubra
