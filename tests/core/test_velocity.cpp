#include <gtest/gtest.h>

#include "core/base/error.h"
#include "core/wells/velocity.h"

namespace {

using brimel::ConvertVelocity;
using brimel::UnitCode;

// Lists: From "us/ft" 0, "us/m" 1, "ft/s" 2, "km/s" 3, "m/s" 4; To "m/s" 0, "ft/s" 1.
struct ConverterCase {
    int from, to, code;
    double sample, expected;
};

void PrintTo(const ConverterCase& c, std::ostream* os) {
    *os << "from " << c.from << " to " << c.to;
}

class UnitConverterTable : public ::testing::TestWithParam<ConverterCase> {};

TEST_P(UnitConverterTable, CodeAndConversion) {
    const ConverterCase& c = GetParam();
    EXPECT_EQ(UnitCode(c.from, c.to), c.code);
    EXPECT_DOUBLE_EQ(ConvertVelocity(c.code, c.sample), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPair, UnitConverterTable,
    ::testing::Values(ConverterCase{0, 0, 0, 100, 3048}, ConverterCase{0, 1, 1, 100, 10000},
                      ConverterCase{1, 0, 2, 400, 2500}, ConverterCase{1, 1, 8, 400, 2500 * 3.28084},
                      ConverterCase{2, 0, 5, 10000, 3048}, ConverterCase{2, 1, 7, 10000, 10000},
                      ConverterCase{3, 0, 3, 2.5, 2500}, ConverterCase{3, 1, 4, 2.5, 2500 * 3.28084},
                      ConverterCase{4, 0, 7, 3048, 3048}, ConverterCase{4, 1, 6, 3048, 3048 * 3.28084}));

TEST(UnitCode, IsMinusOneOutsideTheLists) {
    EXPECT_EQ(UnitCode(-1, 0), -1);
    EXPECT_EQ(UnitCode(5, 0), -1);
    EXPECT_EQ(UnitCode(0, 2), -1);
    EXPECT_EQ(UnitCode(0, -1), -1);
}

TEST(UnitNames, FollowTheConverterLists) {
    EXPECT_EQ(brimel::FromUnitNames(), (std::vector<std::string>{"us/ft", "us/m", "ft/s", "km/s", "m/s"}));
    EXPECT_EQ(brimel::ToUnitNames(), (std::vector<std::string>{"m/s", "ft/s"}));
}

TEST(ConvertVelocity, MetresPerSecondToFeetIsJustAboveTenThousand) {
    EXPECT_GT(ConvertVelocity(6, 3048), 10000);
    EXPECT_LT(ConvertVelocity(6, 3048), 10000.01);
}

TEST(ConvertVelocity, ZeroSlownessBecomesMissing) {
    for (int code : {0, 1, 2, 8}) EXPECT_EQ(ConvertVelocity(code, 0), -999.25) << code;
    // A zero velocity is scaled like any other.
    for (int code : {3, 4, 5, 6, 7}) EXPECT_EQ(ConvertVelocity(code, 0), 0) << code;
}

TEST(ConvertVelocity, NegativeValuesUseTheSameFormulas) {
    EXPECT_DOUBLE_EQ(ConvertVelocity(0, -100), -3048);
    EXPECT_DOUBLE_EQ(ConvertVelocity(3, -1), -1000);
}

TEST(ConvertVelocity, UnknownCodeIsAnError) {
    EXPECT_THROW(ConvertVelocity(9, 1), brimel::Error);
    EXPECT_THROW(ConvertVelocity(-1, 1), brimel::Error);
}

} // namespace
