// Reading what an invoice bills from the month files of a year folder.
#include "invoice/invoice_source.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/messages.h"
#include "fixtures/year_folder.h"

namespace tarvelo {
namespace {

using fixtures::Row;

const Currency kFactor = Currency::fromDouble(1.05);

// A customer row whose day d holds `perDay` x d.
Row Customer(const std::string& name, const std::string& attr, int perDay) {
  Row row{name, attr};
  // Day d holds perDay × d as text, so each figure shows which month file it came from: with
  // perDay 100, day 21 reads 2100; with 10000, it reads 210000.
  for (int d = 1; d <= kDays; ++d) row.amount[d] = std::to_string(perDay * d);
  return row;
}

// Placed ahead of the billed customer in every month file, so the customer sits in row 2, the row
// load() asks for; it holds a figure for day 1 only.
const Row kCashCustomer = {"山田商店", "外現**", {{1, "999"}}};

// Each test gets its own temporary application folder and works in its year folder "2003", so
// files one test writes never reach another.
class InvoiceSourceTest : public ::testing::Test {
 protected:
  // Writes the customer as the second row of the chosen month (day d: 100 d)
  // and of the month before (day d: 10000 d).
  void writeMonths(const std::string& attr, const std::string& chosen, const std::string& before) {
    // The chosen month gets 100 d per day and the month before gets 10000 d. An empty `before`
    // writes no second file, which lets the month-end case show that no earlier month is needed.
    fixtures::WriteMonthFile(dataDir_, "M" + chosen + "URI.DAT", {kCashCustomer, Customer("青葉", attr, 100)});
    if (!before.empty())
      fixtures::WriteMonthFile(dataDir_, "M" + before + "URI.DAT", {kCashCustomer, Customer("青葉", attr, 10000)});
  }
  // Asks for item "URI", row 2 of the given month's file, under the name 青葉. The name travels with
  // the row, so a row holding another customer can be refused.
  InvoiceData load(const std::string& month) { return LoadInvoice(dataDir_, {"URI", month, 2, "青葉"}, kFactor); }
  // The message of the refusal, or "" when the invoice could be read.
  std::string refusal(const std::string& month) {
    // Only Error is caught; any other exception escapes and fails the test instead of passing as a
    // refusal.
    try {
      load(month);
    } catch (const Error& e) {
      return e.what();
    }
    return {};
  }

