#pragma once
// Exact rounding of decimal numbers given as digit text. Currency, the
// leading-number reader and the display formatter all round through here, so
// a number never passes through binary floating point on its way to an amount
// or to the screen.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvelo::detail {

// A non-negative decimal number: the value of "<whole>.<fraction>" (ASCII
// digits, either part may be empty) times 10^exponent.
struct DecimalDigits {
  std::string_view whole;
  std::string_view fraction;
  int exponent = 0;
};

enum class Tie { ToEven, AwayFromZero };

// value x 10^decimals rounded to a whole number, a tie resolved by `tie`;
// nullopt when the result is above `limit`. Does not allocate.
std::optional<std::uint64_t> RoundToUnits(const DecimalDigits& number, int decimals, Tie tie,
                                          std::uint64_t limit);

// The same rounding without a limit, as digits without leading zeros ("" for
// zero).
std::string RoundToDigits(const DecimalDigits& number, int decimals, Tie tie);

// The shortest decimal digits that read back as the magnitude of a finite
// double: 0.1 gives "1" with exponent -1, not the binary value's 55 digits.
class ShortestDecimal {
 public:
  explicit ShortestDecimal(double value);
  DecimalDigits digits() const;

 private:
  char text_[40];
  std::size_t fractionBegin_ = 0;
  std::size_t fractionEnd_ = 0;
  int exponent_ = 0;
};

// The digits of an unsigned integer, written into `buffer` (20 bytes suffice).
std::string_view UnsignedDigits(std::uint64_t value, char (&buffer)[24]);

}  // namespace tarvelo::detail
