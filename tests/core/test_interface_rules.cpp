// The line width and name rules shared by Add and Interface Properties.
#include <gtest/gtest.h>

#include <ostream>

#include "core/base/error.h"
#include "core/rock/interface_rules.h"

namespace brimel {
namespace {

// A text given to ParseLineWidth and the width it must yield; a width of 0 marks a text that must
// be refused.
struct WidthCase {
    const char* text;
    int width; // 0: refused
};

// Google Test finds this by argument lookup and prints a case as its quoted text rather than as
// the struct's bytes.
void PrintTo(const WidthCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class LineWidthText : public ::testing::TestWithParam<WidthCase> {};

TEST_P(LineWidthText, IsAWholeNumberFromOneToFifty) {
    const WidthCase& c = GetParam();
    // Accepted cases return here; refused ones fall through to compare the whole message, which
    // quotes the text exactly as given.
    if (c.width > 0) {
        EXPECT_EQ(ParseLineWidth(c.text), c.width);
        return;
    }
    try {
        ParseLineWidth(c.text);
        // Reached only when ParseLineWidth returns instead of throwing.
        FAIL() << "accepted";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  std::string("Line width: \"") + c.text + "\" is not a whole number from 1 to 50");
    }
}

// Surrounding blanks and a leading plus are accepted; the refused texts cover both ends of the
// range, a sign, a fraction, empty text, a word and an eleven-digit number.
INSTANTIATE_TEST_SUITE_P(Cases, LineWidthText,
                         ::testing::Values(WidthCase{"1", 1}, WidthCase{"50", 50}, WidthCase{" 7 ", 7},
                                           WidthCase{"+3", 3}, WidthCase{"0", 0}, WidthCase{"51", 0},
                                           WidthCase{"-2", 0}, WidthCase{"2.5", 0}, WidthCase{"", 0},
                                           WidthCase{"wide", 0}, WidthCase{"99999999999", 0}));

TEST(LineWidth, ANumberOutsideTheRangeIsNamed) {
    EXPECT_NO_THROW(RequireLineWidth(1));
    EXPECT_NO_THROW(RequireLineWidth(50));
    try {
        // The message quotes the number as if it were text, so it reads the same as the one
        // ParseLineWidth gives.
        RequireLineWidth(1000);
        FAIL() << "accepted";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Line width: \"1000\" is not a whole number from 1 to 50");
    }
    EXPECT_THROW(RequireLineWidth(0), Error);
}

TEST(InterfaceName, MustFitTheExportedFiles) {
    // Both names hold non-ASCII characters, but only the second is refused, so acceptance depends
    // on which characters appear, not on leaving ASCII.
    EXPECT_NO_THROW(RequireInterfaceName("Gr\u00E8s \u20AC 1"));
    EXPECT_THROW(RequireInterfaceName("\u03A9"), Error);
}

// The list and the legend would show a blank entry.
TEST(InterfaceName, MustNotBeEmpty) {
    // Names of blanks and tabs alone fail just like the empty name; each failing text is printed
    // in quotes.
    for (const char* blank : {"", " ", "\t "}) EXPECT_THROW(RequireInterfaceName(blank), Error) << '"' << blank << '"';
    EXPECT_NO_THROW(RequireInterfaceName("A"));
    // Blanks around a visible character are allowed.
    EXPECT_NO_THROW(RequireInterfaceName(" A "));
}

// Characters are counted, not bytes: 256 euro signs are 768 bytes and fit.
struct NameLengthCase {
    // The label names the case in failure output; accepted says whether RequireInterfaceName must
    // take the text.
    const char* label;
    std::string text;
    bool accepted;
};

TEST(InterfaceName, IsAtMostTheLongestNameInCharacters) {
    const std::string euro = "\u20AC";
    // Joins n copies of piece, so the euro strings hold three bytes per character.
    auto repeat = [](const std::string& piece, std::size_t n) {
        std::string text;
        for (std::size_t i = 0; i < n; ++i) text += piece;
        return text;
    };
    // Each bound is tried with one-byte and with multi-byte characters, so a check that counted
    // bytes would refuse the accepted euro case.
    const NameLengthCase cases[] = {
        {"ascii at the bound", std::string(kLongestName, 'a'), true},
        {"ascii one past", std::string(kLongestName + 1, 'a'), false},
        {"euro signs at the bound", repeat(euro, kLongestName), true},
        {"euro signs one past", repeat(euro, kLongestName + 1), false},
    };
    for (const NameLengthCase& c : cases) {
        if (c.accepted) {
            EXPECT_NO_THROW(RequireInterfaceName(c.text)) << c.label;
            continue;
        }
        try {
            RequireInterfaceName(c.text);
            ADD_FAILURE() << c.label;
        } catch (const Error& e) {
            // Both refused cases hold kLongestName + 1 characters, so one message serves them and
            // fixes kLongestName at 256.
            EXPECT_EQ(std::string(e.what()), "Name: at most 256 characters; this one has 257") << c.label;
        }
    }
}

// A prefix leaves room for the realization numbers, up to five digits.
TEST(RunPrefix, LeavesRoomForTheNumbers) {
    // An empty prefix is allowed.
    EXPECT_NO_THROW(RequireRunPrefix(""));
    EXPECT_NO_THROW(RequireRunPrefix(std::string(kLongestRunPrefix, 'p')));
    // A prefix at its bound plus five digits still passes as a name: 251 + 5 = 256, the longest
    // name.
    EXPECT_NO_THROW(RequireInterfaceName(std::string(kLongestRunPrefix, 'p') + "50000"));
    try {
        RequireRunPrefix(std::string(kLongestRunPrefix + 1, 'p'));
        ADD_FAILURE() << "a prefix one past the bound";
    } catch (const Error& e) {
        // The message names the field "Curves name" and fixes kLongestRunPrefix at 251.
        EXPECT_STREQ(e.what(), "Curves name: at most 251 characters; this one has 252");
    }
    EXPECT_THROW(RequireRunPrefix("\u03A9"), Error);
}

} // namespace
} // namespace brimel
