#pragma once
// AES-256 in ECB mode with PKCS#7 padding, and standard Base64, over OpenSSL's EVP. ECB hides
// nothing of a text's structure: this is kept only for reading and writing a stored format that
// uses it, never for protecting anything. Every call reports failure instead of throwing.
#include <string>
#include <string_view>

namespace engine {

class Cipher {
public:
    static constexpr std::size_t kKeyBytes = 32;

    // False for a key that is not 32 bytes.
    static bool AesEcbEncrypt(std::string_view key, std::string_view plain, std::string& out);
    // False for a wrong key size, a cipher text that is not whole blocks, or bad padding (which
    // is also what a wrong key usually gives).
    static bool AesEcbDecrypt(std::string_view key, std::string_view cipher_text, std::string& out);

    // With padding, no line breaks.
    static std::string Base64Encode(std::string_view bytes);
    // False for anything but whole, correctly padded Base64 (no spaces or line breaks).
    static bool Base64Decode(std::string_view text, std::string& out);
};

}  // namespace engine
