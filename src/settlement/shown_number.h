#pragma once
// Reading back the figures the settlement tab shows or the user types into
// its inventory boxes. Unlike the plain leading-number rule, thousands
// separators in groups of three belong to the number, so a box that shows
// "1,500" reads as 1500, as the user sees it. Full-width figures typed
// through the input method count as their half-width forms (HalfWidthFigures).
#include <optional>
#include <string>
#include <string_view>

#include "core/currency.h"

namespace tarvelo {

// The number at the start of `text` after blanks: an optional sign, digits
// (with or without separators), an optional decimal part; anything after it
// is ignored. A text without such a number reads as 0. Throws
// CurrencyOverflow when the number is out of range.
Currency LeadingShownNumber(std::string_view text);

// The number when the whole text is one (blanks around it allowed), else
// nullopt. Throws CurrencyOverflow when the number is out of range.
std::optional<Currency> WholeShownNumber(std::string_view text);

// The text formatted with `pattern` when the whole text is a number; any
// other text (an empty one too) unchanged.
std::string FormatIfNumber(std::string_view text, std::string_view pattern);

}  // namespace tarvelo
