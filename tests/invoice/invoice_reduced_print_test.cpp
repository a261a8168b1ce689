// "請求書" for a customer who buys at the reduced rate, billed for a period
// across a change of that rate: each month's days at the month's rate, as the
// page reaches the printer, with figures computed here independently.
#include <string>
#include <vector>

#include <QRectF>

#include "core/fixed_field.h"
#include "entry/entry_tab_harness.h"
#include "ledger/tax_rates.h"

namespace tarvelo::testing {
namespace {

using Kind = RecordingPrintSurface::Kind;

// A customer closing on the 20th billed for April: March 21 .. 31 (10000 d
// each) at 8 %, April 1 .. 20 (100 d each) at 1 %.
//   March: 10000 x (21 + .. + 31) = 2,860,000; with tax 3,088,800; tax 228,800
//   April: 100 x (1 + .. + 20)    =    21,000; with tax    21,210; tax     210
class ReducedPrintTest : public EntryTabTest {
 protected:
  void SetUp() override {
    EntryTabTest::SetUp();
    state_.settings.user = InvoiceSeller();
    state_.settings.TaxRate = Currency::fromInt(10);
    state_.settings.TaxFactor = TaxFactorOf(state_.settings.TaxRate);
    state_.settings.reduced.items = {{"URI", "青葉"}};
    SetReducedRateFrom(state_.settings.reduced, 4, Currency::fromInt(1));
  }
  void printApril() {
    writeMonth("M-4URI.DAT", {CustomerRow("外掛20日", 100)});
    writeMonth("M-3URI.DAT", {CustomerRow("外掛20日", 10000)});
    clickKind("売上");
    clickMonth(4);
    clickItem(0);
    click("Command10");
    ASSERT_EQ(surfaces_.made.size(), 1u) << messages().join('|').toStdString();
  }
  std::vector<RecordingPrintSurface::Operation> texts() const {
    return surfaces_.made.at(0)->operationsOf(Kind::Print);
  }
  bool printed(const std::string& text) const {
    for (const auto& op : texts())
      if (op.text == U(text)) return true;
    ADD_FAILURE() << "not printed: " << text;
    return false;
  }
  bool printedAnything(const std::string& part) const {
    for (const auto& op : texts())
      if (op.text.contains(U(part))) return true;
    return false;
  }
};

std::string Yen(const char* amount) { return RightAligned(amount, 16) + "円"; }
std::string Summary(const char* caption, const char* amount) { return caption + RightAligned(amount, 20); }

TEST_F(ReducedPrintTest, AQualifiedInvoiceStatesEachRateOfThePeriodAndTheMark) {
  state_.settings.invoice = {"T7000012050002", "食料品", ""};
  printApril();
  EXPECT_TRUE(printed("8%対象        税抜金額" + Yen("2,860,000") + "  消費税額" + Yen("228,800") + "  税込金額" +
                      Yen("3,088,800")));
  EXPECT_TRUE(printed("1%対象        税抜金額" + Yen("21,000") + "  消費税額" + Yen("210") + "  税込金額" +
                      Yen("21,210")));
  EXPECT_TRUE(printed("※軽減税率対象"));
  // The page's sums are the sums of the rate lines.
  EXPECT_TRUE(printed(Summary("当月金額:", "2,881,000 ")));
  EXPECT_TRUE(printed(Summary("消費税額:", "229,010 ")));
  EXPECT_TRUE(printed(Summary("合計金額:", "3,110,010 ")));
  // And so are the amounts of its line in the index of the kept copies.
  const std::string index = fixtures::ReadBytes(file("請求書控/一覧.csv"));
  EXPECT_NE(index.find("\"2881000\",\"229010\",\"3110010\""), std::string::npos) << index;
}

TEST_F(ReducedPrintTest, TheQualifiedPageKeepsItsTextsApartAndOnOnePage) {
  state_.settings.invoice = {"T7000012050002", "食料品", ""};
  printApril();
  EXPECT_EQ(surfaces_.made.at(0)->documents(), 1);
  const auto ops = texts();
  const auto box = [](const RecordingPrintSurface::Operation& op) {
    const double em = op.fontSize * 20;
    return QRectF(op.x1, op.y1, PrintedWidth(op.text.toStdString()) * em / 2, em);
  };
  for (std::size_t i = 0; i < ops.size(); ++i) {
    EXPECT_LE(box(ops[i]).bottom(), 8000) << ops[i].text.toStdString();
    EXPECT_LE(box(ops[i]).right(), 11050) << ops[i].text.toStdString();
    for (std::size_t j = i + 1; j < ops.size(); ++j)
      EXPECT_FALSE(box(ops[i]).intersects(box(ops[j])))
          << ops[i].text.toStdString() << " / " << ops[j].text.toStdString();
  }
}

TEST_F(ReducedPrintTest, AnUnregisteredSellersPageGainsTheAmountsWithTaxOfTheReducedRates) {
  printApril();
  EXPECT_TRUE(printed("軽減税率対象 8%  税込金額" + Yen("3,088,800")));
  EXPECT_TRUE(printed("軽減税率対象 1%  税込金額" + Yen("21,210")));
  EXPECT_FALSE(printedAnything("登録番号"));
  EXPECT_TRUE(printed(Summary("合計金額:", "3,110,010 ")));
}

TEST_F(ReducedPrintTest, AStandardCustomerOfTheSameShopPrintsAsBefore) {
  state_.settings.reduced.items.clear();
  printApril();
  EXPECT_FALSE(printedAnything("軽減"));
  // 2,881,000 at 10 %.
  EXPECT_TRUE(printed(Summary("合計金額:", "3,169,100 ")));
}

}  // namespace
}  // namespace tarvelo::testing
