#pragma once
// Consumption-tax rules that change by date, kept as tables of data in this
// one place: the reduced rate a year folder starts from, the national part of
// a rate and the local tax on the national tax, the share of the tax credited
// on purchases from sellers without a registration number, the years in which
// the special methods of the return are open, and the deemed-purchase ratios
// of the simplified method. Every computation reads its figures from here; no
// formula holds one of them.
#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/currency.h"

namespace tarvelo {

// A month of the calendar, e.g. {2026, 10} for October 2026.
struct YearMonth {
  int year = 0;
  int month = 1;
  auto operator<=>(const YearMonth&) const = default;
};

// An exact fraction of two whole numbers (the denominator above zero).
struct Ratio {
  std::int64_t numerator = 0;
  std::int64_t denominator = 1;
  bool operator==(const Ratio&) const = default;
};

// The reduced rate in percent that a year folder without its own table of
// reduced rates applies in every month.
Currency DefaultReducedRate();

// How the consumption tax divides: the national part of a rate (the rate
// times `nationalOfRate`, e.g. 7.8 of 10 %) and the local consumption tax as
// a part of the national tax (`localOfNational`). In force from `from` on.
struct TaxSplit {
  YearMonth from;
  Ratio nationalOfRate;
  Ratio localOfNational;
};
// The split in force in `month`, or nullopt before the first the table knows.
std::optional<TaxSplit> TaxSplitIn(YearMonth month);
// Every split the table knows, the earliest first.
std::span<const TaxSplit> TaxSplits();

// The month the invoice system began: from then on a registered business owes
// tax, and purchases from sellers without a registration number are credited
// only in part.
YearMonth InvoiceSystemStart();

// The share in percent of the tax in a purchase from a seller without a
// registration number that the general method credits, by the month of the
// purchase: all of it before the invoice system, then less and less.
struct CreditShareStep {
  YearMonth from;
  int percent = 100;
};
std::span<const CreditShareStep> UnregisteredCreditShares();
int UnregisteredCreditShare(YearMonth month);

// The methods of the consumption-tax return side by side.
enum class ReturnMethod {
  General,        // 一般課税
  Simplified,     // 簡易課税
  TwentyPercent,  // 2割特例: 20 % of the output tax is paid
  ThirtyPercent,  // 3割特例: 30 % of the output tax is paid
};
inline constexpr std::array<ReturnMethod, 4> kReturnMethods = {ReturnMethod::General, ReturnMethod::Simplified,
                                                               ReturnMethod::TwentyPercent, ReturnMethod::ThirtyPercent};

// A special method and the calendar years whose return may use it; its
// credit is `credit` of the output tax.
struct SpecialMethodYears {
  ReturnMethod method;
  int firstYear;
  int lastYear;
  Ratio credit;
};
std::span<const SpecialMethodYears> SpecialMethods();
// Whether the return of `year` may use `method` (the general and the
// simplified method always may).
bool MethodOpenIn(ReturnMethod method, int year);
// The credit of a special method as a part of the output tax; nullopt for
// the general and the simplified method.
std::optional<Ratio> SpecialMethodCredit(ReturnMethod method);

// A business class of the simplified method and its deemed-purchase ratio in
// percent (第1種 卸売業 90 % … 第6種 不動産業 40 %).
struct BusinessClass {
  int number;             // 1 .. 6
  std::string_view name;  // "卸売業"
  int deemedPercent;
};
std::span<const BusinessClass> BusinessClasses();
// The class of `number`, or nullopt when there is none.
std::optional<BusinessClass> BusinessClassOf(int number);

}  // namespace tarvelo
