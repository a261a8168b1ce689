// The qualified invoice page and its dated period: the real dates, the added
// texts with their figures, and today's page kept as it is around them.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <variant>

#include "core/error.h"
#include "invoice/invoice_page.h"
#include "invoice/invoice_period.h"

namespace tarvelo {
namespace {

// This test's own period case, kept apart from the other test file's PeriodCase by this file's
// unnamed namespace.
struct PeriodCase {
  const char* name;
  int year, month, closingDay;
  CalendarDate first, last;
};

class DatedPeriodTest : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(DatedPeriodTest, RealDatesWithTheYear) {
  const PeriodCase& c = GetParam();
  // The period runs from the day after the closing day in the month before through the closing
  // day; closing day 31 bills the whole month.
  const InvoicePeriod p = PeriodOf(c.year, c.month, c.closingDay);
  EXPECT_EQ(p.first, c.first);
  EXPECT_EQ(p.last, c.last);
}

// Closing on the 20th in January 2019 starts on 21 December 2018, so the year changes too; with
// closing day 30, March 2023 starts on 1 March because February has no 30th, and February 2023
// ends on the 28th.
INSTANTIATE_TEST_SUITE_P(
    Cases, DatedPeriodTest,
    ::testing::Values(PeriodCase{"ClosingFifteenthJune", 2018, 6, 15, {2018, 5, 16}, {2018, 6, 15}},
                      PeriodCase{"MonthEndJune", 2018, 6, 31, {2018, 6, 1}, {2018, 6, 30}},
                      PeriodCase{"ClosingTwentiethJanuary", 2019, 1, 20, {2018, 12, 21}, {2019, 1, 20}},
                      PeriodCase{"MonthEndJanuary", 2019, 1, 31, {2019, 1, 1}, {2019, 1, 31}},
                      PeriodCase{"MonthEndDecember", 2019, 12, 31, {2019, 12, 1}, {2019, 12, 31}},
                      PeriodCase{"MonthEndLeapFebruary", 2024, 2, 31, {2024, 2, 1}, {2024, 2, 29}},
                      PeriodCase{"MonthEndFebruary", 2023, 2, 31, {2023, 2, 1}, {2023, 2, 28}},
                      PeriodCase{"ClosingTwentyFifthLeapFebruary", 2024, 2, 25, {2024, 1, 26}, {2024, 2, 25}},
                      PeriodCase{"ClosingTwentyFifthAfterLeapFebruary", 2024, 3, 25, {2024, 2, 26}, {2024, 3, 25}},
                      PeriodCase{"CenturyIsNoLeapYear", 2100, 2, 31, {2100, 2, 1}, {2100, 2, 28}},
                      // A closing day the month before does not have: nothing of it is billed.
                      PeriodCase{"ClosingThirtiethAfterFebruary", 2023, 3, 30, {2023, 3, 1}, {2023, 3, 30}},
                      // One the billed month does not have closes on its last day.
                      PeriodCase{"ClosingThirtiethInFebruary", 2023, 2, 30, {2023, 1, 31}, {2023, 2, 28}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DatedPeriod, BusinessYearFromTheFolderNameAndTheDateTexts) {
  // The year is read from the folder name's leading digits, so "2018_bak" still gives 2018; names
  // not beginning with a year give 0.
  EXPECT_EQ(BusinessYearOf("2018"), 2018);
  EXPECT_EQ(BusinessYearOf("2018_bak"), 2018);
  EXPECT_EQ(BusinessYearOf("R5"), 0);
  EXPECT_EQ(BusinessYearOf("令和8年"), 0);
  // The long text has unpadded numbers, and the short text pads month and day to two digits.
  EXPECT_EQ(LongDateText({2018, 5, 16}), "2018年5月16日");
  EXPECT_EQ(ShortDateText({2018, 5, 6}), "2018/05/06");
}

InvoiceSheet Sheet(bool taxFree) {
  InvoiceSheet s;
  s.customer = "株式会社ミナト商会";
  s.user.UserCompany = "山田屋";
  s.user.UserAddress = "東京都千代田区神田1-2-3";
  s.user.UserPhone = "03-1234-5678";
  s.month = 6;
  s.date = "2018/06/20";
  s.figures.closingDay = 15;
  s.figures.totals.withoutTax = Currency::fromInt(123456);
  s.figures.tax = Currency::fromInt(12345);
  s.figures.totals.withTax = Currency::fromInt(135801);
  // Raw 65000 is the rate the page shows as 6.5%.
  s.qualified = QualifiedPart{"T7000012050002", PeriodOf(2018, 6, 15), "一二三四五六七八九十一二三四五六七八九十",
                              Currency::fromRaw(6'5000), taxFree};
  return s;
}

// Each text of the page with its place and the size in force.
using Placed = std::tuple<double, double, double, std::string>;
// Pairs each text with the most recent font size before it, or 0 when none came earlier.
std::vector<Placed> PlacedTexts(const PrintedPage& page) {
  std::vector<Placed> out;
  double points = 0;
  for (const PageElement& e : page.elements()) {
    if (const auto* size = std::get_if<PageFontSize>(&e)) points = size->points;
    if (const auto* t = std::get_if<PageText>(&e)) out.emplace_back(t->x, t->y, points, t->text);
  }
  return out;
}

// The position, the size and the text must all match exactly.
bool Holds(const std::vector<Placed>& texts, const Placed& wanted) {
  return std::find(texts.begin(), texts.end(), wanted) != texts.end();
}

TEST(QualifiedInvoicePage, AddsNumberPeriodContentAndTheAmountsPerRate) {
  const auto texts = PlacedTexts(LayOutInvoice(Sheet(false)));
  EXPECT_TRUE(Holds(texts, {7000, 1545, 10, "登録番号 T7000012050002"}));
  EXPECT_TRUE(Holds(texts, {700, 1070, 10, "取引期間 2018年5月16日～2018年6月15日"}));
  EXPECT_TRUE(Holds(texts, {700, 1270, 10, "取引内容 一二三四五六七八九十一二三四五六七八九十"}));
  EXPECT_TRUE(Holds(texts, {650, 5800, 10, "税率別内訳"}));
  EXPECT_TRUE(Holds(texts, {650, 6050, 10,
                            "6.5%対象      税抜金額         123,456円  消費税額          12,345円  税込金額         "
                            "135,801円"}));
}

TEST(QualifiedInvoicePage, TaxFreeCustomerHasItsAmountAndNoRate) {
  const auto texts = PlacedTexts(LayOutInvoice(Sheet(true)));
  EXPECT_TRUE(Holds(texts, {650, 6050, 10, "消費税対象外  金額             123,456円"}));
}

// The qualified page is today's page with the five texts added: nothing of it
// moves, and without a registration nothing is added.
TEST(QualifiedInvoicePage, KeepsTodaysPageAroundTheAddedTexts) {
  InvoiceSheet plain = Sheet(false);
  plain.qualified.reset();
  const auto today = PlacedTexts(LayOutInvoice(plain));
  auto qualified = PlacedTexts(LayOutInvoice(Sheet(false)));
  // Without a registration, no text of the page carries the registration label.
  for (const Placed& t : today) EXPECT_EQ(std::get<3>(t).find("登録番号"), std::string::npos);
  const std::vector<std::pair<double, double>> added = {{7000, 1545}, {700, 1070}, {700, 1270}, {650, 5800},
                                                         {650, 6050}};
  const auto before = qualified.size();
  // Removes the texts at the five added places: exactly five must go, and what is left must equal
  // the plain page in order.
  std::erase_if(qualified, [&added](const Placed& t) {
    return std::find(added.begin(), added.end(), std::pair{std::get<0>(t), std::get<1>(t)}) != added.end();
  });
  EXPECT_EQ(before - qualified.size(), added.size());
  EXPECT_EQ(qualified, today);
}

// The summary holds 19 places, the amounts per rate 16 before "円".
TEST(QualifiedInvoicePage, AnAmountTooWideForItsColumnIsRefused) {
  InvoiceSheet sheet = Sheet(false);
  // 100,000,000,000,000 takes 19 places with its commas, so it fits the summary but not the 16
  // places before 円.
  sheet.figures.totals.withoutTax = Currency::fromInt(100'000'000'000'000);
  InvoiceSheet plain = sheet;
  plain.qualified.reset();
  EXPECT_NO_THROW(LayOutInvoice(plain));
  EXPECT_THROW(LayOutInvoice(sheet), Error);
}

}  // namespace
}  // namespace tarvelo
