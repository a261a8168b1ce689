/*
 * Builds the lines of the income-statement form. Each kind's items are totalled for the year and
 * summed under their heading. The form's headings are then walked in order to add the sales,
 * cost-of-sales and expense lines, keeping running totals. ByHeading prepares each kind once, and
 * SumUnder and Largest read from it. Each derived line (total, subtotal, gross profit, income)
 * takes its figure from the lines just added. The largest customers and suppliers come from the
 * same item totals.
 */
#include "settlement/income_statement.h"

#include <algorithm>
#include <map>

#include "ledger/day_sums.h"
#include "ledger/form_headings.h"
#include "ledger/kind.h"

namespace tarvelo {

namespace {

// The year totals of a kind added up by heading.
struct KindByHeading {
  // names, totals and headings run in parallel, one entry per row of the kind, in file order.
  std::vector<std::string> names;  // file order
  std::vector<Currency> totals;
  std::vector<std::string> headings;
  std::map<std::string, Currency> sum;
};

KindByHeading ByHeading(const SettlementLedgers& books, int kind, const TaxRates& rates,
                        const FormHeadingSettings& settings) {
  const char* code = StatementKindCode(kind);
  KindByHeading out;
  out.totals = ItemYearTotals(books[kind], code, rates);
  for (std::size_t r = 0; r < books[kind].rows.size(); ++r) {
    const std::string& name = books[kind].rows[r].name;
    out.names.push_back(name);
    out.headings.push_back(HeadingOf(settings, KeyOf(code, name)));
    // Items under the same heading add together, so two items under one heading give one figure.
    out.sum[out.headings.back()] += out.totals[r];
  }
  return out;
}

Currency SumUnder(const KindByHeading& kind, std::string_view heading) {
  const auto found = kind.sum.find(std::string(heading));
  // A heading no item stands under gives zero, so every form heading still gets its line.
  return found == kind.sum.end() ? Currency() : found->second;
}

// The items under `heading` with the largest totals above zero.
std::vector<RankedItem> Largest(const KindByHeading& kind, std::string_view heading) {
  std::vector<RankedItem> items;
  for (std::size_t r = 0; r < kind.names.size(); ++r)
    if (kind.headings[r] == heading && kind.totals[r] > Currency()) items.push_back({kind.names[r], kind.totals[r]});
  // stable_sort keeps file order among equal totals; the list is then cut to kLargestListed.
  std::stable_sort(items.begin(), items.end(), [](const RankedItem& a, const RankedItem& b) { return a.total > b.total; });
  if (items.size() > kLargestListed) items.resize(kLargestListed);
  return items;
}

}  // namespace

Currency IncomeStatement::amountOf(IncomeLineId id) const {
  // Returns the first match only, which matters for Expense, an id that appears once per expense
  // heading; an absent id gives zero.
  const auto found = std::find_if(lines.begin(), lines.end(), [id](const IncomeLine& l) { return l.id == id; });
  return found == lines.end() ? Currency() : found->amount;
}

std::vector<Currency> ItemYearTotals(const KindYear& kind, const char* kindCode, const TaxRates& rates) {
  std::vector<Currency> totals(kind.rows.size());
  for (std::size_t r = 0; r < kind.rows.size(); ++r) {
    const KindYear::Row& row = kind.rows[r];
    const MonthFactors factors = ItemMonthFactors(rates, kindCode, row.name);
    for (int m = 1; m <= kStatementMonths; ++m)
      totals[r] += TotalByTaxMode(row.monthAmount[m], row.attr, factors[m], Total::WithTax);
  }
  return totals;
}

IncomeStatement ComputeIncomeStatement(const SettlementLedgers& books, const TaxRates& rates,
                                       const FormHeadingSettings& settings, Currency openingStock,
                                       Currency closingStock) {
  const HeadingForm& form = GeneralIncomeForm();
  const KindByHeading sales = ByHeading(books, kSalesKind, rates, settings);
  const KindByHeading purchases = ByHeading(books, kPurchasesKind, rates, settings);
  const KindByHeading expenses = ByHeading(books, kExpensesKind, rates, settings);

  IncomeStatement s;
  // Returns the amount it adds, so a line can be recorded and added into a running total in one
  // expression.
  const auto line = [&s](IncomeLineId id, std::string_view label, Currency amount, bool usersOwn = false) {
    s.lines.push_back({id, std::string(label), amount, usersOwn});
    return amount;
  };
  // The sales headings, 家事消費 right after the sales themselves.
  Currency income;
  for (const FormHeading& heading : form.headings) {
    if (heading.kind != "URI") continue;
    const IncomeLineId id = heading.isDefault ? IncomeLineId::Sales : IncomeLineId::OtherIncome;
    income += line(id, heading.name, SumUnder(sales, heading.name));
    // Household use is placed right after the default sales heading and counts in the income
    // total.
    if (heading.isDefault) income += line(IncomeLineId::HouseholdUse, form_line::kHouseholdUse, settings.householdUse);
  }
  line(IncomeLineId::IncomeTotal, form_line::kIncomeTotal, income);

  // The subtotal starts from opening stock.
  Currency subtotal = line(IncomeLineId::OpeningStock, form_line::kOpeningStock, openingStock);
  for (const FormHeading& heading : form.headings)
    if (heading.kind == "SHI") subtotal += line(IncomeLineId::Purchases, heading.name, SumUnder(purchases, heading.name));
  line(IncomeLineId::StockSubtotal, form_line::kStockSubtotal, subtotal);
  // For example, opening stock 100,000 plus purchases 500,000 give a subtotal of 600,000; closing
  // stock 150,000 then leaves a cost of 450,000.
  const Currency cost = subtotal - line(IncomeLineId::ClosingStock, form_line::kClosingStock, closingStock);
  line(IncomeLineId::CostOfSales, form_line::kCostOfSales, cost);
  const Currency gross = line(IncomeLineId::GrossProfit, form_line::kGrossProfit, income - cost);

  Currency expenseTotal;
  for (const FormHeading& heading : form.headings) {
    if (heading.kind != "KEI") continue;
    if (heading.name == form.userRowsBefore) {
      // The user's own headings come just before the form heading named by userRowsBefore, marked
      // usersOwn; only those that items use appear.
      for (const std::string& own : UserHeadingsInUse(settings, expenses.names))
        expenseTotal += line(IncomeLineId::Expense, own, SumUnder(expenses, own), true);
    }
    expenseTotal += line(IncomeLineId::Expense, heading.name, SumUnder(expenses, heading.name));
  }
  line(IncomeLineId::ExpenseTotal, form_line::kExpenseTotal, expenseTotal);
  const Currency beforeDeduction =
      line(IncomeLineId::IncomeBeforeDeduction, form_line::kIncomeBeforeDeduction, gross - expenseTotal);
  line(IncomeLineId::FamilyEmployeeDeduction, form_line::kFamilyEmployeeDeduction, settings.familyEmployeeDeduction);
  // The deduction is subtracted after the line showing it, so income may be below zero.
  line(IncomeLineId::Income, form_line::kIncome, beforeDeduction - settings.familyEmployeeDeduction);

  // Customers and suppliers are taken only from each kind's default heading.
  s.largestCustomers = Largest(sales, DefaultHeading(form, "URI"));
  s.largestSuppliers = Largest(purchases, DefaultHeading(form, "SHI"));
  return s;
}

}  // namespace tarvelo
