#pragma once
// Turns strings and numbers into Base64 text of AES-256 (ECB, PKCS#7) cipher text and back, with
// the key "cipher_key" of "FrameworkConfig". This is obfuscation for an existing text format, not
// protection: ECB shows equal blocks as equal, and the key ships with the application. Nothing in
// the game stores data with it.
//
// A key that is not 32 ASCII characters fails every call; so does damaged Base64, a wrong key,
// bad padding, a number that is not 4 bytes, or a call after Dispose. Each failure is logged and
// gives none.
#include <cstdint>
#include <optional>
#include <string>

namespace QLM {

class EncryptionTool {
public:
    // With the configured key.
    EncryptionTool();
    explicit EncryptionTool(std::string key);

    std::optional<std::string> EncryptString(const std::string& sourceString) const;
    std::optional<std::string> DecryptString(const std::string& sourceString) const;
    // The 4 bytes of the value, little-endian, as Base64, then encrypted.
    std::optional<std::string> EncryptInt(std::int32_t value) const;
    std::optional<std::string> EncryptFloat(float value) const;
    std::optional<std::int32_t> DecryptInt(const std::string& text) const;
    std::optional<float> DecryptFloat(const std::string& text) const;
    // Forgets the key; later calls fail.
    void Dispose();

private:
    std::optional<std::string> DecryptBytes(const std::string& text) const;

    std::string provider_key_;
    bool valid_key_ = false;
};

}  // namespace QLM
