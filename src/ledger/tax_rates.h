#pragma once
// The tax rate of every item in every month. The standard rate is the one
// rate of "adl.dat", the same in every month. "zeiritsu.dat" in the year
// folder marks the items sold or bought at the reduced rate and gives the
// reduced rate of each month (CP932, CR LF):
//   "軽減",8,8,8,8,8,8,8,8,8,8,8,8,8     month index 0 (the previous December) .. 12
//   "URI","やまびこ酒販"                  one record per reduced item
// Without the file every item is standard and the reduced rate is the
// default one in every month, so every figure is what the one rate gives.
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/currency.h"
#include "ledger/kind.h"

namespace tarvelo {

inline constexpr const char* kReducedRatesFileName = "zeiritsu.dat";

// The contents of "zeiritsu.dat".
struct ReducedRateSettings {
  ReducedRateSettings();  // the defaults: no reduced item, the default rate in every month

  std::array<Currency, kMonths> rate;  // percent, by month index
  std::set<ItemKey> items;             // the reduced items
  // Why "zeiritsu.dat" could not be used when the year folder was opened (a
  // message for the user); the defaults stand until it is saved again.
  std::string problem;

  bool isReduced(const ItemKey& item) const { return items.contains(item); }
  // The same items and rates (a problem aside).
  bool sameAs(const ReducedRateSettings& other) const { return rate == other.rate && items == other.items; }
};

// The bytes of "zeiritsu.dat". Throws EncodingError for an item name the
// file cannot hold.
std::string EncodeReducedRates(const ReducedRateSettings& settings);
// The settings held in the bytes of "zeiritsu.dat". Throws FileError (the
// message for a damaged file) when they are not CP932 records of the shape
// above with rates from 0 to 100 of at most two decimals.
ReducedRateSettings ReducedRatesFromBytes(std::string_view bytes);
// The settings of the year folder `dataDir`: the defaults when it has no
// "zeiritsu.dat", the defaults with `problem` set when the file cannot be
// read or is damaged.
ReducedRateSettings ReadReducedRates(const std::string& dataDir);
// Writes "zeiritsu.dat" into `dataDir` through the one safe write.
void WriteReducedRates(const std::string& dataDir, const ReducedRateSettings& settings);

// A typed reduced rate: a number from 0 to 100 with at most two decimals,
// in half-width or full-width figures, blanks around it allowed; nullopt
// for anything else.
std::optional<Currency> ReadTypedReducedRate(std::string_view typed);
// `rate` for month `firstMonth` (1 .. 12) and every later month; the months
// before keep theirs.
void SetReducedRateFrom(ReducedRateSettings& settings, int firstMonth, Currency rate);
// The reduced rates of January .. December in one line, months of one rate
// together: "軽減税率 1～12月 8%", "軽減税率 1～3月 8%・4～12月 1%".
std::string ReducedRateSummary(const ReducedRateSettings& settings);

// The settings the next year starts from: the items of `carried` that are
// reduced now stay reduced; its previous December and every month have this
// year's December rate.
ReducedRateSettings ReducedRatesForNextYear(const ReducedRateSettings& settings, const std::set<ItemKey>& carried);

// The standard rate and the reduced items and rates, as every figure uses
// them. Cheap to copy.
class TaxRates {
 public:
  // One factor for every item and month (no reduced item).
  TaxRates(Currency standardFactor);  // NOLINT(google-explicit-constructor): a single rate is a schedule too
  // `standardRate` (percent) with the factor derived from it when the
  // settings were read, and the reduced items and rates.
  TaxRates(Currency standardRate, Currency standardFactor, const ReducedRateSettings& reduced);

  Currency standardRate() const { return standardRate_; }
  Currency standardFactor() const { return standardFactor_; }
  bool anyReduced() const { return reducedItems_ != nullptr; }
  bool isReduced(const std::string& kindCode, const std::string& name) const;
  // The reduced rate in percent of month index `month` (0 .. 12).
  Currency reducedRate(int month) const { return reducedRate_[static_cast<std::size_t>(month)]; }

  // The rate in percent of the item in month index `month`.
  Currency itemRate(const std::string& kindCode, const std::string& name, int month) const;

 private:
  friend Currency ItemTaxFactor(const TaxRates& rates, const std::string& kindCode, const std::string& name,
                                int month);
  friend struct MonthFactors ItemMonthFactors(const TaxRates& rates, const std::string& kindCode,
                                              const std::string& name);
  Currency standardRate_;
  Currency standardFactor_;
  std::shared_ptr<const std::set<ItemKey>> reducedItems_;  // null when no item is reduced
  std::array<Currency, kMonths> reducedRate_{};
  std::array<Currency, kMonths> reducedFactor_{};
};

// One item's tax factor in each month index 0 .. 12.
struct MonthFactors {
  MonthFactors(Currency factor) { month.fill(factor); }  // NOLINT(google-explicit-constructor): one factor all year
  MonthFactors(const std::array<Currency, kMonths>& factors) : month(factors) {}  // NOLINT
  Currency operator[](int m) const { return month[static_cast<std::size_t>(m)]; }
  std::array<Currency, kMonths> month;
};
// The factors of an item through the year, each as ItemTaxFactor gives it.
MonthFactors ItemMonthFactors(const TaxRates& rates, const std::string& kindCode, const std::string& name);
// The rates in percent of an item through the year, each as itemRate gives it.
std::array<Currency, kMonths> ItemMonthRates(const TaxRates& rates, const std::string& kindCode,
                                             const std::string& name);

// The tax factor of an item in month index `month` (0 .. 12): for a reduced
// item its month's reduced rate / 100 + 1, taken to Currency exactly as the
// standard factor is; the standard factor otherwise. Every figure that grosses
// up a tax-exclusive amount or takes the tax out of a tax-inclusive one takes
// its factor from here.
Currency ItemTaxFactor(const TaxRates& rates, const std::string& kindCode, const std::string& name, int month);

}  // namespace tarvelo
