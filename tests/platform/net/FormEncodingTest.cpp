/*
 * Checks form encoding on single values, where each byte is kept, turned into a plus or
 * percent-escaped, and on whole field lists.
 */
#include <gtest/gtest.h>

#include "net/FormEncoding.h"

using engine::net::EncodeForm;
using engine::net::FormEncode;

TEST(FormEncoding, EncodesLikeABrowserForm) {
    // A space becomes "+", so a literal plus must become %2B; "ü" is two UTF-8 bytes, each
    // escaped.
    const std::pair<const char*, const char*> cases[] = {
        {"abcXYZ019", "abcXYZ019"}, {"*-._", "*-._"},          {"a b", "a+b"},     {"a+b", "a%2Bb"},
        {"~!'()", "%7E%21%27%28%29"}, {"=&%", "%3D%26%25"},     {"ü", "%C3%BC"},    {"", ""},
        {"line\nbreak", "line%0Abreak"},
    };
    for (auto [in, out] : cases) EXPECT_EQ(FormEncode(in), out) << in;
}

TEST(FormEncoding, KeepsFieldOrderAndRepeatedNames) {
    EXPECT_EQ(EncodeForm({{"b", "2"}, {"a", "1"}, {"b", "3"}}), "b=2&a=1&b=3");
    EXPECT_EQ(EncodeForm({}), "");
    EXPECT_EQ(EncodeForm({{"empty", ""}}), "empty=");
}
