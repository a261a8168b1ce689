#pragma once
// The 収支計算 of 収支内訳書（一般用） for the year of a year folder: each
// item's year total (months 1 .. 12, tax-adjusted as the settlement counts
// it, 税込経理) added up under its heading, with the figures the user types
// for the form and the settlement tab's two inventory figures, line by line
// in the form's order; and the largest customers and suppliers, which the
// form's second page asks for.
#include <cstddef>
#include <string>
#include <vector>

#include "core/currency.h"
#include "ledger/heading_settings.h"
#include "ledger/tax_rates.h"
#include "settlement/statement.h"

namespace tarvelo {

enum class IncomeLineId {
  Sales,                    // 売上（収入）金額
  HouseholdUse,             // 家事消費, typed
  OtherIncome,              // その他の収入
  IncomeTotal,              // 計
  OpeningStock,             // 期首商品棚卸高
  Purchases,                // 仕入金額
  StockSubtotal,            // 小計 = opening stock + purchases
  ClosingStock,             // 期末商品棚卸高
  CostOfSales,              // 差引原価 = subtotal - closing stock
  GrossProfit,              // 差引金額 = income total - cost of sales
  Expense,                  // one line per expense heading
  ExpenseTotal,             // 経費計
  IncomeBeforeDeduction,    // 専従者控除前の所得金額 = gross profit - expenses
  FamilyEmployeeDeduction,  // 専従者控除, typed
  Income,                   // 所得金額
};

struct IncomeLine {
  IncomeLineId id;
  std::string label;  // the form's words, or the heading the user named
  Currency amount;
  bool usersOwn = false;  // an expense heading the user named
};

struct RankedItem {
  std::string name;
  Currency total;
};

// The customers and suppliers the form's second page lists.
inline constexpr std::size_t kLargestListed = 5;

struct IncomeStatement {
  // 売上（収入）金額 .. 所得金額 in the form's order: every expense heading of
  // the form, with 0 when no item has an amount under it, and the user's own
  // headings that items stand under, in the free rows before 雑費.
  std::vector<IncomeLine> lines;
  // The sales items under 売上（収入）金額 and the purchases items with the
  // largest year totals, at most five each, largest first (equal totals in
  // file order). Items whose year total is not above zero are not listed.
  std::vector<RankedItem> largestCustomers;
  std::vector<RankedItem> largestSuppliers;

  // The amount of the first line of `id`.
  Currency amountOf(IncomeLineId id) const;
};

// The tax-adjusted year total of each row of `kind` (file order): for each
// month 1 .. 12 its sum of days at the item's own rate of that month
// (Int(sum x factor) for a tax-exclusive item, the sum otherwise), added up.
// Throws CurrencyOverflow when a total leaves the range.
std::vector<Currency> ItemYearTotals(const KindYear& kind, const char* kindCode, const TaxRates& rates);

// The form's figures from the books of the year, the headings and the two
// typed figures of `settings`, and the opening and closing inventory as the
// settlement tab holds them. Throws CurrencyOverflow when a figure leaves
// the range.
IncomeStatement ComputeIncomeStatement(const SettlementLedgers& books, const TaxRates& rates,
                                       const FormHeadingSettings& settings, Currency openingStock,
                                       Currency closingStock);

}  // namespace tarvelo
