// "請求書" on the entry tab: the invoice of the chosen credit customer printed
// on a recording surface, and the entry display afterwards.
#include <QDate>

#include <string>
#include <vector>

#include "core/messages.h"
#include "entry/entry_tab_harness.h"

namespace tarvelo::testing {
namespace {

using fixtures::Row;
using Kind = RecordingPrintSurface::Kind;

// Row 0 of every file written here is this cash customer, so the credit customer is item 1 in the
// list.
const Row kCashCustomer = {"山田商店", "外現**", {{1, "999"}}};

class InvoicePrintTest : public EntryTabTest {
 protected:
  void SetUp() override {
    EntryTabTest::SetUp();
    // Seller details that the company, address and telephone texts expected below depend on.
    state_.settings.user = InvoiceSeller();
  }

  // March (closing on the 20th unless `attr` says otherwise) with the month before.
  void writeMarch(const char* attr = "外掛20日") {
    // Per the expected page, March holds 100 d on day d and February 10000 d, so each billed
    // amount shows which month it came from.
    writeMonth("M-3URI.DAT", {kCashCustomer, CustomerRow(attr, 100)});
    writeMonth("M-2URI.DAT", {kCashCustomer, CustomerRow(attr, 10000)});
  }
  // Selects sales, the month and the credit customer, then prints; the ASSERT only returns from
  // this helper, so callers check surfaces_.made themselves.
  void invoiceFor(int month) {
    clickKind("売上");
    clickMonth(month);
    clickItem(1);
    ASSERT_TRUE(button("Command10")->isEnabled());
    click("Command10");
  }

