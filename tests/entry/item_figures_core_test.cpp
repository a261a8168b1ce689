// The share of the month of the chosen item: its figure and its bar.
#include "entry/item_figures.h"

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

struct ShareCase {
  const char* name;
  double rowTotal;
  double monthTotal;
  double base;
  double bar;
  double ratio;
  float barTwips;
};
void PrintTo(const ShareCase& c, std::ostream* os) { *os << c.name; }

class ShareTest : public ::testing::TestWithParam<ShareCase> {};

TEST_P(ShareTest, FigureAndBar) {
  const ShareCase& c = GetParam();
  const Share s = ShareOfMonth(Currency::fromDouble(c.rowTotal), Currency::fromDouble(c.monthTotal));
  EXPECT_EQ(s.base, Currency::fromDouble(c.base));
  EXPECT_EQ(s.bar, Currency::fromDouble(c.bar));
  EXPECT_DOUBLE_EQ(s.ratio, c.ratio);
  EXPECT_FLOAT_EQ(s.barTwips, c.barTwips);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShareTest,
    ::testing::Values(ShareCase{"Quarter", 1000, 4000, 4000, 1000, 0.25, 1160.0f},
                      ShareCase{"MonthTotalZeroDividesByOne", 0, 0, 1, 1, 0.0, 4640.0f},
                      ShareCase{"NegativeSumShowsNegativeShareAndTinyBar", -500, 2000, 2000, 1, -0.25, 2.32f},
                      // A tax-exclusive item alone in its month: the total carries the tax.
                      ShareCase{"ExclusiveItemAlone", 1000, 1050, 1050, 1000, 1000.0 / 1050.0,
                                static_cast<float>(1000.0 / 1050.0) * 4640.0f},
                      ShareCase{"BarLimitedToTheTotal", 3000, 2000, 2000, 2000, 1.5, 4640.0f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvelo
