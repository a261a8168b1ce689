#pragma once
// The one formatter for every display pattern of the program:
//   "#,##0 "  "#,##0"   amounts: whole units, thousands separators (the first
//                       with one trailing blank)
//   "#,##"              list amounts: like "#,##0" but zero gives ""
//   "###"               whole number without separators, zero gives ""
//   "#.##% " "#.#0% " "#.#0%" "#.#% "   percentages: value x 100, '#' digit
//                       only when significant, '0' forced, the point always written
//   "0.##"              a plain number with up to two decimals, only those that
//                       are not zero, the point only before them ("10", "6.5")
// Display rounding is half away from zero. Negative values get a leading '-'
// (a value that rounds to zero is shown without sign).
#include <string>
#include <string_view>

#include "core/currency.h"

namespace tarvelo {

// Throws std::invalid_argument for a pattern that is not one of the above, and
// std::domain_error for a double that is NaN or infinite. A double is rounded
// by its shortest decimal form (0.125 shows as 12.5% and 0.00125 as .13%).
std::string Format(Currency value, std::string_view pattern);
std::string Format(double value, std::string_view pattern);

}  // namespace tarvelo
