#include "invoice/invoice_page.h"

#include <vector>

#include "core/error.h"
#include "core/fixed_field.h"
#include "core/messages.h"
#include "core/number_format.h"

namespace tarvelo {

namespace {

// Widths of the right-aligned fields: day numbers, day amounts, the tax line
// of the detail frame and the summary amounts. With them the last digit of
// every amount in a column falls on the nineteenth half-width position.
constexpr std::size_t kDayNumberWidth = 4;
constexpr std::size_t kDayAmountWidth = 13;
constexpr std::size_t kDetailTaxWidth = 12;
constexpr std::size_t kSummaryWidth = 20;

// Detail grid: four columns of eight rows, 300 twips apart.
constexpr double kColumnX[] = {200, 2820, 5740, 8640};
constexpr double kGridTop = 1900;
constexpr double kRowStep = 300;
constexpr int kRowsPerColumn = 8;

// `amount` in `pattern`, right-aligned in `width`; an amount wider than its
// column is refused instead of being cut.
std::string Column(Currency amount, const char* pattern, std::size_t width) {
  const std::string text = Format(amount, pattern);
  if (text.size() > width) throw Error(InvoiceAmountTooWide());  // the formatted amount is ASCII
  return RightAligned(text, width);
}

std::string DayLine(int day, Currency amount) {
  return RightAligned(NumberText(day), kDayNumberWidth) + "日" + Column(amount, "#,##0", kDayAmountWidth);
}

// The amounts per tax rate: a label column of 12 half-width positions ("10%対象",
// "消費税対象外"), then each amount with "円" right-aligned in 18.
constexpr std::size_t kRateLabelWidth = 12;
constexpr std::size_t kRateAmountWidth = 18;

std::string Yen(Currency amount, std::size_t width = kRateAmountWidth) {
  return Column(amount, "#,##0", width - 2) + "円";
}

// `label` padded with blanks to the label column, counted in printed positions.
std::string RateLabel(const std::string& label) { return LeftInPositions(label, kRateLabelWidth); }

std::string Percent(Currency rate) { return Format(rate, "0.##") + "%"; }

std::string RateLine(const QualifiedPart& q, const RateFigures& r) {
  if (q.taxFree) return RateLabel("消費税対象外") + "  金額" + Yen(r.totals.withoutTax, 22);
  return RateLabel(Percent(r.rate) + "対象") + "  税抜金額" + Yen(r.totals.withoutTax) + "  消費税額" + Yen(r.tax) +
         "  税込金額" + Yen(r.totals.withTax);
}

// The amounts of each rate of the period; figures made of totals alone are
// one line at `rate`.
std::vector<RateFigures> RatesOf(const InvoiceFigures& f, Currency rate) {
  if (!f.byRate.empty()) return f.byRate;
  return {{rate, f.total, f.totals, f.tax}};
}

// The lines under the note, 250 twips apart from the first at `y`.
constexpr double kRateLineStep = 250;

// In 10 points: the number under the telephone line, above the outer frame;
// the period and the content on the left between the customer's name and the
// month heading; the amounts per rate under the note, with a heading, and
// the mark the law asks for on reduced-rate goods.
void LayOutQualifiedPart(PrintedPage& page, const QualifiedPart& q, const InvoiceFigures& f, bool reduced) {
  page.setFontSize(10);
  page.text(7000, 1545, "登録番号 " + q.regNo);
  page.text(700, 1070, "取引期間 " + LongDateText(q.period.first) + "～" + LongDateText(q.period.last));
  page.text(700, 1270, "取引内容 " + q.content);
  page.text(650, 5800, "税率別内訳");
  double y = 6050;
  for (const RateFigures& r : RatesOf(f, q.taxRate)) {
    page.text(650, y, RateLine(q, r));
    y += kRateLineStep;
  }
  if (reduced && !q.taxFree) page.text(650, y, "※軽減税率対象");
}

// In 10 points under the note of an unregistered seller's page: the amount
// with tax of each reduced rate of the period.
void LayOutReducedTotals(PrintedPage& page, const InvoiceFigures& f) {
  page.setFontSize(10);
  double y = 5800;
  for (const RateFigures& r : f.byRate) {
    page.text(650, y, "軽減税率対象 " + Percent(r.rate) + "  税込金額" + Yen(r.totals.withTax));
    y += kRateLineStep;
  }
}

}  // namespace

PrintedPage LayOutInvoice(const InvoiceSheet& sheet) {
  const InvoiceFigures& f = sheet.figures;
  const UserInfo& u = sheet.user;
  const std::string month = NumberText(sheet.month);
  // The font is set once before the title; every text then sets its size.
  PrintedPage page;
  page.setFontName(kPrintedPageFont);
  auto text = [&page](double points, double x, double y, std::string line) {
    page.setFontSize(points);
    page.text(x, y, std::move(line));
  };

  text(20, 1000, 100, "請 求 書");
  text(10, 9500, 300, sheet.date);
  text(14, 700, 750, sheet.customer + " 様");
  text(14, 7500, 750, u.UserCompany);
  text(12, 7000, 1050, u.UserAddress);
  text(12, 7000, 1300, "TEL " + u.UserPhone);
  text(12, 1800, 1480, month + "月期お買上明細");
  for (int d = 1; d <= kDays; ++d) {
    const int column = (d - 1) / kRowsPerColumn;
    const int row = (d - 1) % kRowsPerColumn;
    text(12, kColumnX[column], kGridTop + kRowStep * row, DayLine(d, f.days[d]));
  }
  text(12, 8640, 4000, "消費税額" + Column(f.tax, "#,##0 ", kDetailTaxWidth));
  text(12, 550, 4400, "消費税額:" + Column(f.tax, "#,##0 ", kSummaryWidth));
  text(12, 4050, 4400, "当月金額:" + Column(f.totals.withoutTax, "#,##0 ", kSummaryWidth));
  text(12, 7550, 4400, "合計金額:" + Column(f.totals.withTax, "#,##0 ", kSummaryWidth));
  text(10, 550, 4800,
       "   毎度ありがとうございます。" + month +
           "月分のご請求金額は上記の通りとなっております よろしくお願いいたします。");
  text(10, 3500, 5100,
       "お振込先:   " + u.UserBank + " " + u.UserBranch + " " + u.UserAccountType + " " + u.UserAccountNo);
  if (f.hasClosingDay()) text(10, 650, 5500, NumberText(f.closingDay + 1) + "日以降は前月の金額です。");
  if (sheet.qualified)
    LayOutQualifiedPart(page, *sheet.qualified, f, sheet.reduced);
  else if (sheet.reduced)
    LayOutReducedTotals(page, f);
  text(6, 8500, 7860, kPrintedPageFooter);

  page.line(500, 550, 11000, 550);         // rule under the title
  page.rectangle(450, 1750, 11050, 8000);  // outer frame
  page.rectangle(500, 1800, 11000, 4300);  // detail frame
  page.rectangle(500, 4350, 11000, 4700);  // summary frame
  page.line(4000, 4350, 4000, 4700);       // summary dividers
  page.line(7500, 4350, 7500, 4700);
  page.line(450, 4750, 11050, 4750);       // line under the summary
  page.line(450, 5350, 11050, 5350);       // double rule above the note
  page.line(450, 5400, 11050, 5400);
  return page;
}

}  // namespace tarvelo
