// The check before the downloaded updater is started: a detached Ed25519 signature (the file
// "<name>.sig" beside it on the server, 64 raw bytes) over the whole file, verified against
// the publisher's public key from the settings (64 hexadecimal digits).
#pragma once

#include <string>
#include <string_view>

namespace nubra {

enum class SignatureCheck {
    Valid,
    NoKey,        // the publisher key setting is empty or not 32 bytes in hexadecimal
    Missing,      // no signature file, or not 64 bytes
    Unreadable,   // the file could not be read
    Invalid,      // the signature does not match
    Unavailable,  // the update module that checks signatures could not be loaded
};

SignatureCheck VerifyUpdaterSignature(const std::string& file, const std::string& signatureFile,
                                      std::string_view publisherKeyHex);

}  // namespace nubra
