// The year's consumption tax from the books, under every method: the figures
// per rate and each method's credit, 消費税, 地方消費税 and due, worked out by
// hand from the rules of the return for small books.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ledger/tax_rules.h"
#include "ledger/settings.h"
#include "settlement/consumption_tax_return.h"
#include "settlement/consumption_tax_year.h"

namespace tarvelo {
namespace {

Currency Yen(std::int64_t units) { return Currency::fromInt(units); }

// An item of the books: its kind, name, attribute and month sums (month ->
// whole yen), and whether it is sold or bought at the reduced rate.
struct Book {
  int kind;
  const char* name;
  const char* attr;
  std::map<int, std::int64_t> months;
  bool reduced = false;
};

SettlementLedgers LedgersOf(const std::vector<Book>& books) {
  SettlementLedgers ledgers;
  for (const Book& b : books) {
    KindYear::Row row{b.name, b.attr, {}};
    for (const auto& [month, amount] : b.months) row.monthAmount[month] = Yen(amount);
    ledgers[b.kind].rows.push_back(row);
  }
  return ledgers;
}

// The standard rate of 10 %, and the reduced rate from a month on.
struct ReducedFrom {
  int firstMonth;
  std::int64_t rate;
};

TaxRates RatesOf(const std::vector<Book>& books, const std::vector<ReducedFrom>& reducedSteps) {
  ReducedRateSettings reduced;
  for (const ReducedFrom& step : reducedSteps) SetReducedRateFrom(reduced, step.firstMonth, Yen(step.rate));
  for (const Book& b : books)
    if (b.reduced) reduced.items.insert(KeyOf(StatementKindCode(b.kind), b.name));
  return TaxRates(Yen(10), TaxFactorOf(Yen(10)), reduced);
}

struct RateExpected {
  std::int64_t rate;
  std::int64_t sales, purchases, unregisteredPurchases, expenses, unregisteredExpenses;
  std::int64_t taxBase, tax, generalCredit;
  bool returnsExceedSales = false;
};

struct MethodExpected {
  MethodStanding standing = MethodStanding::Open;
  std::int64_t credit = 0, national = 0, local = 0, due = 0;
  bool cheapest = false;
};
MethodExpected Open(std::int64_t credit, std::int64_t national, std::int64_t local, std::int64_t due,
                    bool cheapest = false) {
  return {MethodStanding::Open, credit, national, local, due, cheapest};
}
const MethodExpected kClosed{MethodStanding::NotThisYear};
const MethodExpected kNoClass{MethodStanding::ClassNotChosen};

struct ReturnCase {
  const char* name;
  int year;
  std::vector<Book> books;
  std::vector<ReducedFrom> reducedSteps;
  ConsumptionTaxSettings settings;
  std::vector<RateExpected> rates;
  std::int64_t outputTax;
  // General, simplified, 2割特例, 3割特例.
  std::array<MethodExpected, 4> methods;
};

ConsumptionTaxSettings Class(int business, std::map<std::string, int> sales = {},
                             std::set<ItemKey> unregistered = {}) {
  ConsumptionTaxSettings s;
  if (business > 0) s.businessClass = business;
  s.salesClass = std::move(sales);
  s.unregistered = std::move(unregistered);
  return s;
}

// The books of the worked example: tax-inclusive sales 8,765,432 at 10 % and
// 1,234,567 at 8 %, purchases 3,456,789 at 10 % and 987,654 at 8 %.
const std::vector<Book> kWorkedExample = {
    {kSalesKind, "雑貨", "内現**", {{3, 8'765'432}}},
    {kSalesKind, "食品", "内現**", {{3, 1'234'567}}, true},
    {kPurchasesKind, "問屋", "内掛月末", {{2, 3'456'789}}},
    {kPurchasesKind, "市場", "内掛月末", {{2, 987'654}}, true},
};
// B 7,968,000 and 1,143,000, T 621,504 and 71,323; the general credit
// 3,456,789 x 7.8/110 = 245,117.3 and 987,654 x 6.24/108 = 57,064.0.
const std::vector<RateExpected> kWorkedRates = {
    {10, 8'765'432, 3'456'789, 0, 0, 0, 7'968'000, 621'504, 245'117},
    {8, 1'234'567, 987'654, 0, 0, 0, 1'143'000, 71'323, 57'064},
};

class ReturnTest : public ::testing::TestWithParam<ReturnCase> {};

TEST_P(ReturnTest, FiguresPerRateAndEveryMethod) {
  const ReturnCase& c = GetParam();
  const ConsumptionTaxYear year =
      ConsumptionTaxYearOf(LedgersOf(c.books), RatesOf(c.books, c.reducedSteps), c.settings, c.year);
  const ReturnFigures f = ComputeReturn(year);

  ASSERT_EQ(year.rates.size(), c.rates.size());
  ASSERT_EQ(f.rates.size(), c.rates.size());
  for (std::size_t i = 0; i < c.rates.size(); ++i) {
    const RateExpected& e = c.rates[i];
    SCOPED_TRACE("rate " + std::to_string(e.rate));
    EXPECT_EQ(year.rates[i].rate, Yen(e.rate));
    EXPECT_EQ(year.rates[i].sales, Yen(e.sales));
    EXPECT_EQ(year.rates[i].purchases, Yen(e.purchases));
    EXPECT_EQ(year.rates[i].unregisteredPurchases, Yen(e.unregisteredPurchases));
    EXPECT_EQ(year.rates[i].expenses, Yen(e.expenses));
    EXPECT_EQ(year.rates[i].unregisteredExpenses, Yen(e.unregisteredExpenses));
    EXPECT_EQ(f.rates[i].taxBase, Yen(e.taxBase));
    EXPECT_EQ(f.rates[i].tax, Yen(e.tax));
    EXPECT_EQ(f.rates[i].generalCredit, Yen(e.generalCredit));
    EXPECT_EQ(f.rates[i].returnsExceedSales, e.returnsExceedSales);
  }
  EXPECT_EQ(f.outputTax, Yen(c.outputTax));
  for (std::size_t i = 0; i < kReturnMethods.size(); ++i) {
    const MethodExpected& e = c.methods[i];
    const MethodOutcome& m = f.outcome(kReturnMethods[i]);
    SCOPED_TRACE("method " + std::to_string(i));
    EXPECT_EQ(m.standing, e.standing);
    EXPECT_EQ(m.cheapest, e.cheapest);
    if (e.standing != MethodStanding::Open) continue;
    EXPECT_EQ(m.credit, Yen(e.credit));
    EXPECT_EQ(m.national, Yen(e.national));
    EXPECT_EQ(m.local, Yen(e.local));
    EXPECT_EQ(m.due, Yen(e.due));
    EXPECT_EQ(m.refund, e.due < 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReturnTest,
    ::testing::Values(
        // O 692,827. General: 692,827 - 302,181 = 390,646 -> 390,600, L 110,169 -> 110,100.
        // Simplified (第2種 80 %) and 2割特例: 554,261 -> 138,500 + 39,000.
        ReturnCase{"WorkedExample2026", 2026, kWorkedExample, {}, Class(2), kWorkedRates, 692'827,
                   {Open(302'181, 390'600, 110'100, 500'700), Open(554'261, 138'500, 39'000, 177'500, true),
                    Open(554'261, 138'500, 39'000, 177'500, true), kClosed}},
        // 3割特例: 692,827 x 70 % = 484,978 -> 207,849 -> 207,800, L 58,625 -> 58,600.
        ReturnCase{"WorkedExample2027", 2027, kWorkedExample, {}, Class(2), kWorkedRates, 692'827,
                   {Open(302'181, 390'600, 110'100, 500'700), Open(554'261, 138'500, 39'000, 177'500, true),
                    kClosed, Open(484'978, 207'800, 58'600, 266'400)}},
        // Tax-exclusive sales of 250,000 a month grossed up to 275,000 (3,300,000
        // in the year, B 3,000,000, T 234,000); purchases of 91,000 a month to
        // 100,100, with expenses of 330,000 credited 1,531,200 x 7.8/110 =
        // 108,576; the tax-free insurance stays out. No class: no simplified.
        ReturnCase{"OnlyTheStandardRate", 2024,
                   {{kSalesKind, "売上先", "外掛月末",
                     {{1, 250'000}, {2, 250'000}, {3, 250'000}, {4, 250'000}, {5, 250'000}, {6, 250'000},
                      {7, 250'000}, {8, 250'000}, {9, 250'000}, {10, 250'000}, {11, 250'000}, {12, 250'000}}},
                    {kPurchasesKind, "仕入先", "外掛20日",
                     {{1, 91'000}, {2, 91'000}, {3, 91'000}, {4, 91'000}, {5, 91'000}, {6, 91'000},
                      {7, 91'000}, {8, 91'000}, {9, 91'000}, {10, 91'000}, {11, 91'000}, {12, 91'000}}},
                    {kExpensesKind, "家賃", "内現**", {{6, 330'000}}},
                    {kExpensesKind, "保険料", "無現**", {{6, 50'000}}}},
                   {}, Class(0),
                   {{10, 3'300'000, 1'201'200, 0, 330'000, 0, 3'000'000, 234'000, 108'576}}, 234'000,
                   {Open(108'576, 125'400, 35'300, 160'700), kNoClass, Open(187'200, 46'800, 13'200, 60'000, true),
                    kClosed}},
        // The general credit 3,300,123 x 7.8/110 = 234,008 is above O = 78,000:
        // a refund of 156,008 to the yen, and 44,002.25 towards zero.
        ReturnCase{"Refund", 2025,
                   {{kSalesKind, "売上先", "内現**", {{5, 1'100'000}}},
                    {kPurchasesKind, "設備", "内現**", {{5, 3'300'123}}}},
                   {}, Class(1),
                   {{10, 1'100'000, 3'300'123, 0, 0, 0, 1'000'000, 78'000, 234'008}}, 78'000,
                   {Open(234'008, -156'008, -44'002, -200'010, true), Open(70'200, 7'800, 2'200, 10'000),
                    Open(62'400, 15'600, 4'400, 20'000), kClosed}},
        // Returns of 108,000 at 8 % leave that rate without a tax base; the
        // simplified method still takes 80 % of O = 78,000.
        ReturnCase{"ReturnsExceedSalesAtOneRate", 2024,
                   {{kSalesKind, "雑貨", "内現**", {{1, 1'100'000}}},
                    {kSalesKind, "食品", "内現**", {{1, -108'000}}, true}},
                   {}, Class(2),
                   {{10, 1'100'000, 0, 0, 0, 0, 1'000'000, 78'000, 0}, {8, -108'000, 0, 0, 0, 0, 0, 0, 0, true}},
                   78'000,
                   {Open(0, 78'000, 22'000, 100'000), Open(62'400, 15'600, 4'400, 20'000, true),
                    Open(62'400, 15'600, 4'400, 20'000, true), kClosed}},
        // The reduced rate goes from 8 % to 5 % in April: three columns. 10 %: B
        // 2,000,000, T 156,000; 8 %: B 1,000,000, T 62,400, credit 540,000 x
        // 6.24/108 = 31,200; 5 %: B 2,000,000, T 78,000 (n = 3.9), credit
        // 1,050,000 x 3.9/105 = 39,000. O = 296,400.
        ReturnCase{"ReducedRateChangesInApril", 2027,
                   {{kSalesKind, "雑貨", "内現**", {{1, 2'200'000}}},
                    {kSalesKind, "食品", "内現**", {{1, 1'080'000}, {4, 2'100'000}}, true},
                    {kPurchasesKind, "市場", "内掛月末", {{2, 540'000}, {5, 1'050'000}}, true}},
                   {{0, 8}, {4, 5}}, Class(2),
                   {{10, 2'200'000, 0, 0, 0, 0, 2'000'000, 156'000, 0},
                    {8, 1'080'000, 540'000, 0, 0, 0, 1'000'000, 62'400, 31'200},
                    {5, 2'100'000, 1'050'000, 0, 0, 0, 2'000'000, 78'000, 39'000}},
                   296'400,
                   {Open(70'200, 226'200, 63'800, 290'000), Open(237'120, 59'200, 16'600, 75'800, true), kClosed,
                    Open(207'480, 88'900, 25'000, 113'900)}},
        // A farmer without a registration number sells 1,100,000 in September
        // (80 % credited) and 2,200,000 in October 2026 (70 %), a cleaner
        // 110,000 in November (70 %): 550,000 + 880,000 + 1,540,000 + 77,000 =
        // 3,047,000 x 7.8/110 = 216,060.
        ReturnCase{"UnregisteredSellerAroundOctober2026", 2026,
                   {{kSalesKind, "売上先", "内現**", {{1, 11'000'000}}},
                    {kPurchasesKind, "農家", "内現**", {{9, 1'100'000}, {10, 2'200'000}}},
                    {kPurchasesKind, "問屋", "内掛月末", {{3, 550'000}}},
                    {kExpensesKind, "清掃", "内現**", {{11, 110'000}}}},
                   {}, Class(0, {}, {{"SHI", "農家"}, {"KEI", "清掃"}}),
                   {{10, 11'000'000, 3'850'000, 3'300'000, 110'000, 110'000, 10'000'000, 780'000, 216'060}},
                   780'000,
                   {Open(216'060, 563'900, 159'000, 722'900), kNoClass, Open(624'000, 156'000, 44'000, 200'000, true),
                    kClosed}},
        // A wholesale item (第1種) among retail sales (第2種): class taxes
        // 5,512,345 x 100/110 x 7.8/100 and 3,000,000 x 7.8/100 + 1,000,000 x
        // 6.24/100, exact; ratio (0.9 c1 + 0.8 c2) / (c1 + c2) = 0.856873...;
        // credit 687,258 x ratio = 588,892.
        ReturnCase{"TwoBusinessClasses", 2024,
                   {{kSalesKind, "卸先", "内掛月末", {{7, 5'512'345}}},
                    {kSalesKind, "店頭", "内現**", {{7, 3'300'000}}},
                    {kSalesKind, "弁当", "内現**", {{7, 1'080'000}}, true}},
                   {}, Class(2, {{"卸先", 1}}),
                   {{10, 8'812'345, 0, 0, 0, 0, 8'011'000, 624'858, 0}, {8, 1'080'000, 0, 0, 0, 0, 1'000'000, 62'400, 0}},
                   687'258,
                   {Open(0, 687'200, 193'800, 881'000), Open(588'892, 98'300, 27'700, 126'000, true),
                    Open(549'806, 137'400, 38'700, 176'100), kClosed}}),
    [](const auto& info) { return std::string(info.param.name); });

// Which methods the return of each year may use.
struct YearCase {
  int year;
  bool twentyPercent;
  bool thirtyPercent;
};

class MethodYearsTest : public ::testing::TestWithParam<YearCase> {};

TEST_P(MethodYearsTest, SpecialMethodsOnlyInTheirYears) {
  const YearCase& c = GetParam();
  const std::vector<Book> books = {{kSalesKind, "売上先", "内現**", {{1, 1'100'000}}}};
  const ReturnFigures f = ComputeReturn(ConsumptionTaxYearOf(LedgersOf(books), RatesOf(books, {}), Class(4), c.year));
  const auto standing = [](bool open) { return open ? MethodStanding::Open : MethodStanding::NotThisYear; };
  EXPECT_EQ(f.outcome(ReturnMethod::General).standing, MethodStanding::Open);
  EXPECT_EQ(f.outcome(ReturnMethod::Simplified).standing, MethodStanding::Open);
  EXPECT_EQ(f.outcome(ReturnMethod::TwentyPercent).standing, standing(c.twentyPercent));
  EXPECT_EQ(f.outcome(ReturnMethod::ThirtyPercent).standing, standing(c.thirtyPercent));
  // O 78,000: only the open methods count for the cheapest; 第4種 pays 40 %,
  // 2割 20 %, 3割 30 %.
  EXPECT_EQ(f.outcome(ReturnMethod::Simplified).cheapest, !c.twentyPercent && !c.thirtyPercent);
  EXPECT_EQ(f.outcome(ReturnMethod::TwentyPercent).cheapest, c.twentyPercent);
  EXPECT_EQ(f.outcome(ReturnMethod::ThirtyPercent).cheapest, c.thirtyPercent);
}

INSTANTIATE_TEST_SUITE_P(Years, MethodYearsTest,
                         ::testing::Values(YearCase{2022, false, false}, YearCase{2023, true, false},
                                           YearCase{2026, true, false}, YearCase{2027, false, true},
                                           YearCase{2028, false, true}, YearCase{2029, false, false}),
                         [](const auto& info) { return std::to_string(info.param.year); });

// The tax-free items make a column of their own; a rate without amounts makes none.
TEST(ConsumptionTaxYear, TaxFreeItemsApartAndNoColumnForARateWithoutAmounts) {
  const std::vector<Book> books = {{kSalesKind, "雑貨", "外現**", {{1, 1'000}}},
                                   {kSalesKind, "切手", "無現**", {{1, 840}}},
                                   {kPurchasesKind, "食品", "内現**", {}, true},
                                   {kExpensesKind, "保険", "無現**", {{2, 3'000}}}};
  const ConsumptionTaxYear year = ConsumptionTaxYearOf(LedgersOf(books), RatesOf(books, {}), {}, 2026);
  ASSERT_EQ(year.rates.size(), 1u);
  EXPECT_EQ(year.rates[0].sales, Yen(1'100));
  EXPECT_TRUE(year.taxFree.any);
  EXPECT_EQ(year.taxFree.sales, Yen(840));
  EXPECT_EQ(year.taxFree.expenses, Yen(3'000));
}

TEST(UnregisteredShareMonths, FollowTheTableOfShares) {
  const auto months = [](int year) {
    std::string text;
    for (const ShareMonths& s : UnregisteredShareMonths(year))
      text += std::to_string(s.firstMonth) + "-" + std::to_string(s.lastMonth) + ":" + std::to_string(s.percent) + " ";
    return text;
  };
  EXPECT_EQ(months(2022), "1-12:100 ");
  EXPECT_EQ(months(2023), "1-9:100 10-12:80 ");
  EXPECT_EQ(months(2026), "1-9:80 10-12:70 ");
  EXPECT_EQ(months(2031), "1-9:30 10-12:0 ");
}

}  // namespace
}  // namespace tarvelo
