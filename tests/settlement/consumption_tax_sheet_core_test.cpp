// The texts of the consumption-tax window and page: the figures per rate in
// columns, the methods side by side with their marks, the notes a year or a
// figure calls for, and every line within the width of the page.
#include "settlement/consumption_tax_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/fixed_field.h"
#include "ledger/settings.h"

namespace tarvelo {
namespace {

Currency Yen(std::int64_t units) { return Currency::fromInt(units); }

// Sales and purchases of one month at 10 % and at the reduced 8 %, all
// tax-inclusive; purchases from a farmer without a registration number in
// December; tax-free expenses.
struct Books {
  std::int64_t sales = 0, reducedSales = 0, purchases = 0, reducedPurchases = 0;
  std::int64_t unregisteredPurchases = 0;
  std::int64_t taxFreeExpenses = 0;
};

struct Computed {
  ConsumptionTaxYear year;
  ReturnFigures figures;
  ConsumptionTaxSheet sheet;
};

// Every case adds the farmer 農家 to the unregistered purchases, so only the amount in Books decides
// whether his December purchase counts. Settings are taken by value, so the caller's copy is not
// changed. Sales fall in March, purchases in February, the farmer in December and tax-free
// expenses in January; 食品 and 市場 are named as reduced-rate items.
Computed Compute(const Books& b, int year, ConsumptionTaxSettings settings) {
  settings.unregistered.insert({"SHI", "農家"});
  SettlementLedgers ledgers;
  // Each call adds one row with a single month filled, so a Books field of zero still adds its row
  // with a zero amount.
  auto add = [&ledgers](int kind, const char* name, const char* attr, int month, std::int64_t amount) {
    KindYear::Row row{name, attr, {}};
    row.monthAmount[month] = Yen(amount);
    ledgers[kind].rows.push_back(row);
  };
  add(kSalesKind, "雑貨", "内現**", 3, b.sales);
  add(kSalesKind, "食品", "内現**", 3, b.reducedSales);
  add(kPurchasesKind, "問屋", "内掛月末", 2, b.purchases);
  add(kPurchasesKind, "市場", "内掛月末", 2, b.reducedPurchases);
  add(kPurchasesKind, "農家", "内現**", 12, b.unregisteredPurchases);
  add(kExpensesKind, "保険料", "無現**", 1, b.taxFreeExpenses);
  ReducedRateSettings reduced;
  reduced.items.insert({"URI", "食品"});
  reduced.items.insert({"SHI", "市場"});
  Computed c;
  // The standard rate is 10, and months whose reduced rate is not set come from the shown
  // ReducedRateSettings.
  c.year = ConsumptionTaxYearOf(ledgers, TaxRates(Yen(10), TaxFactorOf(Yen(10)), reduced), settings, year);
  c.figures = ComputeReturn(c.year);
  c.sheet = SheetOf(c.year, c.figures, settings);
  return c;
}

ConsumptionTaxSettings Retail() {
  ConsumptionTaxSettings s;
  s.businessClass = 2;
  return s;
}

// The words of a line, split at blanks.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The line that begins with `label`, or "".
std::string LineOf(const TextSection& section, const std::string& label) {
  for (const std::string& line : section.lines)
    if (line.starts_with(label)) return line;
  return {};
}

bool HasLineContaining(const TextSection& section, const std::string& text) {
  return std::any_of(section.lines.begin(), section.lines.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

TEST(ConsumptionTaxSheet, MethodsSideBySideWithTheirMarks) {
  // Aggregate order is sales, reducedSales, purchases, reducedPurchases. 692,827 is 621,504 at 10
  // % plus 71,323 at 8 %. 554,261 is 80 % of 692,827 with the fraction dropped, the retail class's
  // ratio. The tax after deduction is cut to hundreds: 692,827 − 302,181 = 390,646 gives 390,600.
  const Computed c = Compute({8'765'432, 1'234'567, 3'456'789, 987'654}, 2026, Retail());
  const std::vector<std::string> expected = {
      "                               一般課税                 簡易課税                  2割特例                  3割特例",
      "売上の消費税額                  692,827                  692,827                  692,827",
      "控除税額                        302,181                  554,261                  554,261",
      "消費税                          390,600                  138,500                  138,500",
      "地方消費税                      110,100                   39,000                   39,000",
      "納付税額                        500,700                  177,500                  177,500",
      "                                                   ◎ 最も少ない            ◎ 最も少ない       この年は使えません",
  };
  // The assert stops the loop from indexing past the end. Lines after the seventh, such as the
  // step notes, are not compared here.
  ASSERT_GE(c.sheet.methods.lines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(c.sheet.methods.lines[i], expected[i]) << i;
}

TEST(ConsumptionTaxSheet, FiguresPerRateInColumnsWithTheTaxFreeColumnLast) {
  // The sixth field gives tax-free expenses of 12,000, which appear only in the 対象外 column.
  const Computed c = Compute({8'765'432, 1'234'567, 3'456'789, 987'654, 0, 12'000}, 2026, Retail());
  const TextSection& rates = c.sheet.rates;
  EXPECT_EQ(Words(rates.lines[0]), (std::vector<std::string>{"税率", "10%", "8%", "対象外"}));
  EXPECT_EQ(Words(LineOf(rates, "売上")), (std::vector<std::string>{"売上", "8,765,432", "1,234,567", "0"}));
  EXPECT_EQ(Words(LineOf(rates, "経費")), (std::vector<std::string>{"経費", "0", "0", "12,000"}));
  EXPECT_EQ(Words(LineOf(rates, "国税の税率")), (std::vector<std::string>{"国税の税率", "7.8%", "6.24%"}));
  // The standard is the tax-inclusive amount taken back out of the rate and cut to thousands:
  // 8,765,432 × 100/110 = 7,968,574 gives 7,968,000, and 1,234,567 × 100/108 = 1,143,117 gives
  // 1,143,000.
  EXPECT_EQ(Words(LineOf(rates, "課税標準額")), (std::vector<std::string>{"課税標準額", "7,968,000", "1,143,000"}));
  // 7.8 % of 7,968,000 is 621,504, and 6.24 % of 1,143,000 is 71,323 with the fraction dropped.
  EXPECT_EQ(Words(LineOf(rates, "消費税額")), (std::vector<std::string>{"消費税額", "621,504", "71,323"}));
  // Every figure of a column ends at the column's right edge: label 20
  // positions, then 16 for each column.
  for (const char* label : {"売上", "仕入", "経費", "課税標準額", "消費税額", "一般課税の控除税額"})
    EXPECT_EQ(PrintedWidth(LineOf(rates, label)) % 16, 20u % 16) << label;
  // 経費 fills all three columns, so its line ends at the last edge: 20 + 48 = 68 positions.
  EXPECT_EQ(PrintedWidth(LineOf(rates, "経費")), 20u + 3 * 16);
}

TEST(ConsumptionTaxSheet, ARefundIsShownAsOne) {
  // Purchases of 3,300,123 against sales of 1,100,000 make the general method's deduction larger
  // than the 78,000 of tax on sales. The line then reads 還付 before an amount that is not cut to
  // hundreds. In 2025 only three method columns carry figures.
  const Computed c = Compute({1'100'000, 0, 3'300'123}, 2025, Retail());
  EXPECT_EQ(Words(LineOf(c.sheet.methods, "消費税")),
            (std::vector<std::string>{"消費税", "還付", "156,008", "15,600", "15,600"}));
  EXPECT_EQ(Words(LineOf(c.sheet.methods, "納付税額")),
            (std::vector<std::string>{"納付税額", "還付", "200,010", "20,000", "20,000"}));
}

TEST(ConsumptionTaxSheet, TheSimplifiedMethodAsksForTheClassUntilOneIsChosen) {
  // With default settings no business class is set. In 2029 both special rules are out of their
  // years, so only the general column has a figure.
  const Computed c = Compute({1'100'000}, 2029, {});
  const std::vector<std::string> marks = Words(c.sheet.methods.lines[6]);
  EXPECT_EQ(marks, (std::vector<std::string>{"◎", "最も少ない", kChooseClassMark, kNotThisYearMark, kNotThisYearMark}));
  EXPECT_TRUE(LineOf(c.sheet.methods, "簡易課税:").find(kChooseClassMark) != std::string::npos);
  // 78,000 national plus 22,000 local.
  EXPECT_EQ(Words(LineOf(c.sheet.methods, "納付税額")), (std::vector<std::string>{"納付税額", "100,000"}));
}

TEST(ConsumptionTaxSheet, TheSimplifiedStepNamesTheRatioAndTheClasses) {
  ConsumptionTaxSettings mixed = Retail();
  // Only 雑貨 is moved to class 1, and 食品 keeps the retail class 2, so the two rates of sales fall
  // in two classes.
  mixed.salesClass["雑貨"] = 1;
  EXPECT_TRUE(HasLineContaining(Compute({1'100'000}, 2026, Retail()).sheet.methods,
                                "簡易課税: みなし仕入率 80%（第2種 小売業）"));
  // Class taxes 78,000 at 90 % and 62,400 at 80 %: 120,120 / 140,400 = 85.56 %.
  EXPECT_TRUE(HasLineContaining(Compute({1'100'000, 1'080'000}, 2026, mixed).sheet.methods,
                                "簡易課税: みなし仕入率 85.56%（原則計算: 第1種 90% 第2種 80%）"));
}

struct NoteCase {
  const char* name;
  Books books;
  int year;
  const char* note;  // a line of the rates or the methods holds it
  bool shown;
};

class ConsumptionTaxNotesTest : public ::testing::TestWithParam<NoteCase> {};

TEST_P(ConsumptionTaxNotesTest, ShownWhenTheYearOrTheFiguresCallForIt) {
  const Computed c = Compute(GetParam().books, GetParam().year, Retail());
  // A note counts as shown if either section holds it anywhere in a line.
  const bool shown = HasLineContaining(c.sheet.rates, GetParam().note) || HasLineContaining(c.sheet.methods, GetParam().note);
  EXPECT_EQ(shown, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConsumptionTaxNotesTest,
    ::testing::Values(
        NoteCase{"RulesSinceOctober2019Before2020", {1'100'000}, 2019, "2019年10月からの税率の区分と計算方法", true},
        NoteCase{"NoSuchNoteFrom2020", {1'100'000}, 2020, "2019年10月からの税率の区分と計算方法", false},
        NoteCase{"RegisteredFromOctober2023", {1'100'000}, 2023, "2023年10月1日に登録した事業者は", true},
        NoteCase{"NoRegistrationNoteIn2024", {1'100'000}, 2024, "登録した事業者は", false},
        NoteCase{"ReturnsExceedSales", {1'100'000, -108'000}, 2024, "8%: 返品・値引きが売上を上回った", true},
        NoteCase{"SharesOfTheYearForUnregisteredPurchases", {1'100'000, 0, 0, 0, 550'000}, 2026,
                 "登録番号なしの仕入・経費の控除: 1～9月の分の80%・10～12月の分の70%", true},
        NoteCase{"NoSharesWithoutUnregisteredPurchases", {1'100'000, 0, 550'000}, 2026, "登録番号なしの仕入・経費の控除", false},
        NoteCase{"EmptyBooks", {}, 2026, "この年の1月～12月の帳簿には金額がありません。", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConsumptionTaxSheet, SettingsAreListedAndCutWhenTheyAreMany) {
  ConsumptionTaxSettings s = Retail();
  // With 農家 from Compute this makes 61 unregistered items, enough that the list is cut.
  for (int i = 0; i < 60; ++i) s.unregistered.insert({"SHI", "農園第" + std::to_string(i) + "号"});
  const Computed c = Compute({1'100'000}, 2026, s);
  EXPECT_EQ(c.sheet.settings.lines[0], "事業区分: 第2種 小売業");
  EXPECT_EQ(c.sheet.settings.lines[1], "事業区分と異なる売上項目: なし");
  const auto last = std::find_if(c.sheet.settings.lines.rbegin(), c.sheet.settings.lines.rend(),
                                 [](const std::string& l) { return l.find("ほか") != std::string::npos; });
  ASSERT_NE(last, c.sheet.settings.lines.rend());
  // The two fixed lines, then four more. The search above only proves that some line holds ほか.
  EXPECT_EQ(c.sheet.settings.lines.size(), 2u + 4u);
}

// Many rates (a reduced rate changed every month) and many settings: every
// line still fits the page, and the rates go into tables of five.
TEST(ConsumptionTaxSheet, EveryLineFitsThePage) {
  SettlementLedgers ledgers;
  ReducedRateSettings reduced;
  reduced.items.insert({"URI", "食品"});
  KindYear::Row food{"食品", "内現**", {}};
  for (int m = 1; m <= 12; ++m) {
    // The rate of month m is m %, so month 10 equals the standard 10 %. The year has twelve
    // distinct rates, from 12 % down to 1 %, as the last header below shows.
    reduced.rate[static_cast<std::size_t>(m)] = Yen(m);
    // Twelve months at the largest amounts test the widest figures a column must hold.
    food.monthAmount[m] = Yen(999'999'999'999);
  }
  ledgers[kSalesKind].rows.push_back(food);
  ledgers[kExpensesKind].rows.push_back({"保険料", "無現**", {}});
  ledgers[kExpensesKind].rows.back().monthAmount[1] = Yen(1'000);
  ConsumptionTaxSettings s;
  // A hundred long names holding commas and half-width kana, over classes 1 to 6, stretch the
  // settings section.
  for (int i = 0; i < 100; ++i) s.salesClass["得意先ｱｲｳ, 第" + std::to_string(i) + "号"] = 1 + i % 6;
  // The year 2018 is used here, unlike the other tests.
  const ConsumptionTaxYear year = ConsumptionTaxYearOf(ledgers, TaxRates(Yen(10), TaxFactorOf(Yen(10)), reduced), s, 2018);
  const ConsumptionTaxSheet sheet = SheetOf(year, ComputeReturn(year), s);
  for (const TextSection* section : {&sheet.rates, &sheet.methods, &sheet.settings})
    for (const std::string& line : section->lines) EXPECT_LE(PrintedWidth(line), kTextPagePositions) << line;
  const auto headers = std::count_if(sheet.rates.lines.begin(), sheet.rates.lines.end(),
                                     [](const std::string& l) { return l.starts_with("税率"); });
  EXPECT_EQ(headers, 3);  // 12 rates: 5 + 5 + 2, the tax-free column with the last
  const auto lastHeader = std::find_if(sheet.rates.lines.rbegin(), sheet.rates.lines.rend(),
                                       [](const std::string& l) { return l.starts_with("税率"); });
  EXPECT_EQ(Words(*lastHeader), (std::vector<std::string>{"税率", "2%", "1%", "対象外"}));
}

}  // namespace
}  // namespace tarvelo
