/*
 * Checks AES in ECB mode and Base64. Encrypting, decrypting and decoding return a bool and hand
 * their result over in an output string, so bad input is an ordinary result and not an exception.
 * The AES test goes through both directions before it tries bad input; the Base64 test works from
 * fixed pairs of text and bytes.
 */
#include "engine/platform/cipher.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr const char* kKey = "0123456789abcdef0123456789ABCDEF";

TEST(CipherTest, AesRoundTripsAndRefusesWrongKeysSizesAndPadding) {
    std::string cipher_text, plain;
    ASSERT_TRUE(Cipher::AesEcbEncrypt(kKey, "potion", cipher_text));
    // AES works in blocks of 16 bytes, so the six bytes of "potion" are padded to one block.
    EXPECT_EQ(cipher_text.size(), 16u);
    ASSERT_TRUE(Cipher::AesEcbDecrypt(kKey, cipher_text, plain));
    EXPECT_EQ(plain, "potion");

    ASSERT_TRUE(Cipher::AesEcbEncrypt(kKey, "", cipher_text));
    EXPECT_EQ(cipher_text.size(), 16u) << "an empty text is one padded block";

    EXPECT_FALSE(Cipher::AesEcbEncrypt("short", "x", cipher_text));
    EXPECT_FALSE(Cipher::AesEcbDecrypt(kKey, cipher_text.substr(0, 15), plain)) << "not whole blocks";
    EXPECT_FALSE(Cipher::AesEcbDecrypt(kKey, "", plain));
    // Exactly one block, so the size is accepted and only the padding found after decryption can
    // refuse it.
    std::string garbage(16, '\x7F');
    EXPECT_FALSE(Cipher::AesEcbDecrypt(kKey, garbage, plain)) << "bad padding";
}

TEST(CipherTest, Base64IsStrict) {
    EXPECT_EQ(Cipher::Base64Encode(""), "");
    EXPECT_EQ(Cipher::Base64Encode("f"), "Zg==");
    EXPECT_EQ(Cipher::Base64Encode("foobar"), "Zm9vYmFy");
    struct Case {
        const char* text;
        bool ok;
        const char* bytes;
    };
    // Whole groups of four are required, with "=" only at the end and no blanks, line breaks or
    // foreign characters. "Z===" fails because one letter carries 6 bits, less than a byte. Empty
    // text is valid and gives no bytes.
    const Case cases[] = {
        {"Zg==", true, "f"},       {"Zm8=", true, "fo"},    {"Zm9vYmFy", true, "foobar"}, {"", true, ""},
        {"Zg=", false, ""},        {"Z===", false, ""},     {"Zg=a", false, ""},          {"Zm9v YmFy", false, ""},
        {"Zm9v\nYmFy", false, ""}, {"Zm9v*mFy", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The preset text shows that a failed decode leaves the output alone and does not clear or
        // half fill it.
        std::string out = "untouched";
        EXPECT_EQ(Cipher::Base64Decode(c.text, out), c.ok);
        EXPECT_EQ(out, c.ok ? c.bytes : "untouched");
    }
}

}  // namespace
}  // namespace engine
