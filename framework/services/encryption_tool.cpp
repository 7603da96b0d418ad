/*
 * Converts strings, 32-bit integers and floats to encrypted Base64 text and back. The key is
 * checked once at construction, and the string calls test the stored result before they touch the
 * cipher. Numbers are first packed into four bytes and Base64 text, then take the same string
 * path; decryption runs these steps backwards. A failure is logged where it is found and passes up
 * as an empty optional.
 */
#include "framework/services/encryption_tool.h"

#include <algorithm>
#include <bit>

#include "engine/core/debug.h"
#include "engine/platform/cipher.h"
#include "framework/settings/framework_config.h"

namespace QLM {

namespace {

constexpr const char* kPrefix = "EncryptionTool: ";

bool IsAscii32(const std::string& key) {
    // Counts bytes, not characters. The cast matters where char is signed: byte 0xC3 would
    // otherwise compare as a negative number and pass as ASCII.
    return key.size() == engine::Cipher::kKeyBytes &&
           std::all_of(key.begin(), key.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::optional<std::string> Fail(const char* why) {
    engine::Debug::LogError(std::string(kPrefix) + why);
    return std::nullopt;
}

std::string LittleEndian(std::uint32_t bits) {
    std::string bytes(4, '\0');
    // Shifting makes the result independent of the machine's byte order: 0x12345678 gives 78 56 34
    // 12.
    for (int i = 0; i < 4; ++i) bytes[static_cast<size_t>(i)] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return bytes;
}

std::uint32_t FromLittleEndian(const std::string& bytes) {
    std::uint32_t bits = 0;
    // Reads indexes 0 to 3, so the caller must have checked the length. Going through unsigned
    // char keeps a byte such as 0xFF from sign-extending over the higher bits.
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[static_cast<size_t>(i)])) << (8 * i);
    return bits;
}

}  // namespace

EncryptionTool::EncryptionTool() : EncryptionTool(FrameworkConfig::Get().cipher_key) {}

// The check reads the member, not the parameter, which has been moved from by then; this relies on
// provider_key_ being declared before valid_key_.
EncryptionTool::EncryptionTool(std::string key) : provider_key_(std::move(key)), valid_key_(IsAscii32(provider_key_)) {
    if (!valid_key_)
        engine::Debug::LogError(std::string(kPrefix) + "the key is not 32 ASCII characters; every call fails");
}

std::optional<std::string> EncryptionTool::EncryptString(const std::string& sourceString) const {
    if (!valid_key_) return Fail("no usable key");
    std::string cipher_text;
    if (!engine::Cipher::AesEcbEncrypt(provider_key_, sourceString, cipher_text)) return Fail("encryption failed");
    return engine::Cipher::Base64Encode(cipher_text);
}

std::optional<std::string> EncryptionTool::DecryptString(const std::string& sourceString) const {
    if (!valid_key_) return Fail("no usable key");
    std::string cipher_text, plain;
    if (!engine::Cipher::Base64Decode(sourceString, cipher_text)) return Fail("the text is not Base64");
    if (!engine::Cipher::AesEcbDecrypt(provider_key_, cipher_text, plain))
        return Fail("the text does not decrypt with this key");
    return plain;
}

std::optional<std::string> EncryptionTool::EncryptInt(std::int32_t value) const {
    // For 1 the bytes 01 00 00 00 become "AQAAAA==", and that text is what gets encrypted.
    return EncryptString(engine::Cipher::Base64Encode(LittleEndian(static_cast<std::uint32_t>(value))));
}

std::optional<std::string> EncryptionTool::EncryptFloat(float value) const {
    return EncryptString(engine::Cipher::Base64Encode(LittleEndian(std::bit_cast<std::uint32_t>(value))));
}

std::optional<std::string> EncryptionTool::DecryptBytes(const std::string& text) const {
    std::optional<std::string> base64 = DecryptString(text);
    // DecryptString has already logged the reason, so nothing is logged twice.
    if (!base64) return std::nullopt;
    std::string bytes;
    if (!engine::Cipher::Base64Decode(*base64, bytes)) return Fail("the decrypted number is not Base64");
    if (bytes.size() != 4) return Fail("the decrypted number is not 4 bytes");
    return bytes;
}

std::optional<std::int32_t> EncryptionTool::DecryptInt(const std::string& text) const {
    std::optional<std::string> bytes = DecryptBytes(text);
    if (!bytes) return std::nullopt;
    return static_cast<std::int32_t>(FromLittleEndian(*bytes));
}

std::optional<float> EncryptionTool::DecryptFloat(const std::string& text) const {
    std::optional<std::string> bytes = DecryptBytes(text);
    if (!bytes) return std::nullopt;
    return std::bit_cast<float>(FromLittleEndian(*bytes));
}

void EncryptionTool::Dispose() {
    std::fill(provider_key_.begin(), provider_key_.end(), '\0');
    provider_key_.clear();
    // Needed besides clearing the key, because calls test this flag and do not examine the key
    // again.
    valid_key_ = false;
}

}  // namespace QLM
