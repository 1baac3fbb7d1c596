/*
 * Checks the MD5 and hex helpers on fixed inputs, including bytes that text handling tends to
 * lose: zeros, values above 0x7f and leading zero digits.
 */
#include <gtest/gtest.h>

#include "crypto/Hex.h"
#include "crypto/Md5.h"

using namespace engine::crypto;

TEST(Md5, MatchesTheRfc1321Suite) {
    const std::pair<const char*, const char*> suite[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (auto [text, digest] : suite) EXPECT_EQ(Md5Hex(text), digest) << '"' << text << '"';
}

TEST(Md5, DigestsUtf8BytesAndKeepsLeadingZeros) {
    // The letter o can follow \xA3 directly because it is no hex digit; a to f would be taken into
    // the escape.
    EXPECT_EQ(Md5Hex("A\xC3\xA7\xC3\xA3o"), "369b1710073ecd32e2648f40437337b2");  // "Ação"
    EXPECT_EQ(Md5Hex("168"), "006f52e9102a8d3be2fe5614f42ba989");
    // The length is given because a plain literal would end at the zero byte.
    EXPECT_EQ(Md5Hex(std::string("a\0b", 3)).size(), 32u);
}

TEST(Hex, RoundTripsAndRejectsBadDigits) {
    std::string bytes("\x00\x7f\x80\xff", 4);
    EXPECT_EQ(ToHex(bytes), "007f80ff");
    EXPECT_EQ(FromHex("007F80ff"), bytes);
    // Three digits do not make whole bytes.
    EXPECT_FALSE(FromHex("abc"));
    EXPECT_FALSE(FromHex("zz"));
    std::string a = RandomHex(16), b = RandomHex(16);
    // The argument counts bytes, and each gives two digits.
    EXPECT_EQ(a.size(), 32u);
    EXPECT_NE(a, b);
}
