#pragma once
// The consumption-tax return of an individual for a calendar year, as the
// return and its schedules compute it, under each method side by side:
//   per rate r, with n(r) its national part (r x 78/100):
//     課税標準額 B(r) = sales at r x 100 / (100 + r), down to 1,000 yen (0 when
//                      returns exceed sales at r)
//     消費税額   T(r) = B(r) x n(r) / 100, down to the yen; output tax O = sum of T(r)
//   credit: general    sum over r of creditable purchases and expenses at r
//                      x n(r) / (100 + r), down to the yen per rate
//           simplified O x the deemed-purchase ratio, down to the yen
//           2割 / 3割  O x the method's share, down to the yen
//   差引税額 D = O - credit down to 100 yen; 地方消費税 L = D x 22/78 down to
//   100 yen; due D + L. A credit above O is a refund: D to the yen and L
//   towards zero to the yen.
// Every step is exact; the rules that change by date come from tax_rules.
#include <array>
#include <optional>
#include <vector>

#include "core/currency.h"
#include "core/fraction.h"
#include "ledger/tax_rules.h"
#include "settlement/consumption_tax_year.h"

namespace tarvelo {

struct RateTax {
  Currency rate;                   // percent
  Fraction nationalRate;           // n(r) in percent
  Currency taxBase;                // 課税標準額 B(r)
  bool returnsExceedSales = false; // B(r) is 0 because returns exceed sales at r
  Currency tax;                    // 消費税額 T(r)
  Currency generalCredit;          // the general method's credit at r
};

enum class MethodStanding {
  Open,            // computed
  NotThisYear,     // the return of this year cannot use it
  ClassNotChosen,  // the simplified method before the business class is chosen
};

struct MethodOutcome {
  ReturnMethod method = ReturnMethod::General;
  MethodStanding standing = MethodStanding::Open;
  Currency credit;
  Currency national;  // 差引税額 D
  Currency local;     // 地方消費税 L
  Currency due;       // 納付税額 D + L; below zero a refund
  bool refund = false;
  bool cheapest = false;  // the smallest due of the open methods (every one of a tie)
};

// The consumption tax of a business class's sales, for the weighted ratio of
// the simplified method.
struct ClassTax {
  int number = 0;  // 1 .. 6
  Fraction tax;
};

struct ReturnFigures {
  int year = 0;
  TaxSplit split;               // the national part and the local tax applied
  std::vector<RateTax> rates;   // as the year's rates, the highest first
  Currency outputTax;           // O
  std::vector<ClassTax> classes;      // the classes with sales, by number
  std::optional<Fraction> deemedRatio;  // of the simplified method; none before a class is chosen
  std::array<MethodOutcome, kReturnMethods.size()> methods;  // in the order of kReturnMethods

  const MethodOutcome& outcome(ReturnMethod method) const;
};

// The split the return of `year` applies: the one in force at the year's end,
// or the earliest known for a year before it.
TaxSplit SplitOfYear(int year);

// Throws CurrencyOverflow when a figure leaves the range of amounts.
ReturnFigures ComputeReturn(const ConsumptionTaxYear& year);

}  // namespace tarvelo
