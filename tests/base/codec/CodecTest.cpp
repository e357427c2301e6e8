/*
 * Pins the hash, DES-CBC, hex and Base64 routines to fixed vectors. Keys and initialization
 * vectors are written as hex digits and decoded by one helper, while the codecs report bad input
 * through an empty result. Cipher text and Base64 text are fed back into their decoders, so exact
 * bytes and round trips are both checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Des.h"
#include "base/Hash.h"
#include "base/Hex.h"
#include "engine/scene/Type.h"

namespace {

std::vector<uint8_t> hex(std::string_view text) {
    // value() throws when the digits do not decode, so a malformed vector stops the test here.
    return base::fromHex(text).value();
}

TEST(Hash, Crc32AndMd5KnownValues) {
    EXPECT_EQ(base::crc32("123456789"), 0xcbf43926u);
    EXPECT_EQ(base::crc32Hex("123456789"), "cbf43926");
    EXPECT_EQ(base::crc32Hex(""), "00000000");
    EXPECT_EQ(base::crc32Hex("a"), "e8b7be43");  // leading byte above 0x7f, keeps 8 digits
    EXPECT_EQ(base::md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(base::md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(base::md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(base::toHex(base::sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST(Des, CbcKnownVectorAndPadding) {
    const auto key = hex("0123456789abcdef"), iv = hex("1234567890abcdef");
    auto cipher = base::desCbcEncrypt(base::asBytes("Now is the time for all "), key, iv);
    ASSERT_TRUE(cipher);
    // Three full blocks of the published example, then one block of padding.
    ASSERT_EQ(cipher->size(), 32u);
    EXPECT_EQ(base::toHex({cipher->data(), 24}), "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
    auto plain = base::desCbcDecrypt(*cipher, key, iv);
    ASSERT_TRUE(plain);
    EXPECT_EQ(base::asText(*plain), "Now is the time for all ");

    // Empty input still gains a whole block of padding: 0 bytes become 8, and decrypting them
    // gives 0 again.
    auto empty = base::desCbcEncrypt({}, key, iv);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->size(), 8u);
    EXPECT_EQ(base::desCbcDecrypt(*empty, key, iv)->size(), 0u);
}

TEST(Des, FailuresAreReported) {
    const auto key = hex("0123456789abcdef"), iv = hex("1234567890abcdef");
    // Five bytes of text leave three for padding, so this cipher is a single block and changing
    // its last byte scrambles the whole block on decryption.
    auto cipher = *base::desCbcEncrypt(base::asBytes("coins"), key, iv);
    EXPECT_FALSE(base::desCbcDecrypt({}, key, iv));
    EXPECT_FALSE(base::desCbcDecrypt(std::span(cipher).first(7), key, iv));
    // Fourteen digits make a 7-byte key where DES takes 8.
    EXPECT_FALSE(base::desCbcDecrypt(cipher, hex("0123456789abcd"), iv));
    EXPECT_FALSE(base::desCbcEncrypt(cipher, key, hex("12")));
    auto tampered = cipher;
    tampered.back() ^= 0x5a;  // padding no longer well formed
    EXPECT_FALSE(base::desCbcDecrypt(tampered, key, iv));
    EXPECT_FALSE(base::desCbcDecrypt(cipher, hex("fedcba9876543210"), iv));
}

TEST(Codec, HexAndBase64) {
    EXPECT_EQ(base::toHex(hex("00ff7f"), true), "00FF7F");
    EXPECT_EQ(base::fromHex("aBcD"), (std::vector<uint8_t>{0xab, 0xcd}));
    for (const char* bad : {"abc", "zz", "0g"}) EXPECT_FALSE(base::fromHex(bad)) << bad;

    const std::pair<const char*, const char*> rfc[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
                                                       {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, coded] : rfc) {
        EXPECT_EQ(base::toBase64(base::asBytes(plain)), coded);
        auto back = base::fromBase64(coded);
        ASSERT_TRUE(back) << coded;
        EXPECT_EQ(base::asText(*back), plain);
    }
    EXPECT_EQ(base::asText(*base::fromBase64("Zm8")), "fo");
    // In order: a lone digit carries too few bits for a byte, a character outside the alphabet,
    // half the padding, leftover bits that are not zero (h is 33, g is 32), padding after a full
    // group, and data after padding.
    for (const char* bad : {"Z", "Zm9v!", "Zg=", "Zh==", "Zm9v===", "Zg==Zg=="})
        EXPECT_FALSE(base::fromBase64(bad)) << bad;
}

}  // namespace
