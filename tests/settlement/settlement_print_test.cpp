// "決算印刷": the confirmation and the printed page on the recording surface,
// checked by texts and twip positions.
#include <QFontMetricsF>
#include <QImage>
#include <QRectF>

#include "core/fixed_field.h"
#include "core/messages.h"
#include "platform/fonts.h"
#include "settlement_tab_harness.h"

namespace tarvelo::testing {
namespace {

using Op = RecordingPrintSurface::Operation;
using Kind = RecordingPrintSurface::Kind;

// Builds one expected cell as a QString: the text right-aligned by RightAligned to a fixed width,
// 14 characters for the month, total and inventory rows and 17 for list amounts.
QString Field(const std::string& text, std::size_t width = 14) { return U(RightAligned(text, width)); }

// Adds to the tab fixture a view of the texts printed on the recorded surface.
class SettlementPrintTest : public SettlementTabTest {
 protected:
  // The printed texts of the one page printed.
  std::vector<Op> printedTexts() const {
    // Exactly one surface must have been made; with none an empty list comes back, so the callers'
    // asserts fail instead of reading past the end.
    EXPECT_EQ(surfaces_.made.size(), 1u);
    if (surfaces_.made.empty()) return {};
    return surfaces_.made.back()->operationsOf(Kind::Print);
  }
};

// The text printed at (x, y), or null.
const Op* TextAt(const std::vector<Op>& texts, double x, double y) {
  for (const Op& op : texts)
    if (op.x1 == x && op.y1 == y) return &op;
  return nullptr;
}

TEST_F(SettlementPrintTest, CancelPrintsNothing) {
  WriteSmallYear(dataDir());
  clickShow();
  // The one confirmation box gets Cancel, and no print surface may be made after it.
  answers_ = {kAnswerCancel};
  clickPrint();
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages()[0], U("決算書類を印刷します"));
  EXPECT_EQ(dialogs_.shown()[0].buttons, Buttons::OkCancel);
  EXPECT_EQ(dialogs_.shown()[0].icon, Icon::None);
  EXPECT_EQ(state_.PrintAnswer, kAnswerCancel);
  EXPECT_TRUE(surfaces_.made.empty());
}

TEST_F(SettlementPrintTest, OnePageWithTitleMonthRowsTotalsAndInventory) {
  WriteSmallYear(dataDir());
  clickShow();
  // Both inventories are confirmed before printing so that the inventory block has figures to
  // print.
  enter("Text6", QStringLiteral("1500"));
  enter("Text7", QStringLiteral("2000"));
  clickPrint();
  EXPECT_EQ(state_.PrintAnswer, kAnswerOk);
  ASSERT_EQ(surfaces_.made.size(), 1u);
  const RecordingPrintSurface& page = *surfaces_.made[0];
  EXPECT_EQ(page.documents(), 1);
  ASSERT_FALSE(page.operations().empty());
  EXPECT_EQ(page.operations().front().kind, Kind::FontName);
  EXPECT_EQ(page.operations().front().text, U("ＭＳ 明朝"));
  EXPECT_EQ(page.operations().back().kind, Kind::EndDocument);

  const std::vector<Op> texts = printedTexts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0].text, U("2003期　収支内訳書"));
  EXPECT_EQ(texts[0].x1, 1000);
  EXPECT_EQ(texts[0].y1, 100);
  EXPECT_EQ(texts[0].fontSize, 20);
  for (const Op& op : texts) EXPECT_EQ(op.fontName, U("ＭＳ 明朝"));

  // The twelve month rows at X 500, one line of 11 points (220 twips) below
  // the other from Y 950, so December ends above the rule at 3620.
  std::vector<Op> rows;
  // X 500 and Y from 950 up to 3620 leave out the title at Y 100 and the total row at 3650.
  for (const Op& op : texts)
    if (op.x1 == 500 && op.y1 >= 950 && op.y1 < 3620) rows.push_back(op);
  ASSERT_EQ(rows.size(), 12u);
  // Rows step by 220 twips, so December sits at 950 + 220 × 11 = 3370.
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].y1, 950 + 220 * i) << i;
  for (const Op& row : rows) EXPECT_EQ(row.fontSize, 11);
  // January's net margin is 1,798 / 3,148 = 57.12 %.
  EXPECT_EQ(rows[0].text, U("   1月") + Field("3,148") + Field("1,050") + Field("300") + Field("2,098") +
                              Field("1,798") + Field("57.12%"));
  EXPECT_EQ(rows[1].text, U("   2月") + Field("2,100") + Field("0") + Field("0") + Field("2,100") + Field("2,100") +
                              Field("100.00%"));
  // With no sales the margin cell prints as ".00%".
  EXPECT_EQ(rows[2].text, U("   3月") + Field("0") + Field("525") + Field("200") + Field("-525") + Field("-725") +
                              Field(".00%"));
  EXPECT_EQ(rows[11].text, U("  12月") + Field("0") + Field("0") + Field("0") + Field("0") + Field("0") + Field(".00%"));

  // The total row agrees with the month rows.
  const Op* total = TextAt(texts, 500, 3650);
  ASSERT_NE(total, nullptr);
  // 5,248 is 3,148 + 2,100, and 3,173 / 5,248 gives 60.46 %.
  EXPECT_EQ(total->text, U("  合計") + Field("5,248") + Field("1,575") + Field("500") + Field("3,673") + Field("3,173") +
                             Field("60.46%"));

  // The inventory block as the tab shows it.
  const std::pair<double, QString> inventory[] = {
      {760, Field("1,500")}, {3520, Field("2,000")}, {6120, Field("3,673")}, {8700, Field("174")}};
  // Opening 1,500 and closing 2,000 at X 760 and 3520, then the profit 3,173 - 1,500 + 2,000 =
  // 3,673 and the tax 174, all on the line at Y 4600.
  for (const auto& [x, expected] : inventory) {
    const Op* found = TextAt(texts, x, 4600);
    ASSERT_NE(found, nullptr) << x;
    EXPECT_EQ(found->text, expected);
  }

  // The lists with their amounts aligned at the designed X.
  const std::tuple<double, double, double, QString, QString> items[] = {
      {560, 2000, 5630, U("B食堂"), Field("3,150", 17)},
      {560, 2000, 5860, U("A商店"), Field("2,098", 17)},
      {4200, 5400, 5630, U("C問屋"), Field("1,575", 17)},
      {7650, 9000, 5630, U("家賃"), Field("500", 17)}};
  for (const auto& [nameX, amountX, y, name, amount] : items) {
    const Op* nameOp = TextAt(texts, nameX, y);
    const Op* amountOp = TextAt(texts, amountX, y);
    ASSERT_NE(nameOp, nullptr) << name.toStdString();
    ASSERT_NE(amountOp, nullptr) << name.toStdString();
    // Names are padded with blanks to 19 UTF-16 units, so "家賃" gets 17.
    EXPECT_EQ(nameOp->text, name + QString(19 - name.size(), QLatin1Char(' ')));
    EXPECT_EQ(amountOp->text, amount);
  }

  // Rules: the first and last of width 2.
  const std::vector<Op> lines = page.operationsOf(Kind::Line);
  // Eight rules: the first at Y 550 and the last at Y 15800, reaching X 11000.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines.front().drawWidth, 2);
  EXPECT_EQ(lines.front().y1, 550);
  EXPECT_EQ(lines[1].drawWidth, 1);
  EXPECT_EQ(lines.back().drawWidth, 2);
  EXPECT_EQ(lines.back().y1, 15800);
  EXPECT_EQ(lines.back().x2, 11000);
}

