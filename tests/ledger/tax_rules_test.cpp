// The tax rules by date: the credit share for purchases from sellers without
// a registration number, the years the special methods are open, the split
// of a rate into its national and local parts, the business classes.
#include <gtest/gtest.h>

#include "ledger/tax_rules.h"

namespace tarvelo {
namespace {

// The year and month of the purchase, and the percent of its tax that may be credited.
struct ShareCase {
  const char* name;
  YearMonth month;
  int percent;
};
void PrintTo(const ShareCase& c, std::ostream* os) { *os << c.name; }

class UnregisteredCreditShareTest : public ::testing::TestWithParam<ShareCase> {};

TEST_P(UnregisteredCreditShareTest, ByTheMonthOfThePurchase) {
  EXPECT_EQ(UnregisteredCreditShare(GetParam().month), GetParam().percent);
}

// The share steps down at October boundaries: 100 before October 2023, 80 through September 2026,
// 70 through September 2028, 50 from October 2028, 30 by October 2030 through September 2031, and
// 0 from October 2031 on.
INSTANTIATE_TEST_SUITE_P(
    Months, UnregisteredCreditShareTest,
    ::testing::Values(ShareCase{"BeforeTheInvoiceSystem", {2023, 9}, 100}, ShareCase{"FirstMonth", {2023, 10}, 80},
                      ShareCase{"September2026", {2026, 9}, 80}, ShareCase{"October2026", {2026, 10}, 70},
                      ShareCase{"September2028", {2028, 9}, 70}, ShareCase{"October2028", {2028, 10}, 50},
                      ShareCase{"October2030", {2030, 10}, 30}, ShareCase{"September2031", {2031, 9}, 30},
                      ShareCase{"October2031", {2031, 10}, 0}, ShareCase{"LongAfter", {2040, 1}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Whether the twenty-percent and thirty-percent methods are open in that year.
struct YearCase {
  int year;
  bool twenty;
  bool thirty;
};

class SpecialMethodYearsTest : public ::testing::TestWithParam<YearCase> {};

// General and simplified are open in every year tested. Twenty percent is open 2023–2026 and
// thirty percent 2027–2028 in these cases.
TEST_P(SpecialMethodYearsTest, OpenOnlyInTheirYears) {
  const YearCase& c = GetParam();
  EXPECT_TRUE(MethodOpenIn(ReturnMethod::General, c.year));
  EXPECT_TRUE(MethodOpenIn(ReturnMethod::Simplified, c.year));
  EXPECT_EQ(MethodOpenIn(ReturnMethod::TwentyPercent, c.year), c.twenty);
  EXPECT_EQ(MethodOpenIn(ReturnMethod::ThirtyPercent, c.year), c.thirty);
}

INSTANTIATE_TEST_SUITE_P(Years, SpecialMethodYearsTest,
                         ::testing::Values(YearCase{2022, false, false}, YearCase{2023, true, false},
                                           YearCase{2026, true, false}, YearCase{2027, false, true},
                                           YearCase{2028, false, true}, YearCase{2029, false, false}),
                         [](const auto& info) { return "Year" + std::to_string(info.param.year); });

// In January 2026 a rate splits 78/100 national and 22/78 of that local, so 10 gives 7.8 and 2.2.
// There is no split for September 2019. The special methods credit 80 and 70 percent, and General
// has no ratio. Six business classes are numbered from 1, and number 7 is absent.
TEST(TaxRulesTest, SplitAndCreditsAndClasses) {
  const std::optional<TaxSplit> split = TaxSplitIn({2026, 1});
  ASSERT_TRUE(split);
  EXPECT_EQ(split->nationalOfRate, (Ratio{78, 100}));
  EXPECT_EQ(split->localOfNational, (Ratio{22, 78}));
  EXPECT_FALSE(TaxSplitIn({2019, 9}));
  EXPECT_EQ(SpecialMethodCredit(ReturnMethod::TwentyPercent), (Ratio{80, 100}));
  EXPECT_EQ(SpecialMethodCredit(ReturnMethod::ThirtyPercent), (Ratio{70, 100}));
  EXPECT_FALSE(SpecialMethodCredit(ReturnMethod::General));
  ASSERT_EQ(BusinessClasses().size(), 6u);
  EXPECT_EQ(BusinessClassOf(2)->deemedPercent, 80);
  EXPECT_EQ(BusinessClassOf(6)->name, "不動産業");
  EXPECT_FALSE(BusinessClassOf(7));
}

}  // namespace
}  // namespace tarvelo
