#pragma once
// The consumption-tax rate as the user types it on the user information form.
#include <optional>
#include <string>

#include "core/currency.h"

namespace tarvelo {

inline constexpr int kMaxTaxRate = 100;

// The rate in percent, or nullopt when the text is not a plain decimal number
// from 0 to 100 ("8", "2.5", " 10 "). Full-width figures and blanks, as a
// Japanese input method types them, are read like their ASCII forms
// (HalfWidthFigures).
std::optional<Currency> ParseTaxRateText(const std::string& utf8);

}  // namespace tarvelo
