// The printed invoice's columns: amounts line up on one position whatever
// their size, and an amount wider than its column is refused, never cut.
#include "invoice/invoice_page.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/error.h"

namespace tarvelo {
namespace {

// Half-width positions a UTF-8 text takes in the printed font: one for ASCII
// and half-width katakana, two for every other character.
int HalfWidthPositions(const std::string& utf8) {
  int positions = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // U+FF61 .. U+FF9F are EF BD A1 .. EF BE 9F.
    const auto byte = [&utf8, i](std::size_t k) { return static_cast<unsigned char>(utf8[i + k]); };
    const bool halfKana = len == 3 && lead == 0xEF && ((byte(1) == 0xBD && byte(2) >= 0xA1) || byte(1) == 0xBE);
    positions += (len == 1 || halfKana) ? 1 : 2;
    i += len;
  }
  return positions;
}

// The half-width position of the last digit of a line.
int LastDigitPosition(const std::string& line) {
  const std::size_t last = line.find_last_of("0123456789");
  return HalfWidthPositions(line.substr(0, last + 1));
}

// The texts of the page in printing order.
std::vector<PageText> Texts(const PrintedPage& page) {
  std::vector<PageText> texts;
  for (const PageElement& element : page.elements())
    if (const auto* text = std::get_if<PageText>(&element)) texts.push_back(*text);
  return texts;
}

InvoiceSheet SheetWithAmount(Currency perDay, Currency tax) {
  InvoiceSheet sheet;
  sheet.customer = "青葉";
  sheet.month = 3;
  sheet.date = "2003/03/31";
  for (int d = 1; d <= kDays; ++d) sheet.figures.days[d] = perDay;
  sheet.figures.tax = tax;
  sheet.figures.totals = {perDay, perDay};
  return sheet;
}

class InvoiceColumnTest : public ::testing::TestWithParam<const char*> {};

TEST_P(InvoiceColumnTest, LastDigitOfEveryAmountOnTheNineteenthPosition) {
  const Currency amount = Currency::fromDouble(std::stod(GetParam()));
  const PrintedPage page = LayOutInvoice(SheetWithAmount(amount, amount));
  int detailLines = 0;
  for (const PageText& t : Texts(page)) {
    if (t.y < 1900 || t.y > 4000) continue;  // the detail grid with its tax line
    ++detailLines;
    EXPECT_EQ(LastDigitPosition(t.text), 19) << t.text;
  }
  EXPECT_EQ(detailLines, 32);
}

INSTANTIATE_TEST_SUITE_P(Amounts, InvoiceColumnTest,
                         ::testing::Values("0", "7", "1234", "-300", "1000000", "999999999", "-99999999"));

struct TooWideCase {
  const char* name;
  const char* day;
  const char* tax;
  bool refused;
};
void PrintTo(const TooWideCase& c, std::ostream* os) { *os << c.name; }

class InvoiceTooWideTest : public ::testing::TestWithParam<TooWideCase> {};

TEST_P(InvoiceTooWideTest, AmountBeyondItsColumnIsRefused) {
  const TooWideCase& c = GetParam();
  const InvoiceSheet sheet =
      SheetWithAmount(Currency::fromDouble(std::stod(c.day)), Currency::fromDouble(std::stod(c.tax)));
  if (c.refused)
    EXPECT_THROW(LayOutInvoice(sheet), Error);
  else
    EXPECT_NO_THROW(LayOutInvoice(sheet));
}

INSTANTIATE_TEST_SUITE_P(
    Widths, InvoiceTooWideTest,
    ::testing::Values(TooWideCase{"WidestDayAmount", "9999999999", "0", false},
                      TooWideCase{"DayAmountOneDigitTooMany", "10000000000", "0", true},
                      TooWideCase{"NegativeDayAmountTooWide", "-1000000000", "0", true},
                      TooWideCase{"WidestTax", "0", "999999999", false},
                      TooWideCase{"TaxOneDigitTooMany", "0", "1000000000", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InvoicePageTest, SummaryHoldsTheWholeRangeOfPositiveTotals) {
  InvoiceSheet sheet = SheetWithAmount(Currency(), Currency());
  sheet.figures.totals = {Currency::fromInt(922337203685477), Currency::fromInt(922337203685477)};
  const PrintedPage page = LayOutInvoice(sheet);
  bool found = false;
  for (const PageText& t : Texts(page))
    if (t.y == 4400 && t.x == 4050) {
      EXPECT_EQ(t.text, "当月金額:922,337,203,685,477 ");
      found = true;
    }
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace tarvelo
