/*
 * Turns a year's amounts and its computed return into the three text sections of the
 * consumption-tax sheet. The first holds the rate tables, the second the methods table with its
 * steps, conditions and year notes, and the third the settings the figures used. Each table is
 * driven by a static array of rows whose function pointers produce one cell per column, and
 * TableLine sets the cells in fixed half-width columns. The figures must come from ComputeReturn
 * for the same year, because rows index year.rates and figures.rates side by side. SheetOf
 * assembles the sections, and ConsumptionTaxPage lays them on one printed page.
 */
#include "settlement/consumption_tax_sheet.h"

#include "core/number_format.h"
#include "ledger/tax_rules.h"

namespace tarvelo {

namespace {

// Columns in half-width positions. The rate table holds at most five rates
// side by side; more go into a second table under the first.
constexpr std::size_t kRateLabel = 20, kRateCell = 16, kRatesPerTable = 5;
constexpr std::size_t kMethodLabel = 14, kMethodCell = 25;
// The settings lists wrap at 100 half-width positions and run to at most four lines each.
constexpr std::size_t kWrapPositions = 100, kMaxSettingLines = 4;

std::string Yen(Currency amount) { return Format(amount, "#,##0"); }
// The percent is rounded and then shown with up to two decimals, so 7.8 reads "7.8%".
std::string Percent(const Fraction& percent) { return Format(percent.rounded(), "0.##") + "%"; }
// A ratio as a percent: 78/100 reads "78%".
std::string Percent(const Ratio& part) { return Percent(Fraction::Of(part.numerator * 100, part.denominator)); }
std::string RateText(Currency rate) { return Format(rate, "0.##") + "%"; }

// A refund is shown as what it is, without a sign.
std::string Due(Currency amount, bool refund) { return refund ? "還付 " + Yen(-amount) : Yen(amount); }

// MonthsText(1, 3) gives "1～3月", and MonthsText(4, 4) gives "4月".
std::string MonthsText(int first, int last) {
  return first == last ? std::to_string(first) + "月" : std::to_string(first) + "～" + std::to_string(last) + "月";
}

// One table of the rates from `first` on, with the tax-free column after the
// last rate.
void AddRateTable(std::vector<std::string>& lines, const ConsumptionTaxYear& year, const ReturnFigures& figures,
                  std::size_t first, std::size_t count, bool withTaxFree) {
  std::vector<std::string> header;
  for (std::size_t i = first; i < first + count; ++i) header.push_back(RateText(year.rates[i].rate));
  if (withTaxFree) header.push_back("対象外");
  lines.push_back(TableLine("税率", kRateLabel, header, kRateCell));

  // Each row: the figure of a rate, and of the tax-free items where it has one.
  struct Row {
    // A row with no ofTaxFree leaves the tax-free column empty.
    const char* label;
    std::string (*ofRate)(const RateYear&, const RateTax&);
    std::string (*ofTaxFree)(const TaxFreeYear&);
  };
  static const Row kRows[] = {
      {"売上", [](const RateYear& r, const RateTax&) { return Yen(r.sales); },
       [](const TaxFreeYear& f) { return Yen(f.sales); }},
      {"仕入", [](const RateYear& r, const RateTax&) { return Yen(r.purchases); },
       [](const TaxFreeYear& f) { return Yen(f.purchases); }},
      {"　うち登録番号なし", [](const RateYear& r, const RateTax&) { return Yen(r.unregisteredPurchases); }, nullptr},
      {"経費", [](const RateYear& r, const RateTax&) { return Yen(r.expenses); },
       [](const TaxFreeYear& f) { return Yen(f.expenses); }},
      {"　うち登録番号なし", [](const RateYear& r, const RateTax&) { return Yen(r.unregisteredExpenses); }, nullptr},
      {"国税の税率", [](const RateYear&, const RateTax& t) { return Percent(t.nationalRate); }, nullptr},
      {"課税標準額", [](const RateYear&, const RateTax& t) { return Yen(t.taxBase); }, nullptr},
      {"消費税額", [](const RateYear&, const RateTax& t) { return Yen(t.tax); }, nullptr},
      {"一般課税の控除税額", [](const RateYear&, const RateTax& t) { return Yen(t.generalCredit); }, nullptr},
  };
  for (const Row& row : kRows) {
    std::vector<std::string> cells;
    // The same index reaches a rate's amounts in year.rates and its figures in figures.rates.
    for (std::size_t i = first; i < first + count; ++i) cells.push_back(row.ofRate(year.rates[i], figures.rates[i]));
    if (withTaxFree) cells.push_back(row.ofTaxFree ? row.ofTaxFree(year.taxFree) : "");
    lines.push_back(TableLine(row.label, kRateLabel, cells, kRateCell));
  }
}

TextSection RatesSection(const ConsumptionTaxYear& year, const ReturnFigures& figures) {
  TextSection s{kRatesHeading, {}};
  const std::size_t rateCount = year.rates.size();
  // With neither rates nor tax-free amounts, the section is a single sentence.
  if (rateCount == 0 && !year.taxFree.any) {
    s.lines.push_back("この年の1月～12月の帳簿には金額がありません。");
    return s;
  }
  // The tax-free column goes with the last table, or alone when no rate has amounts.
  for (std::size_t first = 0; first < rateCount || (first == 0 && rateCount == 0); first += kRatesPerTable) {
    // Seven rates give tables of 5 and 2, and the tax-free column goes with the second because 5 +
    // 2 equals the count. With no rates, first 0 gives count 0 and a table of the tax-free column
    // alone.
    const std::size_t count = std::min(kRatesPerTable, rateCount - first);
    if (first > 0) s.lines.push_back("");
    AddRateTable(s.lines, year, figures, first, count, year.taxFree.any && first + count == rateCount);
  }
  // A note for each rate whose tax base was set to 0.
  for (const RateTax& t : figures.rates)
    if (t.returnsExceedSales)
      s.lines.push_back(RateText(t.rate) + ": 返品・値引きが売上を上回ったため、課税標準額を0としています。");
  // Each span of the year's unregistered credit shares becomes a phrase: months 1 .. 6 at 50 read
  // "1～6月の分の50%", and the phrases are joined with "・".
  if (year.anyUnregistered) {
    std::string shares;
    for (const ShareMonths& span : UnregisteredShareMonths(year.year)) {
      if (!shares.empty()) shares += "・";
      shares += MonthsText(span.firstMonth, span.lastMonth) + "の分の" + std::to_string(span.percent) + "%";
    }
    s.lines.push_back("登録番号なしの仕入・経費の控除: " + shares);
  }
  return s;
}

std::string MarkOf(const MethodOutcome& m) {
  // A closed method shows why it is closed; only an open method can carry the cheapest mark.
  switch (m.standing) {
    case MethodStanding::NotThisYear:
      return kNotThisYearMark;
    case MethodStanding::ClassNotChosen:
      return kChooseClassMark;
    case MethodStanding::Open:
      break;
  }
  return m.cheapest ? kCheapestMark : "";
}

// How the simplified method's credit was found.
std::string SimplifiedStep(const ReturnFigures& figures, const ConsumptionTaxYear& year) {
  // Without a ratio, the line tells the user how to choose a class.
  if (!figures.deemedRatio) return "簡易課税: " + std::string(kChooseClassMark) + "（「事業区分」で選んで「登録」を押します）";
  std::string line = "簡易課税: みなし仕入率 " + Percent(*figures.deemedRatio * Fraction::Of(100));
  if (figures.classes.size() <= 1) {
    // With no class tax, the ratio came from the business class, which ComputeReturn requires
    // before it sets a ratio; with one class, that class is named.
    const int number = figures.classes.empty() ? *year.businessClass : figures.classes[0].number;
    return line + "（" + BusinessClassText(number) + "）";
  }
  // Several classes list each class's own deemed percent behind the weighted ratio.
  line += "（原則計算:";
  for (const ClassTax& c : figures.classes)
    line += " 第" + std::to_string(c.number) + "種 " + std::to_string(BusinessClassOf(c.number)->deemedPercent) + "%";
  return line + "）";
}

TextSection MethodsSection(const ConsumptionTaxYear& year, const ReturnFigures& figures) {
  TextSection s{kMethodsHeading, {}};
  std::vector<std::string> header;
  for (const MethodOutcome& m : figures.methods) header.push_back(MethodName(m.method));
  s.lines.push_back(TableLine("", kMethodLabel, header, kMethodCell));

  struct Row {
    const char* label;
    std::string (*cell)(const MethodOutcome&, const ReturnFigures&);
  };
  static const Row kRows[] = {
      {"売上の消費税額", [](const MethodOutcome&, const ReturnFigures& f) { return Yen(f.outputTax); }},
      {"控除税額", [](const MethodOutcome& m, const ReturnFigures&) { return Yen(m.credit); }},
      {"消費税", [](const MethodOutcome& m, const ReturnFigures&) { return Due(m.national, m.refund); }},
      {"地方消費税", [](const MethodOutcome& m, const ReturnFigures&) { return Due(m.local, m.refund); }},
      {"納付税額", [](const MethodOutcome& m, const ReturnFigures&) { return Due(m.due, m.refund); }},
  };
  for (const Row& row : kRows) {
    std::vector<std::string> cells;
    for (const MethodOutcome& m : figures.methods)
      cells.push_back(m.standing == MethodStanding::Open ? row.cell(m, figures) : "");
    s.lines.push_back(TableLine(row.label, kMethodLabel, cells, kMethodCell));
  }
  std::vector<std::string> marks;
  for (const MethodOutcome& m : figures.methods) marks.push_back(MarkOf(m));
  s.lines.push_back(TableLine("", kMethodLabel, marks, kMethodCell));
  s.lines.push_back("");

  // The steps.
  s.lines.push_back(SimplifiedStep(figures, year));
  // A line for each special method, with its share of the output tax and its first and last years.
  for (const SpecialMethodYears& special : SpecialMethods())
    s.lines.push_back(MethodName(special.method) + ": 売上の消費税額の" + Percent(special.credit) + "を控除（" +
                      std::to_string(special.firstYear) + "～" + std::to_string(special.lastYear) + "年分）");
  // The local share is read from the year's split, so the text matches the figures.
  const Ratio local = figures.split.localOfNational;
  s.lines.push_back("地方消費税は消費税の" + std::to_string(local.numerator) + "/" + std::to_string(local.denominator) +
                    "。課税標準額は1,000円未満、消費税と地方消費税は100円未満を切り捨て（還付は1円単位）");

  // What the program cannot know.
  s.lines.push_back("");
  // These conditions cannot be checked from the books, so they are stated for the user to confirm.
  s.lines.push_back("簡易課税の条件: 簡易課税制度選択届出書を出していること、基準期間の課税売上高が5,000万円以下");
  for (const SpecialMethodYears& special : SpecialMethods())
    s.lines.push_back(MethodName(special.method) +
                      "の条件: 登録で課税事業者になったこと、基準期間の課税売上高が1,000万円以下");

  // The year's own notes.
  const YearMonth firstSplit = TaxSplits().front().from;
  // A year before the first split is computed with that split, as SplitOfYear falls back on it.
  if (YearMonth{year.year, 1} < firstSplit)
    s.lines.push_back("※" + std::to_string(firstSplit.year) + "年" + std::to_string(firstSplit.month) +
                      "月からの税率の区分と計算方法で計算しています。");
  const YearMonth invoiceStart = InvoiceSystemStart();
  // The note appears only in the year the invoice system starts.
  if (year.year == invoiceStart.year)
    s.lines.push_back("※" + std::to_string(invoiceStart.year) + "年" + std::to_string(invoiceStart.month) +
                      "月1日に登録した事業者は、その日からの売上と仕入だけで申告します。この計算は1年分の帳簿によります。");
  return s;
}

// An item "A" in class 2 reads "A（第2種）".
std::string SalesClassWord(const std::pair<const std::string, int>& item) {
  return item.first + "（第" + std::to_string(item.second) + "種）";
}

TextSection SettingsSection(const ConsumptionTaxSettings& settings) {
  TextSection s{"計算に使った設定", {}};
  s.lines.push_back("事業区分: " + (settings.businessClass ? BusinessClassText(*settings.businessClass)
                                                           : std::string("選んでいません")));
  std::vector<std::string> classed;
  for (const auto& item : settings.salesClass) classed.push_back(SalesClassWord(item));
  std::vector<std::string> unregistered;
  for (const ItemKey& item : settings.unregistered)
    unregistered.push_back((item.kind == "SHI" ? "仕入 " : "経費 ") + item.name);
  // "なし" keeps each list from being empty.
  if (classed.empty()) classed.push_back("なし");
  if (unregistered.empty()) unregistered.push_back("なし");
  for (std::string& line : WrappedLines("事業区分と異なる売上項目: ", classed, "、", kWrapPositions, kMaxSettingLines))
    s.lines.push_back(std::move(line));
  for (std::string& line : WrappedLines("登録番号なしの仕入・経費: ", unregistered, "、", kWrapPositions, kMaxSettingLines))
    s.lines.push_back(std::move(line));
  return s;
}

}  // namespace

std::string BusinessClassText(int number) {
  const std::optional<BusinessClass> c = BusinessClassOf(number);
  // An unknown number still gives "第n種 " without a name.
  return "第" + std::to_string(number) + "種 " + (c ? std::string(c->name) : std::string());
}

std::string MethodName(ReturnMethod method) {
  switch (method) {
    case ReturnMethod::General:
      return "一般課税";
    case ReturnMethod::Simplified:
      return "簡易課税";
    case ReturnMethod::TwentyPercent:
      return "2割特例";
    case ReturnMethod::ThirtyPercent:
      break;
  }
  // ThirtyPercent, and any value the switch does not name, falls through to "3割特例".
  return "3割特例";
}

ConsumptionTaxSheet SheetOf(const ConsumptionTaxYear& year, const ReturnFigures& figures,
                            const ConsumptionTaxSettings& settings) {
  return {RatesSection(year, figures), MethodsSection(year, figures), SettingsSection(settings)};
}

std::string ConsumptionTaxPageTitle(int year) { return "消費税の計算書 (" + std::to_string(year) + "年分)"; }

PrintedPage ConsumptionTaxPage(const ConsumptionTaxSheet& sheet, int year, const std::string& date) {
  // The sections are printed in the order rates, methods, settings.
  return LayOutTextPage(ConsumptionTaxPageTitle(year), date, {sheet.rates, sheet.methods, sheet.settings});
}

}  // namespace tarvelo
