#pragma once
// The leading-number rule for typed figures and number fields: skip blanks,
// take an optional sign, digits and at most one decimal point with digits;
// stop at the first other character (a thousands separator too). A text
// without a leading number reads as 0. "1,500" -> 1, "12abc" -> 12, ".5" -> 0.5.
#include <string_view>

#include "core/currency.h"

namespace tarvelo {

// Rounded to four decimals, halves to even. Throws CurrencyOverflow when the
// number does not fit into Currency.
Currency ReadLeadingNumber(std::string_view text);

// The same reading as a double (for display-only arithmetic).
double ReadLeadingNumberAsDouble(std::string_view text);

}  // namespace tarvelo
