/*
 * Reads, writes and summarises the reduced-rate settings, a reduced rate for each month index plus
 * a set of reduced items, and builds TaxRates from them. ReducedRatesFromBytes expects a first
 * "軽減" record holding every month's rate, followed by one kind/name record per item, and
 * EncodeReducedRates writes that same shape back. Typed input passes through ReadTypedReducedRate
 * before SetReducedRateFrom applies it from a month onward. TaxRates works out each month's
 * reduced factor once and shares the item set through a shared pointer. ItemTaxFactor,
 * ItemMonthFactors and ItemMonthRates then pick the reduced or the standard values with one item
 * lookup.
 */
#include "ledger/tax_rates.h"

#include "core/error.h"
#include "core/file_io.h"
#include "core/half_width.h"
#include "core/leading_number.h"
#include "core/number_format.h"
#include "core/record_lines.h"
#include "core/record_writer.h"
#include "core/tax_messages.h"
#include "ledger/settings.h"
#include "ledger/tax_rules.h"
#include "ledger/year_settings_file.h"

namespace tarvelo {

namespace {

constexpr const char* kRateRecord = "軽減";
constexpr int kRateDecimals = 2;

// Takes a kind code already passed through UpperKindCode; only these three codes are accepted.
bool IsKindCode(const std::string& upper) { return upper == "URI" || upper == "SHI" || upper == "KEI"; }

// A rate as the file or the user writes it: a plain number from 0 to 100
// with at most two decimals.
std::optional<Currency> RateOf(const std::string& text) {
  if (!IsPlainNumber(text, kRateDecimals)) return std::nullopt;
  const Currency rate = ReadLeadingNumber(text);
  // Both ends count as valid, so "0" and "100" pass while "100.01" is refused.
  if (rate < Currency() || rate > Currency::fromInt(100)) return std::nullopt;
  return rate;
}

// The rate in percent a factor stands for (1.1 -> 10).
Currency StandardRateOf(Currency factor) { return (factor - Currency::fromInt(1)) * Currency::fromInt(100); }

[[noreturn]] void Damaged() { ThrowSettingsDamaged(YearSettingsFile::ReducedRates); }

}  // namespace

ReducedRateSettings::ReducedRateSettings() { rate.fill(DefaultReducedRate()); }

std::string EncodeReducedRates(const ReducedRateSettings& settings) {
  RecordWriter out;
  out.text(kRateRecord);
  for (const Currency r : settings.rate) out.number(r);
  out.endRecord();
  for (const ItemKey& item : settings.items) {
    out.text(item.kind);
    out.text(item.name);
    out.endRecord();
  }
  return out.take();
}

ReducedRateSettings ReducedRatesFromBytes(std::string_view bytes) {
  const std::vector<RecordLine> records = SettingsRecords(bytes, kReducedRatesFileName, YearSettingsFile::ReducedRates);
  // The first record must be the label followed by one rate per month index; a missing record or a
  // wrong field count marks the file damaged.
  if (records.empty() || records[0].fields.size() != kMonths + 1 || records[0].fields[0] != kRateRecord) Damaged();
  ReducedRateSettings settings;
  for (int m = 0; m < kMonths; ++m) {
    const std::optional<Currency> rate = RateOf(records[0].fields[static_cast<std::size_t>(m) + 1]);
    if (!rate) Damaged();
    settings.rate[static_cast<std::size_t>(m)] = *rate;
  }
  for (std::size_t i = 1; i < records.size(); ++i) {
    const std::vector<std::string>& fields = records[i].fields;
    if (fields.size() != 2) Damaged();
    const std::string kind = UpperKindCode(fields[0]);
    // Every item record needs a known kind and a non-empty name. A repeated item simply collapses
    // into the set.
    if (!IsKindCode(kind) || fields[1].empty()) Damaged();
    settings.items.insert({kind, fields[1]});
  }
  return settings;
}

ReducedRateSettings ReadReducedRates(const std::string& dataDir) {
  return ReadYearSettings<ReducedRateSettings>(dataDir, kReducedRatesFileName, YearSettingsFile::ReducedRates,
                                               ReducedRatesFromBytes);
}

void WriteReducedRates(const std::string& dataDir, const ReducedRateSettings& settings) {
  WriteWholeFile(FindFileIgnoringCase(dataDir, kReducedRatesFileName), EncodeReducedRates(settings));
}

std::optional<Currency> ReadTypedReducedRate(std::string_view typed) {
  std::string text = HalfWidthFigures(typed);
  // A percent sign after the figure, half-width or full-width, is allowed.
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  // The full-width sign is removed before the half-width one, so "8％" becomes "8" and then passes
  // RateOf.
  if (text.ends_with("％")) text.resize(text.size() - std::string_view("％").size());
  if (text.ends_with('%')) text.pop_back();
  return RateOf(text);
}

void SetReducedRateFrom(ReducedRateSettings& settings, int firstMonth, Currency rate) {
  // Changes month index firstMonth through the last one. For example, 4 sets April to December and
  // leaves index 0 to 3 untouched.
  for (int m = firstMonth; m < kMonths; ++m) settings.rate[static_cast<std::size_t>(m)] = rate;
}

std::string ReducedRateSummary(const ReducedRateSettings& settings) {
  std::string line = "軽減税率 ";
  // Index 0, the previous December, is left out of the summary. Runs of equal rates are closed
  // wherever the next month differs.
  int first = 1;
  for (int m = 1; m < kMonths; ++m) {
    // The last month always closes the open run. With 8 for months 1 to 3 and 1 for 4 to 12, m=3
    // writes "1～3月 8%", and m=12 adds "・4～12月 1%".
    const bool last = m + 1 == kMonths;
    if (!last && settings.rate[static_cast<std::size_t>(m) + 1] == settings.rate[static_cast<std::size_t>(m)])
      continue;
    // Appended piece by piece: a literal before a temporary string is what
    // the optimised build takes for an overlapping copy.
    if (first > 1) line.append("・");
    if (first < m) line.append(std::to_string(first)).append("～");
    line.append(std::to_string(m)).append("月 ").append(Format(settings.rate[static_cast<std::size_t>(m)], "0.##")).append("%");
    first = m + 1;
  }
  return line;
}

ReducedRateSettings ReducedRatesForNextYear(const ReducedRateSettings& settings, const std::set<ItemKey>& carried) {
  ReducedRateSettings next;
  // Every month, including the new previous December, starts at this year's December rate.
  next.rate.fill(settings.rate[kMonths - 1]);
  for (const ItemKey& item : settings.items)
    if (carried.contains(item)) next.items.insert(item);
  return next;
}

// Builds from empty settings: no reduced items, default reduced rates, and a standard rate derived
// from the factor (1.1 gives 10).
TaxRates::TaxRates(Currency standardFactor) : TaxRates(StandardRateOf(standardFactor), standardFactor, {}) {}

TaxRates::TaxRates(Currency standardRate, Currency standardFactor, const ReducedRateSettings& reduced)
    : standardRate_(standardRate), standardFactor_(standardFactor), reducedRate_(reduced.rate) {
  // A rate that stays the same from one month to the next keeps its factor.
  for (std::size_t m = 0; m < kMonths; ++m)
    reducedFactor_[m] = m > 0 && reducedRate_[m] == reducedRate_[m - 1] ? reducedFactor_[m - 1]
                                                                       : TaxFactorOf(reducedRate_[m]);
  // An empty set leaves the pointer null, so anyReduced is false and isReduced returns false
  // without a lookup.
  if (!reduced.items.empty()) reducedItems_ = std::make_shared<const std::set<ItemKey>>(reduced.items);
}

bool TaxRates::isReduced(const std::string& kindCode, const std::string& name) const {
  return reducedItems_ && reducedItems_->contains(KeyOf(kindCode, name));
}

Currency TaxRates::itemRate(const std::string& kindCode, const std::string& name, int month) const {
  return isReduced(kindCode, name) ? reducedRate(month) : standardRate_;
}

Currency ItemTaxFactor(const TaxRates& rates, const std::string& kindCode, const std::string& name, int month) {
  if (rates.isReduced(kindCode, name)) return rates.reducedFactor_[static_cast<std::size_t>(month)];
  return rates.standardFactor_;
}

// The item is looked up once for the whole year: a view adds up every item
// of a kind month by month.
MonthFactors ItemMonthFactors(const TaxRates& rates, const std::string& kindCode, const std::string& name) {
  // Returns either the whole reduced-factor array or the single standard factor. MonthFactors'
  // converting constructors spread that one factor over every month.
  if (rates.isReduced(kindCode, name)) return rates.reducedFactor_;
  return rates.standardFactor_;
}

std::array<Currency, kMonths> ItemMonthRates(const TaxRates& rates, const std::string& kindCode,
                                             const std::string& name) {
  std::array<Currency, kMonths> rate;
  const bool reduced = rates.isReduced(kindCode, name);
  // The item is looked up once, and the same answer picks the rate for every month.
  for (int m = 0; m < kMonths; ++m) rate[static_cast<std::size_t>(m)] = reduced ? rates.reducedRate(m) : rates.standardRate();
  return rate;
}

}  // namespace tarvelo
