// Inventory entries: a sequence of Enter presses in the two boxes and the
// pre-tax profit after each, from a net profit of 10,000.
#include "settlement/inventory_entry.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/error.h"

namespace tarvelo {
namespace {

// One Enter press in one box, with the box text and pre-tax profit that the entry must give back.
struct Press {
  InventoryBox box;
  // A null typed text replays the box as the previous Enter left it, so a formatted "1,500" must
  // read back as 1500.
  const char* typed;     // the box's text before Enter (nullptr: as it stands)
  const char* shown;     // the box's text after Enter
  double preTaxProfit;
};

struct SequenceCase {
  const char* name;
  std::vector<Press> presses;
};
void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

class InventorySequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(InventorySequenceTest, ProfitAfterEachEnter) {
  const Currency net = Currency::fromInt(10000);
  std::string opening, closing;
  for (const Press& press : GetParam().presses) {
    // The two strings stand for the boxes and last across presses, and each press edits only the
    // box it names.
    std::string& box = press.box == InventoryBox::Opening ? opening : closing;
    if (press.typed) box = press.typed;
    // Both boxes go in on every press and the profit is formed from the net each time, so nothing
    // accumulates: 10,000 - 1,500 + 2,000 = 10,500, and a second closing Enter still gives 10,500.
    const InventoryEntry entry = ConfirmInventory(net, opening, closing, press.box);
    // Writes the formatted text back, as the tab does, so the next press starts from it.
    box = entry.boxText;
    EXPECT_EQ(entry.boxText, press.shown);
    EXPECT_EQ(entry.preTaxProfit, Currency::fromDouble(press.preTaxProfit)) << press.shown;
  }
}

constexpr InventoryBox kOpening = InventoryBox::Opening;
constexpr InventoryBox kClosing = InventoryBox::Closing;

INSTANTIATE_TEST_SUITE_P(
    Sequences, InventorySequenceTest,
    ::testing::Values(
        SequenceCase{"OpeningThenClosing", {{kOpening, "1500", "1,500", 8500}, {kClosing, "2000", "2,000", 10500}}},
        SequenceCase{"ClosingTwiceCountsOnce",
                     {{kOpening, "1500", "1,500", 8500}, {kClosing, "2000", "2,000", 10500}, {kClosing, nullptr, "2,000", 10500}}},
        SequenceCase{"FormattedBoxReadsBackWhole", {{kOpening, "1500", "1,500", 8500}, {kOpening, nullptr, "1,500", 8500}}},
        SequenceCase{"ClosingFirst", {{kClosing, "700", "700", 10700}, {kOpening, "200", "200", 10500}}},
        SequenceCase{"ChangedOpeningReplacesTheOld",
                     {{kOpening, "1500", "1,500", 8500}, {kClosing, "2000", "2,000", 10500}, {kOpening, "500", "500", 11500}}},
        SequenceCase{"DecimalsAreShownAndCountedRounded", {{kOpening, "99.5", "100", 9900}}},
        SequenceCase{"NotANumberCountsAsZero", {{kOpening, "なし", "なし", 10000}}},
        SequenceCase{"EmptiedBoxCountsAsZero", {{kOpening, "300", "300", 9700}, {kOpening, "", "", 10000}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Twenty nines lie beyond the range of Currency, so the entry throws CurrencyOverflow instead of
// giving a profit.
TEST(InventoryEntry, AFigureOutOfRangeIsRefused) {
  EXPECT_THROW(ConfirmInventory(Currency::fromInt(1), "99999999999999999999", "", InventoryBox::Opening), CurrencyOverflow);
}

}  // namespace
}  // namespace tarvelo