// Amounts of i × 100 give a January total of 100 × (1 + … + 44) = 99,000 in Label70.
TEST_F(SettlementPrintTest, AKindWithFortyFourItemsEndsWithTheOthersLine) {
  // Expenses 1 .. 44 with monthly amounts 1 .. 44 in January: the 44th line
  // gathers the smallest, 1 x 1.
  std::vector<fixtures::Row> rows;
  std::vector<fixtures::Row> january;
  for (int i = 1; i <= 44; ++i) {
    const std::string name = "経費" + std::to_string(i);
    rows.push_back({name, "無現**", {}});
    january.push_back({name, "無現**", {{1, std::to_string(i * 100)}}});
  }
  fixtures::WriteKind(dataDir(), "kei", rows, {{1, january}});
  clickShow();
  EXPECT_EQ(text("Label70"), U("99,000 "));
  clickPrint();

  std::vector<Op> names, amounts;
  for (const Op& op : printedTexts()) {
    // X 7650 and 9000 are the name and amount columns of the expense list.
    if (op.x1 == 7650) names.push_back(op);
    if (op.x1 == 9000) amounts.push_back(op);
  }
  ASSERT_EQ(names.size(), 44u);
  ASSERT_EQ(amounts.size(), 44u);
  for (std::size_t p = 1; p <= 44; ++p) {
    // Lines step by 230 twips, from 5630 for the first to 15520 for the 44th.
    EXPECT_EQ(names[p - 1].y1, 5400 + 230 * p) << p;
    EXPECT_EQ(amounts[p - 1].y1, 5400 + 230 * p) << p;
  }
  // Items run from the largest down: 経費44 with 4,400 comes first, 経費2 sits at position 43, and the
  // 100 of 経費1 is folded into the closing "その他合計 1件" line.
  EXPECT_EQ(names[0].text, U(LeftAligned("経費44", 19)));
  EXPECT_EQ(amounts[0].text, Field("4,400", 17));
  EXPECT_EQ(names[42].text, U(LeftAligned("経費2", 19)));
  EXPECT_EQ(names[43].text, U(LeftAligned("その他合計 1件", 19)));
  EXPECT_EQ(amounts[43].text, Field("100", 17));
}

