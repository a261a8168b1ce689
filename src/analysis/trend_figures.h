#pragma once
// The yearly trend of an item or a whole kind: its day values laid out in 372
// slots (twelve months of 31 days, so 31 February has a slot of its own), the
// five key figures, and the bars of the graph in twips.
#include <array>
#include <string>
#include <vector>

#include "core/currency.h"
#include "ledger/tax_rates.h"
#include "ledger/year_ledger.h"

namespace tarvelo {

inline constexpr int kTrendSlots = 372;

// Slot s = 31 x (month - 1) + day: slot 1 is 1 January, 32 is 1 February,
// 372 is 31 December.
constexpr int TrendSlot(int month, int day) { return 31 * (month - 1) + day; }

using TrendValues = std::array<Currency, kTrendSlots + 1>;  // slot 0 unused

// The day amounts of item row `row` over January .. December; a tax-exclusive
// item's amounts multiplied by its tax factor of the month (not rounded to
// whole units).
TrendValues ItemTrend(const YearLedger& year, int row, const std::string& attr, const MonthFactors& factors);
// The day totals of the whole kind as recorded, without the tax factor.
TrendValues KindTrend(const YearLedger& year);

struct KeyFigures {
  Currency highest;     // largest value, never below 0
  Currency lowest;      // smallest non-zero value, from `highest` down
  int workingDays = 0;  // slots with a non-zero value
  double average = 0;   // total / working days; 0 without working days
};

// `total` is the year total shown beside the graph (tax-adjusted month by
// month), which the average divides.
KeyFigures FindKeyFigures(const TrendValues& values, Currency total);

// Texts of the key figure labels, all "#,##0 ".
struct KeyFigureTexts {
  std::string workingDays, total, highest, lowest, average;
};
KeyFigureTexts KeyFigureTextsOf(const KeyFigures& figures, Currency total);

// The graph surface, in twips: bars stand upward on the baseline.
inline constexpr double kTrendBaseline = 5160;
inline constexpr double kTrendFullBar = 5000;   // height of the highest value

struct TrendBar {
  int slot = 0;
  double x = 0;          // 30 x slot + 10
  double height = 0;     // |value| x 5000 / highest
  double top = 0;        // baseline - height, clipped at the top edge (0)
  bool negative = false; // drawn in red, otherwise navy
};

// One bar for every slot with a non-zero value; with no positive value the
// scale is 0 and every bar has height 0.
std::vector<TrendBar> TrendBars(const TrendValues& values, Currency highest);

}  // namespace tarvelo
