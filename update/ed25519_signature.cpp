/*
 * Checks a detached Ed25519 signature over a whole file with OpenSSL. The key is decoded from
 * hexadecimal first, then the signature file is read, then the data, and each step that fails
 * returns its own result before the next begins. Only when all three are there does OpenSSL
 * compare them.
 */
#include "update/ed25519_signature.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace nubra {
namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kSignatureBytes = 64;

// An empty file gives an empty vector, not nullopt; for a signature the size check then turns it
// down.
std::optional<std::vector<unsigned char>> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<std::array<unsigned char, kKeyBytes>> KeyFromHex(std::string_view hex) {
    if (hex.size() != 2 * kKeyBytes) return std::nullopt;
    std::array<unsigned char, kKeyBytes> key{};
    const auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < kKeyBytes; ++i) {
        const int high = nibble(hex[2 * i]);
        const int low = nibble(hex[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // Two digits make one byte: "a3" gives 10 * 16 + 3 = 163.
        key[i] = static_cast<unsigned char>(high * 16 + low);
    }
    return key;
}

}  // namespace

SignatureCheck VerifyEd25519Signature(const std::string& file, const std::string& signatureFile,
                                      std::string_view publisherKeyHex) {
    const auto key = KeyFromHex(publisherKeyHex);
    if (!key) return SignatureCheck::NoKey;
    const auto signature = ReadAll(signatureFile);
    if (!signature || signature->size() != kSignatureBytes) return SignatureCheck::Missing;
    const auto data = ReadAll(file);
    if (!data) return SignatureCheck::Unreadable;

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key->data(), key->size()), &EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!pkey || !context) return SignatureCheck::Invalid;
    // The digest argument stays null because Ed25519 does its own hashing; it also takes the
    // message in one call, which is why the file is read whole.
    if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return SignatureCheck::Invalid;
    const int verified =
        EVP_DigestVerify(context.get(), signature->data(), signature->size(), data->data(), data->size());
    // OpenSSL answers 1 for a match, and 0 or a negative number otherwise, so a plain test for
    // non-zero would accept errors.
    return verified == 1 ? SignatureCheck::Valid : SignatureCheck::Invalid;
}

}  // namespace nubra
