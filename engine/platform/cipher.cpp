/*
 * Encrypts, decrypts and converts byte strings through OpenSSL. Both AES directions share Run,
 * which works on raw bytes; Base64 is a separate step for the caller to add where text is needed.
 * The calls that can fail build their result in a local string and move it out only on success, so
 * a failure leaves the caller's string unchanged.
 */
#include "engine/platform/cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

namespace engine {

namespace {

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

bool Run(bool encrypt, std::string_view key, std::string_view in, std::string& out) {
    // OpenSSL takes the key as a bare pointer and reads 32 bytes from it, whatever its real
    // length.
    if (key.size() != Cipher::kKeyBytes) return false;
    Context ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return false;
    const auto* key_bytes = reinterpret_cast<const unsigned char*>(key.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, key_bytes, nullptr, encrypt ? 1 : 0) != 1)
        return false;
    // Leaves room for padding: 20 bytes of plain text become 32, 16 from the update and 16 from
    // the final call. Decrypting them gives 16, then 4.
    std::string result(in.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* dst = reinterpret_cast<unsigned char*>(result.data());
    int written = 0, last = 0;
    bool ok = EVP_CipherUpdate(ctx.get(), dst, &written, reinterpret_cast<const unsigned char*>(in.data()),
                               static_cast<int>(in.size())) == 1 &&
              EVP_CipherFinal_ex(ctx.get(), dst + written, &last) == 1;
    // Bad padding, for one, leaves an entry in the thread's OpenSSL error queue, where a later TLS
    // call could take it for its own.
    ERR_clear_error();
    if (!ok) return false;
    result.resize(static_cast<std::size_t>(written + last));
    out = std::move(result);
    return true;
}

bool IsBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

bool Cipher::AesEcbEncrypt(std::string_view key, std::string_view plain, std::string& out) {
    return Run(true, key, plain, out);
}

bool Cipher::AesEcbDecrypt(std::string_view key, std::string_view cipher_text, std::string& out) {
    if (cipher_text.empty() || cipher_text.size() % 16 != 0) return false;
    return Run(false, key, cipher_text, out);
}

std::string Cipher::Base64Encode(std::string_view bytes) {
    // Four characters for each started group of three bytes: 5 bytes give 4 * (7 / 3) = 8.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

bool Cipher::Base64Decode(std::string_view text, std::string& out) {
    // EVP_DecodeBlock skips blanks and ignores what padding says, so the form is checked here.
    if (text.size() % 4 != 0) return false;
    std::size_t pad = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '=') {
            if (i + 2 < text.size()) return false;  // padding only in the last two places
            ++pad;
        } else if (pad > 0 || !IsBase64Char(c)) {
            return false;
        }
    }
    std::string result(3 * (text.size() / 4), '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(result.data()),
                            reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    ERR_clear_error();
    if (n < 0) return false;
    // The decoder counts each padding character as a zero byte: "QQ==" gives n = 3, and taking off
    // pad = 2 leaves one byte.
    result.resize(static_cast<std::size_t>(n) - pad);
    out = std::move(result);
    return true;
}

}  // namespace engine