  // Declared before dataDir_, whose initializer calls app_.yearDir. Members are built in
  // declaration order, so swapping the two would use app_ before it exists.
  fixtures::TempAppDir app_;
  std::string dataDir_ = app_.yearDir("2003");
};

struct PeriodCase {
  const char* name;
  const char* attr;
  const char* chosen;  // month suffix
  const char* before;  // suffix of the month before, "" when not needed
  // The closing day: days 1 up to it are billed from the chosen month, and the later days from the
  // month before.
  int lastDayOfChosenMonth;
};
void PrintTo(const PeriodCase& c, std::ostream* os) { *os << c.name; }

class InvoicePeriodTest : public InvoiceSourceTest, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(InvoicePeriodTest, BillsTheDaysOfItsPeriod) {
  const PeriodCase& c = GetParam();
  writeMonths(c.attr, c.chosen, c.before);
  const InvoiceData data = load(c.chosen);
  EXPECT_EQ(data.name, "青葉");
  EXPECT_EQ(data.attr, c.attr);
  EXPECT_EQ(data.figures.closingDay, c.lastDayOfChosenMonth);
  Currency total;
  for (int d = 1; d <= kDays; ++d) {
    // For TwentiethInvoicedForMarch, day 20 must read 100 × 20 = 2000 from "-3" and day 21 must
    // read 10000 × 21 = 210000 from "-2". The expected total adds these figures over all kDays
    // days.
    const Currency expected = Currency::fromInt(d <= c.lastDayOfChosenMonth ? 100 * d : 10000 * d);
    EXPECT_EQ(data.figures.days[d], expected) << "day " << d;
    total += expected;
  }
  EXPECT_EQ(data.figures.total, total);
}

INSTANTIATE_TEST_SUITE_P(
    Customers, InvoicePeriodTest,
    ::testing::Values(PeriodCase{"TwentiethInvoicedForMarch", "外掛20日", "-3", "-2", 20},
                      PeriodCase{"FifthInvoicedForJune", "無掛5日", "-6", "-5", 5},
                      PeriodCase{"JanuaryTakesThePreviousDecember", "内掛25日", "-1", "-0", 25},
                      PeriodCase{"MonthEndNeedsNoMonthBefore", "外掛月末", "-5", "", kMonthEndClosing}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InvoiceSourceTest, MonthFilesAreFoundWhateverTheirLetterCase) {
  fixtures::WriteMonthFile(dataDir_, "M-3uri.DAT", {kCashCustomer, Customer("青葉", "外掛20日", 100)});
  fixtures::WriteMonthFile(dataDir_, "M-2Uri.DAT", {kCashCustomer, Customer("青葉", "外掛20日", 10000)});
  // Day 21 lies after the closing day 20, so 210000 = 10000 × 21 can only come from "M-2Uri.DAT",
  // which shows that a name in other letter case was opened.
  EXPECT_EQ(load("-3").figures.days[21], Currency::fromInt(210000));
}

struct RefusalCase {
  const char* name;
  std::map<std::string, std::vector<Row>> files;        // file name -> rows
  // Written byte for byte with no formatting, which lets a case place a damaged file.
  std::map<std::string, std::string> rawFiles;           // file name -> bytes
  std::string expected;                                  // the whole message
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class InvoiceRefusalTest : public InvoiceSourceTest, public ::testing::WithParamInterface<RefusalCase> {};

// No figures are made from a file that does not hold this customer: every
// such case is refused with a message naming the file and the reason.
TEST_P(InvoiceRefusalTest, TellsWhichFileAndWhy) {
  const RefusalCase& c = GetParam();
  for (const auto& [name, rows] : c.files) fixtures::WriteMonthFile(dataDir_, name, rows);
  for (const auto& [name, bytes] : c.rawFiles) {
    std::ofstream out(std::filesystem::path(dataDir_) / name, std::ios::binary);
    out << bytes;
  }
  // A snapshot of every file's bytes, compared afterwards to show that a refused load changes
  // nothing in the folder.
  const auto before = fixtures::FolderBytes(dataDir_);
  const std::string message = refusal("-3");
  ASSERT_FALSE(message.empty());
  EXPECT_EQ(message, c.expected);
  EXPECT_TRUE(fixtures::DifferingFiles(before, fixtures::FolderBytes(dataDir_)).empty());
}

const Row kAoba = Customer("青葉", "外掛20日", 100);
const Row kOther = Customer("緑屋", "外掛20日", 10000);
// The file names as the expected messages carry them, built once for the two months the refusals
// name.
const std::string kFebruary = DataFileName(2, "URI", "M-2URI.DAT");
const std::string kMarch = DataFileName(3, "URI", "M-3URI.DAT");

// refusal("-3") loads March, and kAoba and kOther close on the 20th, so their cases need February
// as well. InvoiceFileMissing takes true when the month before is missing and false for the chosen
// month. NoClosingDay writes only March and is refused for its closing day, not for a missing
// February. SumBeyondTheRange closes at month end, so it needs March alone.
INSTANTIATE_TEST_SUITE_P(
    Files, InvoiceRefusalTest,
    ::testing::Values(
        RefusalCase{"MonthBeforeMissing", {{"M-3URI.DAT", {kCashCustomer, kAoba}}}, {}, InvoiceFileMissing(kFebruary, true)},
        RefusalCase{"MonthBeforeHoldsAnotherCustomerInTheRow",
                    {{"M-3URI.DAT", {kCashCustomer, kAoba}}, {"M-2URI.DAT", {kCashCustomer, kOther}}},
                    {},
                    InvoiceCustomerRowOther(kFebruary, 2, "緑屋", "青葉")},
        RefusalCase{"MonthBeforeHasFewerRows",
                    {{"M-3URI.DAT", {kCashCustomer, kAoba}}, {"M-2URI.DAT", {kCashCustomer}}},
                    {},
                    InvoiceCustomerRowMissing(kFebruary, "青葉")},
        RefusalCase{"MonthBeforeDamaged",
                    {{"M-3URI.DAT", {kCashCustomer, kAoba}}},
                    {{"M-2URI.DAT", "\"青\"\r\n1,1\r\n"}},
                    InvoiceFileUnreadable(DamagedFileMessage(kFebruary, 1, Damage::UnreadableCharacter))},
        RefusalCase{"ChosenMonthHoldsAnotherCustomerInTheRow",
                    {{"M-3URI.DAT", {kCashCustomer, kOther}}, {"M-2URI.DAT", {kCashCustomer, kAoba}}},
                    {},
                    InvoiceCustomerRowOther(kMarch, 2, "緑屋", "青葉")},
        RefusalCase{"ChosenMonthMissing", {}, {}, InvoiceFileMissing(kMarch, false)},
        RefusalCase{"NoClosingDay",
                    {{"M-3URI.DAT", {kCashCustomer, Customer("青葉", "外掛", 100)}}},
                    {},
                    InvoiceClosingDayUnknown("青葉", "外掛")},
        RefusalCase{"SumBeyondTheRange",
                    {{"M-3URI.DAT", {kCashCustomer, Row{"青葉", "外掛月末", {{1, "900000000000000"}}}}}},
                    {},
                    InvoiceSumOutOfRange("青葉")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvelo
