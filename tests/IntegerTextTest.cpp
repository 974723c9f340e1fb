/*
 * Pins down which texts StrToInt reads as 32-bit integers, what IntToStr writes, and when
 * ErrorDisplayText adds a full stop. Accepted and rejected texts stand in two tables, and a round
 * trip ties the two conversions together. A rejection must arrive as an EConvertError whose
 * message matches ConvertErrorMessage for the same text.
 */
#include "IntegerText.h"
#include "Texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

struct ValidCase {
    std::string text;
    std::int32_t value;
};

TEST(StrToInt, AcceptsDecimalAndHexadecimalTexts)
{
    // Hexadecimal digits fill the 32 bits as a pattern, so $FFFFFFFF is -1 and $80000000 the
    // minimum, whereas decimal 2147483648 is rejected. Leading zeros don't count towards the size,
    // and leading blanks are skipped.
    const ValidCase cases[] = {
        {"0", 0},
        {"10", 10},
        {" 10", 10},
        {"  14", 14},
        {"+15", 15},
        {"-13", -13},
        {"007", 7},
        {"-0", 0},
        {"+0", 0},
        {"00000000000000000000042", 42},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"$A", 10},
        {"0x0E", 14},
        {"x0f", 15},
        {"0X0D", 13},
        {"X7fffffff", 2147483647},
        {"$FFFFFFFF", -1},
        {"$0FFFFFFFF", -1},
        {"$80000000", std::numeric_limits<std::int32_t>::min()},
        {"$000000000000001", 1},
        {"   $ff", 255},
    };
    for (const ValidCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToInt(c.text), c.value);
    }
}

TEST(StrToInt, RejectsEverythingElseQuotingTheText)
{
    // Blanks are allowed only in front, and a sign only before decimal digits. The last two texts
    // are given with a length because a plain literal would end at its zero byte.
    const std::string cases[] = {
        "",         " ",        "+",          "-",         "$",         "0x",        "x",
        "10 ",      "1\t",      "\t1",        "1,5",       "1.0",       "1a",        "a",
        "-$A",      "+$A",      "-0x5",       "+ 5",       "- 5",       "--5",       "+-5",
        "1 000",    "1_000",    "2147483648", "-2147483649", "99999999999999999999", "$100000000",
        "$1FFFFFFFF", "0x0x1",  "$G",         "$ A",       "0b101",     "1e3",       "\xC4\xB0",
        std::string("1\0", 2), std::string("\0", 1),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        try {
            StrToInt(text);
            // Reached only when nothing was thrown; it records the failure and lets the loop go on
            // to the next text.
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), ConvertErrorMessage(text));
        }
    }
}

TEST(IntToStr, WritesPlainDecimal)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-1), "-1");
    EXPECT_EQ(IntToStr(2147483647), "2147483647");
    EXPECT_EQ(IntToStr(-2147483648LL), "-2147483648");
    // Above the 32-bit range: IntToStr writes the wider value instead of wrapping to -1.
    EXPECT_EQ(IntToStr(4294967295LL), "4294967295");
    // This minimum has no positive counterpart in 64 bits, so negating it first would overflow.
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(IntToStr, RoundTripsThroughStrToIntAcrossThe32BitRange)
{
    // The counter is 64 bits wide so that the last step can pass the 32-bit maximum without
    // overflow. The step of 65521 keeps the loop to some 65,000 values.
    for (std::int64_t value = std::numeric_limits<std::int32_t>::min(); value <= std::numeric_limits<std::int32_t>::max();
         value += 65521) {
        ASSERT_EQ(StrToInt(IntToStr(value)), value);
    }
    // The steps end 224 short of the maximum, so it is checked on its own.
    EXPECT_EQ(StrToInt(IntToStr(std::numeric_limits<std::int32_t>::max())), std::numeric_limits<std::int32_t>::max());
}

TEST(ErrorDisplayText, AppendsAFullStopAfterLettersAndDigitsOnly)
{
    EXPECT_EQ(ErrorDisplayText(ConvertErrorMessage("1x")), ConvertErrorMessage("1x") + ".");
    EXPECT_EQ(ErrorDisplayText("done."), "done.");
    EXPECT_EQ(ErrorDisplayText("oops!"), "oops!");
    EXPECT_EQ(ErrorDisplayText("(a)"), "(a)");
    EXPECT_EQ(ErrorDisplayText("trailing "), "trailing ");
    EXPECT_EQ(ErrorDisplayText("7"), "7.");
    // The slash takes a full stop too, unlike the other punctuation here.
    EXPECT_EQ(ErrorDisplayText("/"), "/.");
    EXPECT_EQ(ErrorDisplayText(""), "");
}

} // namespace