// Where a printed text leaves ink, in twips, measured in the font the page
// names as a 1440-dpi device draws it; empty for a text of blanks. Blanks
// around the text leave none (Qt's tight rectangle would count them).
QRectF InkOf(const Op& text) {
  // Blanks at both ends are skipped, so right-aligned padding leaves no ink; an all-blank text
  // gives an empty rectangle, which intersects nothing.
  qsizetype first = 0, end = text.text.size();
  while (first < end && text.text[first].isSpace()) ++first;
  while (end > first && text.text[end - 1].isSpace()) --end;
  if (first == end) return {};
  // A 1 × 1 image at 1440 dots per inch makes one device pixel one twip, so the metrics come out
  // in twips.
  QImage device(1, 1, QImage::Format_Mono);
  device.setDotsPerMeterX(qRound(1440 / 0.0254));
  device.setDotsPerMeterY(qRound(1440 / 0.0254));
  const QFontMetricsF metrics(QFont(JapaneseFont(text.fontName, text.fontSize), &device), &device);
  const QRectF ink = metrics.tightBoundingRect(text.text.mid(first, end - first));
  // tightBoundingRect is relative to the baseline, so the rectangle is moved right by the advance
  // of the skipped blanks and down by the ascent below the text's Y.
  return ink.translated(text.x1 + metrics.horizontalAdvance(text.text.left(first)), text.y1 + metrics.ascent());
}

TEST_F(SettlementPrintTest, NothingOnThePagePrintsOverAnythingElse) {
  // Forty-five items of every kind, with the longest names and amounts from
  // nine to seventeen and more characters, all in January; the 44th line
  // gathers the last two.
  const std::string names[] = {"株式会社青葉本社第二営業部北関東支所", "ABCDEFGHIJKLMNOPQRS",
                               "ｱｵﾊﾞ商事株式会社本社第二営業部北関東支所", "１２３４５６７８９０１２３４５６７８９０",
                               "12345678901234567890"};
  const char* amounts[] = {"20000000000000", "135802467", "1234567890"};
  // Each kind gets 45 items in January, with names cycling through five and amounts through three,
  // so every list overflows its 44 lines.
  for (const char* kind : {"uri", "shi", "kei"}) {
    std::vector<fixtures::Row> rows, january;
    for (int i = 0; i < 45; ++i) {
      const std::string& name = names[i % std::size(names)];
      rows.push_back({name, "無現**", {}});
      january.push_back({name, "無現**", {{1, amounts[i % std::size(amounts)]}}});
    }
    fixtures::WriteKind(dataDir(), kind, rows, {{1, january}});
  }
  clickShow();
  // The boxes are filled without Enter, at figures the print still accepts.
  box("Text6")->setText(QStringLiteral("99999999999999"));
  box("Text7")->setText(QStringLiteral("-9999999999999"));
  clickPrint();
  // Only the confirmation appears, so nothing was refused.
  ASSERT_EQ(messages().size(), 1);

  const std::vector<Op> texts = printedTexts();
  // The three lists alone give 44 names each, so 132 texts or fewer means a list went missing.
  ASSERT_GT(texts.size(), 3u * 44);
  std::vector<QRectF> inks;
  for (const Op& text : texts) inks.push_back(InkOf(text));
  // Every pair of texts is compared once, with j running after i.
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const QRectF& ink = inks[i];
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      EXPECT_FALSE(ink.intersects(inks[j]))
          << texts[i].text.toStdString() << " at " << texts[i].x1 << "," << texts[i].y1 << " and "
          << texts[j].text.toStdString() << " at " << texts[j].x1 << "," << texts[j].y1;
    }
    for (const Op& rule : surfaces_.made.back()->operationsOf(Kind::Line)) {
      // Rules are taken as horizontal at y1; a rule touches the ink when their X spans overlap and
      // y1 falls between the ink's top and bottom.
      const bool across = ink.left() < rule.x2 && rule.x1 < ink.right();
      EXPECT_FALSE(across && ink.top() <= rule.y1 && rule.y1 <= ink.bottom())
          << texts[i].text.toStdString() << " on the rule at " << rule.y1;
    }
  }
}

