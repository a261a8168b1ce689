/*
 * Turns a year ledger into a trend. ItemTrend or KindTrend fill the 372 slots, FindKeyFigures
 * takes the highest, lowest, working days and average from them, and KeyFigureTextsOf formats
 * those. TrendBars scales each non-zero slot against the highest value.
 */
#include "analysis/trend_figures.h"

#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "ledger/kind.h"

namespace tarvelo {

TrendValues ItemTrend(const YearLedger& year, int row, const std::string& attr, const MonthFactors& factors) {
  TrendValues v{};
  const bool exclusive = IsTaxExclusive(attr);
  const YearLedger::MonthArray& months = (*year.YearAmount)[row];
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= kDays; ++d) v[TrendSlot(m, d)] = exclusive ? months[m][d] * factors[m] : months[m][d];
  return v;
}

TrendValues KindTrend(const YearLedger& year) {
  TrendValues v{};
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= kDays; ++d) v[TrendSlot(m, d)] = year.YearDayTotal[m][d];
  return v;
}

KeyFigures FindKeyFigures(const TrendValues& values, Currency total) {
  KeyFigures k;
  // highest starts at Currency() and only rises, so a year of only negative values gives 0.
  for (int s = 1; s <= kTrendSlots; ++s) k.highest = std::max(k.highest, values[s]);
  // lowest starts from highest and only falls over non-zero slots: with values 0, 5 and 3 it ends
  // at 3.
  k.lowest = k.highest;
  for (int s = 1; s <= kTrendSlots; ++s) {
    if (values[s].isZero()) continue;
    ++k.workingDays;
    k.lowest = std::min(k.lowest, values[s]);
  }
  if (k.workingDays > 0) k.average = total.toDouble() / k.workingDays;
  return k;
}

KeyFigureTexts KeyFigureTextsOf(const KeyFigures& k, Currency total) {
  constexpr std::string_view kAmount = "#,##0 ";
  return {Format(Currency::fromInt(k.workingDays), kAmount), Format(total, kAmount), Format(k.highest, kAmount),
          Format(k.lowest, kAmount), Format(k.average, kAmount)};
}

std::vector<TrendBar> TrendBars(const TrendValues& values, Currency highest) {
  // The scale is kept in single precision, as the graph has always drawn it.
  const float scale = highest.isZero() ? 0.0f : static_cast<float>(kTrendFullBar / highest.toDouble());
  std::vector<TrendBar> bars;
  for (int s = 1; s <= kTrendSlots; ++s) {
    const Currency v = values[s];
    if (v.isZero()) continue;
    TrendBar bar;
    bar.slot = s;
    // Slot 1 sits at 40 twips and slot 372 at 11,170, inside the 11,295-wide surface.
    bar.x = 30.0 * s + 10;
    bar.height = std::fabs(v.toDouble()) * scale;
    // A negative value beyond the highest is taller than the baseline allows: highest 100 and
    // value -200 give height 10,000, and top clips to 0.
    bar.top = std::max(0.0, kTrendBaseline - bar.height);
    bar.negative = v < Currency();
    bars.push_back(bar);
  }
  return bars;
}

}  // namespace tarvelo
