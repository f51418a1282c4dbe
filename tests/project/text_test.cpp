/*
 * Checks the conversion between UTF-8 and code page 1250 in both directions, and the report of
 * what a text loses when it must fit a field of limited size.
 */
#include <gtest/gtest.h>

#include "project/text.h"

namespace vm {
namespace {

TEST(Cp1250, PolishLettersBothWays) {
    const std::string cp("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF \xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF", 19);
    const std::string utf8 = "ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ";
    EXPECT_EQ(Cp1250ToUtf8(cp), utf8);
    EXPECT_EQ(Utf8ToCp1250(utf8), cp);
}

TEST(Cp1250, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 1; b < 256; ++b) all += char(b);
    EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(all)), all);
}

TEST(Cp1250, UnmappableAndBrokenInputBecomesQuestionMarks) {
    // The literal is split before the b because a hex escape would otherwise swallow it as another
    // digit.
    EXPECT_EQ(Utf8ToCp1250("a\xE2\x82\xAC" "b"), "a\x80" "b") << "euro sign";
    EXPECT_EQ(Utf8ToCp1250("\xE6\x97\xA5"), "?") << "a CJK character";
    EXPECT_EQ(Utf8ToCp1250("x\xC3"), "x?") << "cut-off sequence";
}

TEST(Cp1250, FitLossNamesUnmappedCharactersAndTheCutEnd) {
    struct Case {
        std::string text;
        std::size_t capacity;
        std::string unmapped, cut;
    } cases[] = {
        {"/home/ola/poziom łódź.phd", 100, "", ""},
        {std::string(100, 'a'), 100, "", ""},
        {std::string(98, 'a') + "żółw", 100, "", "łw"},  // counted in code-page bytes, not UTF-8 bytes
        {"/levels/\xE6\x97\xA5\xE6\x9C\xAC/a?.phd", 100, "\xE6\x97\xA5\xE6\x9C\xAC", ""},
        {"\xD0\x96" + std::string(100, 'b') + "cd", 100, "\xD0\x96", "bcd"},
    };
    // In the third case ż and ó fill bytes 99 and 100, which leaves łw over. In the last case the
    // unmapped letter still takes one byte, so 99 of the b's fit and "bcd" is cut.
    for (const Case& c : cases) {
        const Cp1250Loss loss = Cp1250FitLoss(c.text, c.capacity);
        EXPECT_EQ(loss.unmapped, c.unmapped) << c.text;
        EXPECT_EQ(loss.cut, c.cut) << c.text;
        EXPECT_EQ(loss.none(), c.unmapped.empty() && c.cut.empty()) << c.text;
    }
}

}  // namespace
}  // namespace vm
