// A publisher key made afresh for a test: signs like the real publisher would, and gives its
// public half as the settings hold it (64 hexadecimal digits).
#pragma once

#include <openssl/evp.h>

#include <string>

namespace nubra::test {

class TestSigner {
public:
    TestSigner() {
        EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        EVP_PKEY_keygen_init(context);
        EVP_PKEY_keygen(context, &m_key);
        EVP_PKEY_CTX_free(context);
    }
    ~TestSigner() { EVP_PKEY_free(m_key); }
    TestSigner(const TestSigner&) = delete;
    TestSigner& operator=(const TestSigner&) = delete;

    std::string PublicHex() const {
        unsigned char raw[32];
        std::size_t size = sizeof raw;
        EVP_PKEY_get_raw_public_key(m_key, raw, &size);
        std::string hex;
        for (unsigned char byte : raw) {
            hex += "0123456789abcdef"[byte >> 4];
            hex += "0123456789abcdef"[byte & 15];
        }
        return hex;
    }
    std::string Sign(const std::string& data) const {
        EVP_MD_CTX* context = EVP_MD_CTX_new();
        EVP_DigestSignInit(context, nullptr, nullptr, nullptr, m_key);
        unsigned char signature[64];
        std::size_t size = sizeof signature;
        EVP_DigestSign(context, signature, &size, reinterpret_cast<const unsigned char*>(data.data()), data.size());
        EVP_MD_CTX_free(context);
        return std::string(reinterpret_cast<char*>(signature), size);
    }

private:
    EVP_PKEY* m_key = nullptr;
};

}  // namespace nubra::test
