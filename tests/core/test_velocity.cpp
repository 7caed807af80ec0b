/*
 * Tests the velocity unit converter. UnitCode maps a pair of indices into the From and To unit
 * lists to a VelocityUnitCode, giving None when the units already match and nullopt for an index
 * outside a list. ConvertVelocity then applies that code to one sample: slowness units are
 * inverted, a zero slowness becomes the -999.25 missing marker, and velocity units are scaled by a
 * factor, sign and zero included. VelocityUnitCodeOf reads the numbers 0 to 8 that project files
 * store back into codes.
 */
#include <gtest/gtest.h>

#include "core/base/error.h"
#include "core/wells/velocity.h"

namespace {

using brimel::ConvertVelocity;
using brimel::UnitCode;
using Code = brimel::VelocityUnitCode;

// Lists: From "us/ft" 0, "us/m" 1, "ft/s" 2, "km/s" 3, "m/s" 4; To "m/s" 0, "ft/s" 1.
struct ConverterCase {
    // Indices into the From and To lists named above.
    int from, to;
    Code code;
    // sample is in the From unit and expected is in the To unit.
    double sample, expected;
};

// Gives each case a readable name in failure messages in place of its raw bytes.
void PrintTo(const ConverterCase& c, std::ostream* os) {
    *os << "from " << c.from << " to " << c.to;
}

class UnitConverterTable : public ::testing::TestWithParam<ConverterCase> {};

TEST_P(UnitConverterTable, CodeAndConversion) {
    const ConverterCase& c = GetParam();
    EXPECT_EQ(UnitCode(c.from, c.to), c.code);
    EXPECT_DOUBLE_EQ(ConvertVelocity(c.code, c.sample), c.expected);
}

// Worked rows: 100 us/ft is 1e6 / 100 = 10000 ft/s, times 0.3048 = 3048 m/s; 400 us/m is 1e6 / 400
// = 2500 m/s; 3.28084 is the feet-per-metre factor.
INSTANTIATE_TEST_SUITE_P(EveryPair, UnitConverterTable,
                         ::testing::Values(ConverterCase{0, 0, Code::UsPerFtToMps, 100, 3048},
                                           ConverterCase{0, 1, Code::UsPerFtToFtps, 100, 10000},
                                           ConverterCase{1, 0, Code::UsPerMToMps, 400, 2500},
                                           ConverterCase{1, 1, Code::UsPerMToFtps, 400, 2500 * 3.28084},
                                           ConverterCase{2, 0, Code::FtpsToMps, 10000, 3048},
                                           ConverterCase{2, 1, Code::None, 10000, 10000},
                                           ConverterCase{3, 0, Code::KmpsToMps, 2.5, 2500},
                                           ConverterCase{3, 1, Code::KmpsToFtps, 2.5, 2500 * 3.28084},
                                           ConverterCase{4, 0, Code::None, 3048, 3048},
                                           ConverterCase{4, 1, Code::MpsToFtps, 3048, 3048 * 3.28084}));

// Valid From indices are 0 to 4 and valid To indices are 0 to 1; anything else gives no code.
TEST(UnitCode, IsNothingOutsideTheLists) {
    EXPECT_EQ(UnitCode(-1, 0), std::nullopt);
    EXPECT_EQ(UnitCode(5, 0), std::nullopt);
    EXPECT_EQ(UnitCode(0, 2), std::nullopt);
    EXPECT_EQ(UnitCode(0, -1), std::nullopt);
}

// Project files store the codes as numbers: each keeps its number, and a
// number outside 0 to 8 is no code.
TEST(VelocityUnitCodeOf, ReadsEveryStoredNumberBackAndRefusesOthers) {
    for (int number = 0; number <= 8; ++number) {
        const auto code = brimel::VelocityUnitCodeOf(number);
        ASSERT_TRUE(code) << number;
        EXPECT_EQ(static_cast<int>(*code), number);
    }
    // Number 7 is None, so a stored "no conversion" round-trips like the other codes.
    EXPECT_EQ(brimel::VelocityUnitCodeOf(7), Code::None);
    for (int number : {-1, 9, 99}) EXPECT_EQ(brimel::VelocityUnitCodeOf(number), std::nullopt) << number;
}

TEST(UnitNames, FollowTheConverterLists) {
    EXPECT_EQ(brimel::FromUnitNames(), (std::vector<std::string>{"us/ft", "us/m", "ft/s", "km/s", "m/s"}));
    EXPECT_EQ(brimel::ToUnitNames(), (std::vector<std::string>{"m/s", "ft/s"}));
}

// 3048 × 3.28084 = 10000.00032, just above 10000 because the factor is rounded.
TEST(ConvertVelocity, MetresPerSecondToFeetIsJustAboveTenThousand) {
    EXPECT_GT(ConvertVelocity(Code::MpsToFtps, 3048), 10000);
    EXPECT_LT(ConvertVelocity(Code::MpsToFtps, 3048), 10000.01);
}

// The four slowness codes turn a zero into the missing marker.
TEST(ConvertVelocity, ZeroSlownessBecomesMissing) {
    for (Code code : {Code::UsPerFtToMps, Code::UsPerFtToFtps, Code::UsPerMToMps, Code::UsPerMToFtps})
        EXPECT_EQ(ConvertVelocity(code, 0), -999.25) << static_cast<int>(code);
    // A zero velocity is scaled like any other.
    for (Code code : {Code::KmpsToMps, Code::KmpsToFtps, Code::FtpsToMps, Code::MpsToFtps, Code::None})
        EXPECT_EQ(ConvertVelocity(code, 0), 0) << static_cast<int>(code);
}

// The minus sign passes through the inversion and the scaling unchanged.
TEST(ConvertVelocity, NegativeValuesUseTheSameFormulas) {
    EXPECT_DOUBLE_EQ(ConvertVelocity(Code::UsPerFtToMps, -100), -3048);
    EXPECT_DOUBLE_EQ(ConvertVelocity(Code::KmpsToMps, -1), -1000);
}

TEST(ConvertVelocity, UnknownCodeIsAnError) {
    // A number cast in from outside the list, as a careless reader could.
    EXPECT_THROW(ConvertVelocity(static_cast<Code>(9), 1), brimel::Error);
    // Both ends are checked: 9 is one past the highest stored number, and -1 is below zero.
    EXPECT_THROW(ConvertVelocity(static_cast<Code>(-1), 1), brimel::Error);
}

} // namespace
