// The UTF-8 to Windows-1252 encoding of what Brimel writes.
#include <gtest/gtest.h>

#include <ostream>

#include "core/base/error.h"
#include "core/base/windows1252.h"

namespace brimel {
namespace {

// One string to encode and the bytes it must give, one byte per character.
struct EncodeCase {
    const char* utf8;
    const char* bytes;
};

// Prints the UTF-8 text as the case label.
void PrintTo(const EncodeCase& c, std::ostream* os) {
    *os << c.utf8;
}

class EncodesOneBytePerCharacter : public ::testing::TestWithParam<EncodeCase> {};

// Each case must encode without error and report no character outside the code page. "x" is only
// the label a refusal would start with.
TEST_P(EncodesOneBytePerCharacter, Encoded) {
    EXPECT_EQ(EncodeWindows1252(GetParam().utf8, "x"), GetParam().bytes);
    EXPECT_EQ(FirstCharacterOutsideWindows1252(GetParam().utf8), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Cases, EncodesOneBytePerCharacter,
                         ::testing::Values(EncodeCase{"", ""}, EncodeCase{"Shale/Gas 1", "Shale/Gas 1"},
                                           EncodeCase{"\u00A0\u00E9\u00FF", "\xA0\xE9\xFF"}, // Latin-1 range
                                           EncodeCase{"\u20AC\u201A\u0192", "\x80\x82\x83"}, // first of the 0x80 row
                                           EncodeCase{"\u2122\u0161\u0153\u017E\u0178", "\x99\x9A\x9C\x9E\x9F"},
                                           EncodeCase{"\u2018\u2019\u201C\u201D\u2013\u2014",
                                                      "\x91\x92\x93\x94\x96\x97"}));

// firstOutside is what FirstCharacterOutsideWindows1252 must return. That is the whole character
// when the input is valid UTF-8, or the single offending byte when it is not. message is how the
// refusal names it.
struct RefusedCase {
    const char* utf8;
    const char* firstOutside;
    const char* message;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.message;
}

class RefusesWhatTheCodePageLacks : public ::testing::TestWithParam<RefusedCase> {};

// The label passed to the encoder starts the message, followed by the character as message names
// it.
TEST_P(RefusesWhatTheCodePageLacks, NamesTheCharacter) {
    EXPECT_EQ(FirstCharacterOutsideWindows1252(GetParam().utf8), std::string(GetParam().firstOutside));
    try {
        EncodeWindows1252(GetParam().utf8, "Name");
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  std::string("Name: the character ") + GetParam().message + " cannot be written in Windows-1252");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusesWhatTheCodePageLacks,
                         ::testing::Values(RefusedCase{"a\u03A9b\u0416", "\u03A9", "\"\u03A9\" (U+03A9)"},
                                           RefusedCase{"\u4E2D", "\u4E2D", "\"\u4E2D\" (U+4E2D)"},
                                           RefusedCase{"x\U0001F600", "\U0001F600", "\"\U0001F600\" (U+1F600)"},
                                           RefusedCase{"\u0081", "\u0081",
                                                       "\"\u0081\" (U+0081)"},                // a gap in the 0x80 row
                                           RefusedCase{"ab\xE9", "\xE9", "byte 0xE9"},        // Latin-1, not UTF-8
                                           RefusedCase{"\xC0\xAF", "\xC0", "byte 0xC0"},      // an overlong form
                                           RefusedCase{"a\xE0\x81\x81", "\xE0", "byte 0xE0"}, // "A" in three bytes
                                           RefusedCase{"\xE0\x9F\xBF", "\xE0", "byte 0xE0"},  // U+07FF, overlong
                                           RefusedCase{"\xE0\xA0\x80", "\xE0\xA0\x80",
                                                       "\"\xE0\xA0\x80\" (U+0800)"}, // the first three-byte form
                                           RefusedCase{"\xED\xA0\x80", "\xED", "byte 0xED"}, // a surrogate
                                           RefusedCase{"\xE2\x82", "\xE2", "byte 0xE2"}));   // cut short

// Both the accented letter and the euro sign have single bytes in the code page, so the name is
// accepted.
TEST(RequireWindows1252Name, AcceptsANameThatFits) {
    EXPECT_NO_THROW(RequireWindows1252Name("Grès \u20AC"));
}

// The refusal quotes the whole name and the character with its code point, and asks for another
// name.
TEST(RequireWindows1252Name, RefusesNamingTheCharacter) {
    try {
        RequireWindows1252Name("Sand \u2192 shale");
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "The name \"Sand \u2192 shale\" holds the character \"\u2192\" (U+2192), which the "
                               "exported files cannot hold (they are written in Windows-1252). Choose another name.");
    }
}

} // namespace
} // namespace brimel
