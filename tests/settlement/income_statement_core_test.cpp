// The 収支計算 of the income statement form from a year written by hand:
// every line in the form's order with its worked figure, the user's own
// heading in the free rows, items at their own rate of the month, and the
// largest customers and suppliers of the form's second page.
#include "settlement/income_statement.h"

#include <gtest/gtest.h>

#include "fixtures/reduced_cafe.h"
#include "fixtures/year_folder.h"

namespace tarvelo {
namespace {

using fixtures::TempAppDir;
using fixtures::YearRow;

// Whole yen, so each expected figure below reads as a plain integer.
Currency Yen(std::int64_t units) { return Currency::fromInt(units); }

using fixtures::RatesAtTenPercent;

// The year of the worked figures below; month index -> day -> amount.
void WriteWorkedYear(const std::string& dir) {
  // Sales. Month 0 lies outside the year and is left out of every total, so 青葉商事 counts only 1999
  // and 500 before tax. 果樹園ｶﾌｪ is inclusive, so its 3300 stands as written, and 返品のみ has no tax
  // and keeps its -200.
  fixtures::WriteKindYear(dir, "uri",
                          {
                              // January 1000 + 999 = 1999 -> Int(2198.9) = 2198; December 500 -> 550; and an
                              // amount in the previous December that belongs to the year before.
                              YearRow{"青葉商事", "外掛20日", {{0, {{3, "9999"}}}, {1, {{1, "1000"}, {2, "999"}}}, {12, {{5, "500"}}}}},
                              YearRow{"果樹園ｶﾌｪ", "内現**", {{3, {{3, "3300"}}}}},
                              // Reduced: 1000 at 8 % -> 1080.
                              YearRow{"みどり食品", "外現**", {{6, {{10, "1000"}}}}},
                              YearRow{"返品のみ", "無掛月末", {{4, {{1, "-200"}}}}},
                          });
  // Purchases: 山田商店 gives 1100 and 海産物卸's inclusive 5000 stands as written, so 仕入金額 is 6100.
  fixtures::WriteKindYear(dir, "shi",
                          {
                              // February 999 + 1 (a day the month does not have) -> 1100.
                              YearRow{"山田商店", "外掛月末", {{2, {{28, "999"}, {29, "1"}}}}},
                              YearRow{"海産物卸", "内現**", {{5, {{1, "5000"}}}}},
                          });
  // Expenses: 電気代 1100 + 1200 and ガス代 700 make 水道光熱費 3000. 組合費 has no tax and keeps 5000, 文具 100
  // plus 10 % is 110, and 雑品 has no heading and falls to 雑費.
  fixtures::WriteKindYear(dir, "kei",
                          {
                              YearRow{"電気代", "内現**", {{1, {{5, "1100"}}}, {7, {{5, "1200"}}}}},
                              YearRow{"組合費", "無現**", {{10, {{10, "5000"}}}}},
                              YearRow{"ガス代", "内現**", {{2, {{5, "700"}}}}},
                              YearRow{"文具", "外現**", {{8, {{1, "100"}}}}},
                              // 10 + 10 in one month -> Int(22), not 11 + 11 by day.
                              YearRow{"雑品", "外現**", {{9, {{1, "10"}, {2, "10"}}}}},
                          });
}

// Headings are keyed by ledger kind and item name. Every item not listed stays under its kind's
// default line, as 青葉商事, みどり食品, 返品のみ, 山田商店, 海産物卸 and 雑品 do here.
FormHeadingSettings WorkedHeadings() {
  FormHeadingSettings s;
  // Moves 3300 out of 売上 into その他の収入, which also keeps 果樹園ｶﾌｪ out of the largest customers.
  s.headings[{"URI", "果樹園ｶﾌｪ"}] = "その他の収入";
  s.headings[{"KEI", "電気代"}] = "水道光熱費";
  s.headings[{"KEI", "ガス代"}] = "水道光熱費";
  // 諸会費 is not one of the form's fixed headings, so it becomes the one line of the user's own,
  // placed before 雑費.
  s.headings[{"KEI", "組合費"}] = "諸会費";
  s.headings[{"KEI", "文具"}] = "消耗品費";
  // These become 家事消費 12000 and 専従者控除 1000 in the expected lines.
  s.householdUse = Yen(12000);
  s.familyEmployeeDeduction = Yen(1000);
  return s;
}

// Opening inventory 2000 and closing inventory 1500 are the last two arguments. みどり食品 is the one
// sales item at the reduced rate, which gives its 1080.
IncomeStatement WorkedStatement(const TempAppDir& app) {
  const std::string dir = app.yearDir("2026");
  WriteWorkedYear(dir);
  return ComputeIncomeStatement(ReadSettlementLedgers(dir), RatesAtTenPercent({{"URI", "みどり食品"}}), WorkedHeadings(), Yen(2000),
                                Yen(1500));
}

struct Expected {
  std::string label;
  std::int64_t yen;
};

TEST(IncomeStatement, EveryLineOfAYearWorkedByHand) {
  TempAppDir app;
  const IncomeStatement s = WorkedStatement(app);
  // 売上 2198 + 550 + 1080 - 200 = 3628; 計 3628 + 12000 + 3300 = 18928;
  // 小計 2000 + 1100 + 5000 = 8100; 差引原価 8100 - 1500 = 6600;
  // 差引金額 18928 - 6600 = 12328; 経費 3000 + 110 + 5000 + 22 = 8132;
  // 12328 - 8132 = 4196; less 1000 = 3196.
  const std::vector<Expected> expected = {
      {"売上（収入）金額", 3628}, {"家事消費", 12000},   {"その他の収入", 3300},  {"計", 18928},
      {"期首商品棚卸高", 2000},   {"仕入金額", 6100},    {"小計", 8100},          {"期末商品棚卸高", 1500},
      {"差引原価", 6600},         {"差引金額", 12328},   {"給料賃金", 0},         {"外注工賃", 0},
      {"減価償却費", 0},          {"貸倒金", 0},         {"地代家賃", 0},         {"利子割引料", 0},
      {"租税公課", 0},            {"荷造運賃", 0},       {"水道光熱費", 3000},    {"旅費交通費", 0},
      {"通信費", 0},              {"広告宣伝費", 0},     {"接待交際費", 0},       {"損害保険料", 0},
      {"修繕費", 0},              {"消耗品費", 110},     {"福利厚生費", 0},       {"諸会費", 5000},
      {"雑費", 22},               {"経費計", 8132},      {"専従者控除前の所得金額", 4196},
      {"専従者控除", 1000},       {"所得金額", 3196},
  };
  // 33 lines: the 32 fixed ones plus 諸会費. The size is asserted first so the loop cannot index past
  // the end of s.lines.
  ASSERT_EQ(s.lines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(s.lines[i].label, expected[i].label) << i;
    EXPECT_EQ(s.lines[i].amount, Yen(expected[i].yen)) << expected[i].label;
    // 水道光熱費 and 消耗品費 were chosen by the user too, yet they are fixed lines of the form, so only
    // 諸会費 counts as the user's own.
    EXPECT_EQ(s.lines[i].usersOwn, expected[i].label == "諸会費") << expected[i].label;
  }
  // amountOf reads a line by its id; Income is the 所得金額 after the deduction.
  EXPECT_EQ(s.amountOf(IncomeLineId::Income), Yen(3196));
}

// With zero inventories, the statement's sales and other income must split the settlement's year
// sales without changing them: 3628 + 3300 = 6928, with 家事消費 added only on the form.
TEST(IncomeStatement, SalesAndCostsAgreeWithTheSettlementsYearTotals) {
  TempAppDir app;
  const std::string dir = app.yearDir("2026");
  WriteWorkedYear(dir);
  const SettlementLedgers books = ReadSettlementLedgers(dir);
  const TaxRates rates = RatesAtTenPercent({{"URI", "みどり食品"}});
  const IncomeStatement s = ComputeIncomeStatement(books, rates, WorkedHeadings(), Currency(), Currency());
  const Statement settlement = ComputeStatement(books, rates);
  EXPECT_EQ(s.amountOf(IncomeLineId::Sales) + s.amountOf(IncomeLineId::OtherIncome), settlement.YearSales);
  EXPECT_EQ(s.amountOf(IncomeLineId::Purchases), settlement.YearPurchases);
  // This equality holds only while the statement and the settlement tax each month's total the
  // same way, as 雑品's 22 shows.
  EXPECT_EQ(s.amountOf(IncomeLineId::ExpenseTotal), settlement.YearExpenses);
}

TEST(IncomeStatement, LargestCustomersAreSalesUnderTheSalesHeadingAboveZero) {
  TempAppDir app;
  const IncomeStatement s = WorkedStatement(app);
  ASSERT_EQ(s.largestCustomers.size(), 2u);  // not 果樹園ｶﾌｪ (その他の収入) nor 返品のみ (-200)
  EXPECT_EQ(s.largestCustomers[0].name, "青葉商事");
  // 2198 + 550 = 2748: January and December count, and the 9999 of month 0 does not.
  EXPECT_EQ(s.largestCustomers[0].total, Yen(2748));
  EXPECT_EQ(s.largestCustomers[1].name, "みどり食品");
  ASSERT_EQ(s.largestSuppliers.size(), 2u);
  // 5000 ranks above 1100.
  EXPECT_EQ(s.largestSuppliers[0].name, "海産物卸");
  EXPECT_EQ(s.largestSuppliers[1].name, "山田商店");
}

TEST(IncomeStatement, FiveLargestSuppliersEqualTotalsInFileOrder) {
  TempAppDir app;
  const std::string dir = app.yearDir("2026");
  std::vector<YearRow> rows;
  // Seven tax-free suppliers. Five are kept, largest first, with equal totals in file order: the
  // three 300s (1, 3, 5) come before the 200s (2, 6), and both 100s drop.
  const char* amounts[] = {"100", "300", "200", "300", "100", "300", "200"};
  for (int i = 0; i < 7; ++i) rows.push_back({"仕入先" + std::to_string(i), "無掛月末", {{3, {{1, amounts[i]}}}}});
  fixtures::WriteKindYear(dir, "shi", rows);
  const IncomeStatement s = ComputeIncomeStatement(ReadSettlementLedgers(dir), RatesAtTenPercent(), {}, Currency(), Currency());
  std::vector<std::string> names;
  for (const RankedItem& item : s.largestSuppliers) names.push_back(item.name);
  EXPECT_EQ(names, (std::vector<std::string>{"仕入先1", "仕入先3", "仕入先5", "仕入先2", "仕入先6"}));
  // No sales file was written, so there are no customers.
  EXPECT_TRUE(s.largestCustomers.empty());
}

TEST(IncomeStatement, AYearWithoutBooksHasEveryFixedLineAtZero) {
  // Empty ledgers and no headings leave only the 32 fixed lines, all at zero.
  const IncomeStatement s = ComputeIncomeStatement({}, RatesAtTenPercent(), {}, Currency(), Currency());
  ASSERT_EQ(s.lines.size(), 32u);  // 10 lines above the expenses, 18 headings, 4 below
  for (const IncomeLine& line : s.lines) EXPECT_EQ(line.amount, Currency()) << line.label;
}

TEST(IncomeStatement, AUserHeadingWithoutAnItemIsNotALine) {
  TempAppDir app;
  const std::string dir = app.yearDir("2026");
  fixtures::WriteKindYear(dir, "kei", {YearRow{"組合費", "無現**", {{1, {{1, "10"}}}}}});
  FormHeadingSettings headings;
  // No item in the books bears this name, so 研修費 makes no line.
  headings.headings[{"KEI", "消えた項目"}] = "研修費";
  headings.headings[{"KEI", "組合費"}] = "諸会費";
  const IncomeStatement s = ComputeIncomeStatement(ReadSettlementLedgers(dir), RatesAtTenPercent(), headings, Currency(), Currency());
  std::vector<std::string> own;
  for (const IncomeLine& line : s.lines)
    if (line.usersOwn) own.push_back(line.label);
  EXPECT_EQ(own, std::vector<std::string>{"諸会費"});
}

}  // namespace
}  // namespace tarvelo
