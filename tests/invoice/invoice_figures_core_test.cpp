// The billing period of a credit customer and the totals an invoice shows.
#include "invoice/invoice_figures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tarvelo {
namespace {

// Tax factor passed to BillingFigures in the period cases and the overflow test; the tax cases
// pass their own factor.
const Currency kFactor = Currency::fromDouble(1.05);

// One attribute text with the closing day ClosingDayOf must read from it: 0 when the text has no
// whole day from 1 to 31, kMonthEndClosing for the month-end attribute.
struct ClosingCase {
  const char* name;
  const char* attr;
  int closingDay;
};
// Makes gtest print only the case name instead of the raw struct bytes.
void PrintTo(const ClosingCase& c, std::ostream* os) { *os << c.name; }

class ClosingDayTest : public ::testing::TestWithParam<ClosingCase> {};

TEST_P(ClosingDayTest, ReadFromTheAttribute) {
  EXPECT_EQ(ClosingDayOf(GetParam().attr), GetParam().closingDay);
}

// The lambda names each instance after its name field, so every name must be a unique identifier;
// the cash attribute, a missing day, 0, a fraction, 32 and a negative day all read as 0.
INSTANTIATE_TEST_SUITE_P(
    Attributes, ClosingDayTest,
    ::testing::Values(ClosingCase{"MonthEnd", "外掛月末", kMonthEndClosing},
                      ClosingCase{"TwentyFifth", "無掛25日", 25}, ClosingCase{"Twentieth", "外掛20日", 20},
                      ClosingCase{"Fifth", "内掛5日", 5},
                      ClosingCase{"CashFiller", "外現**", 0}, ClosingCase{"NoField", "外掛", 0},
                      ClosingCase{"Zero", "外掛0日", 0}, ClosingCase{"Fraction", "外掛2.5日", 0},
                      ClosingCase{"BeyondTheMonth", "外掛32日", 0}, ClosingCase{"Negative", "外掛-5日", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The suffix before "-1" is "-0", so January's month before is file month 0, not "-12";
// MonthNumberOf reads the number after the dash.
TEST(MonthBeforeTest, JanuaryTakesThePreviousDecember) {
  EXPECT_EQ(MonthBeforeSuffix("-1"), "-0");
  EXPECT_EQ(MonthBeforeSuffix("-3"), "-2");
  EXPECT_EQ(MonthBeforeSuffix("-12"), "-11");
  EXPECT_EQ(MonthNumberOf("-12"), 12);
}

// Day d of the chosen month holds 100 d, of the month before 10000 d, so
// every billed day tells where it came from.
DayColumn Days(long long perDay) {
  // Value-initialised, so index 0 and any unfilled entry stay at the default Currency; for
  // example, Days(100) puts 300 on day 3.
  DayColumn days{};
  for (int d = 1; d <= kDays; ++d) days[d] = Currency::fromInt(perDay * d);
  return days;
}

struct PeriodCase {
  const char* name;
  int closingDay;
};
void PrintTo(const PeriodCase& c, std::ostream* os) { *os << c.name; }

class BillingPeriodTest : public ::testing::TestWithParam<PeriodCase> {};

// With closing 20, day 20 must be 2,000 from the chosen month and day 21 210,000 from the month
// before; the total is the sum of exactly those billed days.
TEST_P(BillingPeriodTest, DaysUpToTheClosingDayFromTheChosenMonthTheRestFromTheMonthBefore) {
  const int closing = GetParam().closingDay;
  // The tax-free attribute keeps the tax out of what this test checks.
  const InvoiceFigures f = BillingFigures(Days(100), Days(10000), closing, "無掛", kFactor);
  Currency expectedTotal;
  for (int d = 1; d <= kDays; ++d) {
    const Currency expected = Currency::fromInt(d <= closing ? 100 * d : 10000 * d);
    EXPECT_EQ(f.days[d], expected) << "day " << d;
    expectedTotal += expected;
  }
  EXPECT_EQ(f.total, expectedTotal);
  // Only the month-end case reports no closing day.
  EXPECT_EQ(f.hasClosingDay(), closing != kMonthEndClosing);
}

INSTANTIATE_TEST_SUITE_P(Closings, BillingPeriodTest,
                         ::testing::Values(PeriodCase{"Fifth", 5}, PeriodCase{"Twentieth", 20},
                                           PeriodCase{"TwentyFifth", 25}, PeriodCase{"MonthEnd", kMonthEndClosing}),
                         [](const auto& info) { return std::string(info.param.name); });

// The totals themselves follow the one tax-mode rule (tests/ledger); the
// invoice's tax is the difference of the two as their boxes show them.
struct TaxCase {
  const char* name;
  const char* attr;
  double factor;
  // Placed on day 1 alone, with an empty month before and month-end closing, so the billed sum is
  // exactly this text.
  const char* total;  // the sum of the billed days, put on day 1
  double tax;
};
void PrintTo(const TaxCase& c, std::ostream* os) { *os << c.name; }

class InvoiceTaxTest : public ::testing::TestWithParam<TaxCase> {};

TEST_P(InvoiceTaxTest, TaxIsTheDifferenceOfTheShownTotals) {
  const TaxCase& c = GetParam();
  DayColumn days{};
  days[1] = Currency::fromDouble(std::stod(c.total));
  // The factor arrives as a double and is converted here, so a value such as 1.1 goes through
  // Currency::fromDouble.
  const InvoiceFigures f = BillingFigures(days, DayColumn{}, kMonthEndClosing, c.attr, Currency::fromDouble(c.factor));
  EXPECT_EQ(f.tax, Currency::fromDouble(c.tax));
}

// Worked cases: 10,000 × 1.05 = 10,500 gives 500; 1,000 / 1.05 = 952.38 rounds down to 952,
// leaving 48; -1,001 × 1.05 = -1,051.05 rounds down to -1,052, giving -51.
INSTANTIATE_TEST_SUITE_P(
    Modes, InvoiceTaxTest,
    ::testing::Values(TaxCase{"ExclusiveAddsFivePercent", "外掛20日", 1.05, "10000", 500},
                      TaxCase{"InclusiveTakesTheTaxOut", "内掛月末", 1.05, "10500", 500},
                      TaxCase{"InclusiveRoundsTheNetDown", "内掛月末", 1.05, "1000", 48},
                      TaxCase{"TaxFreeHasNoTax", "無掛25日", 1.05, "10000", 0},
                      TaxCase{"ExclusiveNegativeRoundsDown", "外掛月末", 1.05, "-1001", -51},
                      // The boxes show 10,001 and 10,500.
                      TaxCase{"ExclusiveFractionAsShown", "外掛月末", 1.05, "10000.5", 499},
                      // 1100 / 1.1 and 540 / 1.08 are just below a whole number as doubles.
                      TaxCase{"InclusiveTenPercent", "内掛月末", 1.1, "1100", 100},
                      TaxCase{"InclusiveEightPercent", "内掛月末", 1.08, "540", 40}),
    [](const auto& info) { return std::string(info.param.name); });

// Overflow must throw CurrencyOverflow rather than wrap: raw INT64_MAX plus one more unit
// overflows the sum of days.
TEST(InvoiceFiguresTest, SumBeyondTheRangeIsRefused) {
  DayColumn days{};
  days[1] = Currency::fromRaw(INT64_MAX);
  days[2] = Currency::fromInt(1);
  EXPECT_THROW(BillingFigures(days, DayColumn{}, kMonthEndClosing, "無掛月末", kFactor), CurrencyOverflow);
  DayColumn large{};
  // Dividing before multiplying keeps this constant itself inside int64; only the 5 percent added
  // by the tax-exclusive attribute goes beyond the range.
  large[1] = Currency::fromRaw(INT64_MAX / 100 * 99);  // with 5 percent beyond the range
  EXPECT_THROW(BillingFigures(large, DayColumn{}, kMonthEndClosing, "外掛月末", kFactor), CurrencyOverflow);
}

}  // namespace
}  // namespace tarvelo