  // at(0) throws when no surface was made, so tests assert the count before calling this.
  const RecordingPrintSurface& page() const { return *surfaces_.made.at(0); }
  std::vector<RecordingPrintSurface::Operation> texts() const { return page().operationsOf(Kind::Print); }
  // The printed text at (x, y), or a failure naming the place.
  QString textAt(double x, double y) const {
    // Coordinates are compared exactly, and the first text at the place wins.
    for (const auto& op : texts())
      if (op.x1 == x && op.y1 == y) return op.text;
    // A non-fatal failure, and the empty result also makes the caller's comparison fail.
    ADD_FAILURE() << "nothing printed at " << x << ", " << y;
    return {};
  }
  bool printedAnywhere(const QString& part) const {
    for (const auto& op : texts())
      if (op.text.contains(part)) return true;
    return false;
  }
  // Box i shows day i + 1.
  QStringList dayBoxes() const {
    QStringList boxes;
    for (int i = 0; i < kDays; ++i) boxes << text(indexed("Text1", i));
    return boxes;
  }
  // The total without tax, then the total with tax, as their boxes show them.
  QStringList totals() const { return {text("Text2"), text("Text3")}; }
};

// Font size in points, place and text of one expected printed line.
struct Expected {
  double points;
  double x;
  double y;
  const char* text;
};

TEST_F(InvoicePrintTest, ClosingDayCustomerPrintsTheDesignedPage) {
  writeMarch();
  QStringList boxesWhilePrinting, totalsWhilePrinting;
  // Captures the display at the moment the page is printed, not after the tab has restored it.
  whilePrinting_ = [&] {
    boxesWhilePrinting = dayBoxes();
    totalsWhilePrinting = totals();
  };
  invoiceFor(3);

  // Only the confirmation is shown; a successful print adds no further message.
  EXPECT_EQ(messages(), QStringList{U("請求書の印刷を行います")});
  ASSERT_EQ(surfaces_.made.size(), 1u);
  EXPECT_EQ(surfaces_.documentNames.at(0), U("請求書"));
  EXPECT_EQ(page().documents(), 1);

  // Days 1 .. 20 from March (100 d), 21 .. 31 from February (10000 d):
  // 21,000 + 2,860,000 = 2,881,000; with tax Int(3,025,050) = 3,025,050.
  const std::vector<Expected> expected = {
      {20, 1000, 100, "請 求 書"},
      {14, 700, 750, "青葉 様"},
      {14, 7500, 750, "有限会社タルベロ"},
      {12, 7000, 1050, "東京都港区1-2-3"},
      {12, 7000, 1300, "TEL 03-1234-5678"},
      {12, 1800, 1480, " 3月期お買上明細"},
      {12, 200, 1900, "   1日          100"},
      {12, 200, 4000, "   8日          800"},
      {12, 2820, 1900, "   9日          900"},
      {12, 5740, 4000, "  24日      240,000"},
      {12, 5740, 2800, "  20日        2,000"},
      {12, 5740, 3100, "  21日      210,000"},
      {12, 8640, 1900, "  25日      250,000"},
      {12, 8640, 3700, "  31日      310,000"},
      {12, 8640, 4000, "消費税額    144,050 "},
      {12, 550, 4400, "消費税額:            144,050 "},
      {12, 4050, 4400, "当月金額:          2,881,000 "},
      {12, 7550, 4400, "合計金額:          3,025,050 "},
      {10, 550, 4800,
       "   毎度ありがとうございます。 3月分のご請求金額は上記の通りとなっております よろしくお願いいたします。"},
      {10, 3500, 5100, "お振込先:   みどり銀行 本店 普通預金 1234567"},
      {10, 650, 5500, " 21日以降は前月の金額です。"},
      {6, 8500, 7860, "Printed by Tarvelo V7.1.0.2"},
  };
  // Every text printed at an expected place must match its text, size and font, and at least one
  // must exist there.
  for (const Expected& e : expected) {
    bool found = false;
    for (const auto& op : texts()) {
      if (op.x1 != e.x || op.y1 != e.y) continue;
      found = true;
      EXPECT_EQ(op.text, U(e.text)) << "at " << e.x << ", " << e.y;
      EXPECT_EQ(op.fontSize, e.points) << e.text;
      EXPECT_EQ(op.fontName, U("ＭＳ 明朝")) << e.text;
    }
    EXPECT_TRUE(found) << e.text;
  }
  // The date printed at the top right is today's date, not the sheet date.
  EXPECT_EQ(textAt(9500, 300), QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
  // Title, customer, three seller lines, period heading and date make 7; then the 31 day lines,
  // the grid's tax line, the 3 summary texts and the 4 footer texts.
  EXPECT_EQ(texts().size(), 7u + 31u + 1u + 3u + 4u);

  // The font is named once, before the title.
  ASSERT_FALSE(page().operations().empty());
  // The font is named by the very first operation on the page.
  EXPECT_EQ(page().operations().front().kind, Kind::FontName);
  EXPECT_EQ(page().operationsOf(Kind::FontName).size(), 1u);

  // While the page is printed the entry display shows the billed period.
  ASSERT_EQ(boxesWhilePrinting.size(), kDays);
  // Index 19 is day 20, still March (2,000); index 20 is day 21, from February (210,000).
  EXPECT_EQ(boxesWhilePrinting[19], U("2,000 "));
  EXPECT_EQ(boxesWhilePrinting[20], U("210,000 "));
  EXPECT_EQ(totalsWhilePrinting, (QStringList{U("2,881,000 "), U("3,025,050 ")}));

  // Afterwards it shows March's own amounts again: 49,600 and Int(52,080).
  EXPECT_EQ(dayBoxes()[20], U("2,100 "));
  EXPECT_EQ(dayBoxes()[30], U("3,100 "));
  EXPECT_EQ(totals(), (QStringList{U("49,600 "), U("52,080 ")}));
  // The selected month and the row total are restored along with the boxes.
  EXPECT_EQ(state_.month.FileMonth, "-3");
  EXPECT_EQ(entry().SelRowTotal, Currency::fromInt(49600));
}

// Eight days per column, 300 apart from y 1900; day 31 falls in column (30 / 8) = 3, row 30 % 8 =
// 6, at y 3700.
TEST_F(InvoicePrintTest, EveryDayFallsInItsColumnAndRow) {
  writeMarch();
  invoiceFor(3);
  ASSERT_EQ(surfaces_.made.size(), 1u);
  const double columnX[] = {200, 2820, 5740, 8640};
  for (int d = 1; d <= kDays; ++d) {
    const QString line = textAt(columnX[(d - 1) / 8], 1900 + 300 * ((d - 1) % 8));
    // The day number is right-justified to four positions before 日.
    EXPECT_TRUE(line.startsWith(QString::number(d).rightJustified(4) + U("日"))) << line.toStdString();
  }
}

TEST_F(InvoicePrintTest, RulesAndFramesAtTheirDesignedPlaces) {
  writeMarch();
  invoiceFor(3);
  ASSERT_EQ(surfaces_.made.size(), 1u);
  struct Shape {
    double x1, y1, x2, y2;
  };
  const std::vector<Shape> lines = {{500, 550, 11000, 550},  {4000, 4350, 4000, 4700},  {7500, 4350, 7500, 4700},
                                    {450, 4750, 11050, 4750}, {450, 5350, 11050, 5350}, {450, 5400, 11050, 5400}};
  const std::vector<Shape> rectangles = {{450, 1750, 11050, 8000}, {500, 1800, 11000, 4300}, {500, 4350, 11000, 4700}};
  // Shapes are compared in drawing order, each drawn 1 wide; the ASSERT inside the lambda only
  // leaves the lambda.
  const auto check = [](const std::vector<RecordingPrintSurface::Operation>& drawn, const std::vector<Shape>& want) {
    ASSERT_EQ(drawn.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(drawn[i].x1, want[i].x1) << i;
      EXPECT_EQ(drawn[i].y1, want[i].y1) << i;
      EXPECT_EQ(drawn[i].x2, want[i].x2) << i;
      EXPECT_EQ(drawn[i].y2, want[i].y2) << i;
      EXPECT_EQ(drawn[i].drawWidth, 1) << i;
    }
  };
  check(page().operationsOf(Kind::Line), lines);
  check(page().operationsOf(Kind::Rectangle), rectangles);
}

// A month-end customer is billed from May's file alone.
TEST_F(InvoicePrintTest, MonthEndCustomerForMay) {
  // No April file: a month-end customer needs none.
  writeMonth("M-5URI.DAT", {kCashCustomer, {"青葉", "外掛月末", {{1, "1000"}, {31, "3000"}}}});
  invoiceFor(5);
  ASSERT_EQ(surfaces_.made.size(), 1u);
  EXPECT_EQ(textAt(1800, 1480), U(" 5月期お買上明細"));
  EXPECT_EQ(textAt(200, 1900), U("   1日        1,000"));
  EXPECT_EQ(textAt(8640, 3700), U("  31日        3,000"));
  EXPECT_TRUE(textAt(550, 4800).contains(U("。 5月分のご請求金額"))) << textAt(550, 4800).toStdString();
  // The note about amounts from the month before appears only when a closing day exists.
  EXPECT_FALSE(printedAnywhere(U("日以降は前月の金額です。")));
  EXPECT_EQ(dayBoxes()[0], U("1,000 "));
  EXPECT_EQ(dayBoxes()[30], U("3,000 "));
  // 4,000 × 1.05 = 4,200.
  EXPECT_EQ(totals(), (QStringList{U("4,000 "), U("4,200 ")}));
}

TEST_F(InvoicePrintTest, JanuaryTakesTheDaysAfterTheClosingDayFromThePreviousDecember) {
  // The 1s sit on days that must not be billed, so reading the wrong month shows up as 1 instead
  // of 700 or 800.
  writeMonth("M-1URI.DAT", {kCashCustomer, {"青葉", "無掛25日", {{25, "700"}, {26, "1"}}}});
  writeMonth("M-0URI.DAT", {kCashCustomer, {"青葉", "無掛25日", {{25, "1"}, {26, "800"}}}});
  invoiceFor(1);
  ASSERT_EQ(surfaces_.made.size(), 1u);
  EXPECT_EQ(textAt(8640, 1900), U("  25日          700"));
  EXPECT_EQ(textAt(8640, 2200), U("  26日          800"));
  // Days after the 25th come from the month before.
  EXPECT_EQ(textAt(650, 5500), U(" 26日以降は前月の金額です。"));
}

struct SummaryCase {
  const char* name;
  const char* attr;
  const char* march5;  // billed from March
  const char* feb25;   // billed from February
  const char* tax;
  const char* withoutTax;
  const char* withTax;
};
void PrintTo(const SummaryCase& c, std::ostream* os) { *os << c.name; }

class InvoiceSummaryTest : public InvoicePrintTest, public ::testing::WithParamInterface<SummaryCase> {};

// The expected figures are worked out by hand at 5 percent.
TEST_P(InvoiceSummaryTest, SummaryByTaxMode) {
  // The 99999 amounts sit on unbilled days, day 25 of March and day 5 of February; exclusive 4,000
  // + 6,000 = 10,000 adds 500, and inclusive 4,500 + 6,000 = 10,500 holds 500.
  const SummaryCase& c = GetParam();
  writeMonth("M-3URI.DAT", {kCashCustomer, {"青葉", c.attr, {{5, c.march5}, {25, "99999"}}}});
  writeMonth("M-2URI.DAT", {kCashCustomer, {"青葉", c.attr, {{5, "99999"}, {25, c.feb25}}}});
  invoiceFor(3);
  ASSERT_EQ(surfaces_.made.size(), 1u);
  // Summary amounts are right-justified to 20 positions after their label, and the grid's tax line
  // to 12.
  EXPECT_EQ(textAt(550, 4400), U("消費税額:") + U(c.tax).rightJustified(20));
  EXPECT_EQ(textAt(4050, 4400), U("当月金額:") + U(c.withoutTax).rightJustified(20));
  EXPECT_EQ(textAt(7550, 4400), U("合計金額:") + U(c.withTax).rightJustified(20));
  EXPECT_EQ(textAt(8640, 4000), U("消費税額") + U(c.tax).rightJustified(12));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, InvoiceSummaryTest,
    ::testing::Values(SummaryCase{"TaxExclusive", "外掛20日", "4000", "6000", "500 ", "10,000 ", "10,500 "},
                      SummaryCase{"TaxInclusive", "内掛20日", "4500", "6000", "500 ", "10,000 ", "10,500 "},
                      SummaryCase{"TaxFree", "無掛20日", "4000", "6000", "0 ", "10,000 ", "10,000 "}),
    [](const auto& info) { return std::string(info.param.name); });

// Cancelling the confirmation must make no surface, leave the display as it was, and change no
// byte of any file in the data folder.
TEST_F(InvoicePrintTest, CancelChangesNothing) {
  writeMarch();
  clickKind("売上");
  clickMonth(3);
  clickItem(1);
  const QStringList boxes = dayBoxes();
  const auto folder = fixtures::FolderBytes(dataDir_);
  AnswerAll(dialogs_, kAnswerCancel);
  click("Command10");
  EXPECT_EQ(messages(), QStringList{U("請求書の印刷を行います")});
  EXPECT_TRUE(surfaces_.made.empty());
  EXPECT_EQ(dayBoxes(), boxes);
  EXPECT_EQ(totals(), (QStringList{U("49,600 "), U("52,080 ")}));
  EXPECT_TRUE(fixtures::DifferingFiles(folder, fixtures::FolderBytes(dataDir_)).empty());
}

// One failure case: the February rows (empty means no file is written), the printer error, March's
// day 1 and how its box shows it, the expected second message, and whether a surface is made.
struct FailureCase {
  const char* name;
  std::vector<Row> february;  // empty: no February file
  const char* printerError;   // "" for a working printer
  const char* marchDay1;      // March's day 1
  const char* marchDay1Shown;  // as its box shows it
  std::string said;
  bool pageDrawn;
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class InvoiceFailureTest : public InvoicePrintTest, public ::testing::WithParamInterface<FailureCase> {};

// One message after the confirmation, no page output, and the entry display
// shows March's own figures afterwards.
TEST_P(InvoiceFailureTest, OneMessageNothingPrintedDisplayRestored) {
  const FailureCase& c = GetParam();
  Row march = CustomerRow("外掛20日", 100);
  // amount[1] is day 1 of the row.
  march.amount[1] = c.marchDay1;
  writeMonth("M-3URI.DAT", {kCashCustomer, march});
  if (!c.february.empty()) writeMonth("M-2URI.DAT", c.february);
  surfaces_.failWith = U(c.printerError);
  invoiceFor(3);

  const QStringList shown = messages();
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[1], QString::fromStdString(c.said));
  EXPECT_EQ(dialogs_.shown()[1].icon, Icon::Warning);
  // Only the printer failure makes a surface, and no case completes a document.
  EXPECT_EQ(surfaces_.made.size(), c.pageDrawn ? 1u : 0u);
  for (const auto& surface : surfaces_.made) EXPECT_EQ(surface->documents(), 0);

  const QStringList boxes = dayBoxes();
  // After the failure the boxes show March's own amounts again, including the overridden day 1.
  EXPECT_EQ(boxes[0], U(c.marchDay1Shown));
  EXPECT_EQ(boxes[20], U("2,100 "));
  EXPECT_EQ(state_.month.FileMonth, "-3");
}

// 10,000,000,000 exceeds the widest day amount, 9,999,999,999, that the page can print.
INSTANTIATE_TEST_SUITE_P(
    Failures, InvoiceFailureTest,
    ::testing::Values(
        FailureCase{"MonthBeforeMissing", {}, "", "1", "1 ",
                    InvoiceFileMissing(DataFileName(2, "URI", "M-2URI.DAT"), true), false},
        FailureCase{"MonthBeforeHoldsAnotherCustomer",
                    {kCashCustomer, {"緑屋", "外掛20日", {{25, "5000"}}}},
                    "",
                    "1",
                    "1 ",
                    InvoiceCustomerRowOther(DataFileName(2, "URI", "M-2URI.DAT"), 2, "緑屋", "青葉"),
                    false},
        FailureCase{"AmountTooWideForItsColumn", {kCashCustomer, CustomerRow("外掛20日", 10000)}, "", "10000000000",
                    "10,000,000,000 ", InvoiceAmountTooWide(), false},
        FailureCase{"PrinterFails", {kCashCustomer, CustomerRow("外掛20日", 10000)}, "プリンタが応答しません", "1",
                    "1 ", InvoiceNotPrinted("プリンタが応答しません", CopyTakenBack::Wholly), true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvelo::testing