TEST_F(SettlementPrintTest, ADigitOnlyNamePrintsAsItsText) {
  fixtures::WriteKind(dataDir(), "uri", {{"12345678901234567890", "無現**", {}}},
                      {{1, {{"12345678901234567890", "無現**", {{1, "1000"}}}}}});
  clickShow();
  clickPrint();
  ASSERT_EQ(messages().size(), 1);
  const std::vector<Op> texts = printedTexts();
  const Op* name = TextAt(texts, 560, 5630);
  ASSERT_NE(name, nullptr);
  // Twenty digits print as the first 19 characters, filling the name field without blanks.
  EXPECT_EQ(name->text, U("1234567890123456789"));
}

TEST_F(SettlementPrintTest, AMonthWhoseCostsAddUpBeyondTheRangeOfAmountsPrintsItsMargin) {
  // Purchases and expenses of 950,000,000,000,000 together against sales of
  // 900,000,000,000,000.
  fixtures::WriteKind(dataDir(), "uri", {{"A", "無現**", {}}}, {{1, {{"A", "無現**", {{1, "900000000000000"}}}}}});
  fixtures::WriteKind(dataDir(), "shi", {{"B", "無現**", {}}}, {{1, {{"B", "無現**", {{1, "500000000000000"}}}}}});
  fixtures::WriteKind(dataDir(), "kei", {{"C", "無現**", {}}}, {{1, {{"C", "無現**", {{1, "450000000000000"}}}}}});
  clickShow();
  clickPrint();
  ASSERT_EQ(messages().size(), 1);
  const std::vector<Op> texts = printedTexts();
  const Op* january = TextAt(texts, 500, 950);
  ASSERT_NE(january, nullptr);
  // The costs of 500 + 450 = 950 trillion exceed the largest amount, about 922 trillion, yet the
  // margin (900 - 950) / 900 still prints as -5.56 %.
  EXPECT_TRUE(january->text.endsWith(Field("-5.56%"))) << january->text.toStdString();
}

TEST_F(SettlementPrintTest, AFigureTooLargeToPrintIsNamed) {
  WriteSmallYear(dataDir());
  clickShow();
  box("Text7")->setText(QStringLiteral("99999999999999999999"));  // typed, not confirmed
  // Print reads the box as typed and refuses its twenty digits; the second message names 期末棚卸額,
  // and no surface is made.
  clickPrint();
  ASSERT_EQ(messages().size(), 2);
  EXPECT_EQ(messages()[1], U(FigureTooLargeToPrint("期末棚卸額")));
  EXPECT_EQ(dialogs_.shown()[1].icon, Icon::Warning);
  EXPECT_TRUE(surfaces_.made.empty());
}

TEST_F(SettlementPrintTest, APrinterFailureIsReportedAsAWarning) {
  WriteSmallYear(dataDir());
  clickShow();
  // failWith makes the recording surface fail with this text, which the warning must carry.
  surfaces_.failWith = U("プリンターが応答しません");
  clickPrint();
  ASSERT_EQ(messages().size(), 2);
  EXPECT_TRUE(messages()[1].contains(U("プリンターが応答しません")));
  EXPECT_EQ(dialogs_.shown()[1].icon, Icon::Warning);
}

}  // namespace
}  // namespace tarvelo::testing
