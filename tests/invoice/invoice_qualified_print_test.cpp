// "請求書" for a registered seller: the qualified page as it reaches the
// printer, one page whose texts never overlap, with figures computed here
// independently of the program, and no page for a seller it cannot name.
#include <string>
#include <vector>

#include <QRectF>

#include "core/fixed_field.h"
#include "core/messages.h"
#include "entry/entry_tab_harness.h"

namespace tarvelo::testing {
namespace {

using fixtures::Row;
using Kind = RecordingPrintSurface::Kind;

class QualifiedPrintTest : public EntryTabTest {
 protected:
  void SetUp() override {
    EntryTabTest::SetUp();
    state_.settings.user = InvoiceSeller();
    state_.settings.invoice = {"T7000012050002", "商品代金", ""};
  }
  // January of the year folder "2003", the days after the closing day from
  // December of 2002.
  void printJanuary(const char* attr) {
    writeMonth("M-1URI.DAT", {CustomerRow(attr, 100)});
    writeMonth("M-0URI.DAT", {CustomerRow(attr, 10000)});
    clickKind("売上");
    clickMonth(1);
    clickItem(0);
    click("Command10");
    ASSERT_EQ(surfaces_.made.size(), 1u) << messages().join('|').toStdString();
  }
  std::vector<RecordingPrintSurface::Operation> texts() const {
    return surfaces_.made.at(0)->operationsOf(Kind::Print);
  }
  bool printed(const char* text) const {
    for (const auto& op : texts())
      if (op.text == U(text)) return true;
    ADD_FAILURE() << "not printed: " << text;
    return false;
  }
};

// Days 1 .. 20 of January (100 d each) and 21 .. 31 of December (10000 d):
// 100 x 210 + 10000 x 286 = 2,881,000; tax Int(2,881,000 x 1.05) - 2,881,000 = 144,050.
TEST_F(QualifiedPrintTest, TaxExclusiveCustomerGetsNumberPeriodContentAndAmountsPerRate) {
  printJanuary("外掛20日");
  EXPECT_TRUE(printed("登録番号 T7000012050002"));
  EXPECT_TRUE(printed("取引期間 2002年12月21日～2003年1月20日"));
  EXPECT_TRUE(printed("取引内容 商品代金"));
  EXPECT_TRUE(printed("5%対象        税抜金額       2,881,000円  消費税額         144,050円  税込金額       3,025,050円"));
}

// Tax-inclusive: 2,881,000 - Int(2,881,000 / 1.05) = 2,881,000 - 2,743,809 = 137,191.
TEST_F(QualifiedPrintTest, TaxInclusiveCustomerTakesTheTaxOutOfTheSum) {
  printJanuary("内掛20日");
  EXPECT_TRUE(printed("5%対象        税抜金額       2,743,809円  消費税額         137,191円  税込金額       2,881,000円"));
}

TEST_F(QualifiedPrintTest, TaxFreeCustomerHasNoRate) {
  printJanuary("無掛月末");
  // A month-end customer: January alone, 100 x 496 = 49,600.
  EXPECT_TRUE(printed("取引期間 2003年1月1日～2003年1月31日"));
  EXPECT_TRUE(printed("消費税対象外  金額              49,600円"));
}

// Each text as a box: a half-width position is half an em of the size in
// force (a point is 20 twips), the printed font being fixed-pitch.
TEST_F(QualifiedPrintTest, OnePageWithoutOverlappingTexts) {
  printJanuary("外掛20日");
  EXPECT_EQ(surfaces_.made.at(0)->documents(), 1);
  const auto ops = texts();
  for (std::size_t i = 0; i < ops.size(); ++i) {
    const auto box = [](const RecordingPrintSurface::Operation& op) {
      const double em = op.fontSize * 20;
      return QRectF(op.x1, op.y1, PrintedWidth(op.text.toStdString()) * em / 2, em);
    };
    EXPECT_LE(box(ops[i]).bottom(), 8000) << ops[i].text.toStdString();
    EXPECT_LE(box(ops[i]).right(), 11050) << ops[i].text.toStdString();
    for (std::size_t j = i + 1; j < ops.size(); ++j)
      EXPECT_FALSE(box(ops[i]).intersects(box(ops[j])))
          << ops[i].text.toStdString() << " / " << ops[j].text.toStdString();
  }
}

TEST_F(QualifiedPrintTest, AYearFolderNotNamedByItsYearPrintsNothing) {
  const std::filesystem::path renamed = std::filesystem::path(dataDir_).parent_path().parent_path() / "令和8年";
  std::filesystem::create_directories(renamed);
  dataDir_ = renamed.string() + "/";
  state_.settings.DataDir = dataDir_;
  writeMonth("M-1URI.DAT", {CustomerRow("外掛月末", 100)});
  clickKind("売上");
  clickMonth(1);
  clickItem(0);
  click("Command10");
  EXPECT_TRUE(surfaces_.made.empty());
  EXPECT_TRUE(messages().contains(U(InvoiceYearUnknown("令和8年")))) << messages().join('|').toStdString();
}

// A registered seller's page needs the company name and a rate above 0 (as
// without "adl.dat": empty user fields, rate 0); without them nothing is
// printed or kept and the message says what to enter. An unregistered
// seller's page prints as before.
struct SellerCase {
  const char* name;
  const char* company;
  int rate;
  const char* regNo;
  bool printed;
  std::string said;  // the message after the confirmation, when not printed
};
void PrintTo(const SellerCase& c, std::ostream* os) { *os << c.name; }

class QualifiedSellerTest : public QualifiedPrintTest, public ::testing::WithParamInterface<SellerCase> {};

TEST_P(QualifiedSellerTest, NeedsTheCompanyNameAndARate) {
  const SellerCase& c = GetParam();
  state_.settings.user.UserCompany = c.company;
  state_.settings.user.TaxRate = Currency::fromInt(c.rate);
  state_.settings.invoice.RegNo = c.regNo;
  writeMonth("M-1URI.DAT", {CustomerRow("外掛月末", 100)});
  clickKind("売上");
  clickMonth(1);
  clickItem(0);
  click("Command10");

  const std::filesystem::path copies = std::filesystem::path(dataDir_) / "請求書控";
  EXPECT_EQ(surfaces_.made.size(), c.printed ? 1u : 0u) << messages().join('|').toStdString();
  EXPECT_EQ(std::filesystem::exists(copies), c.printed);
  if (!c.printed) {
    EXPECT_EQ(messages(), (QStringList{U("請求書の印刷を行います"), U(c.said)}));
    EXPECT_EQ(dialogs_.shown().back().icon, Icon::Warning);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sellers, QualifiedSellerTest,
    ::testing::Values(
        SellerCase{"NoUserInformation", "", 0, "T7000012050002", false, QualifiedInvoiceNeedsSeller(true, true)},
        SellerCase{"NoCompanyName", "", 10, "T7000012050002", false, QualifiedInvoiceNeedsSeller(true, false)},
        SellerCase{"BlankCompanyName", "\u3000 ", 10, "T7000012050002", false, QualifiedInvoiceNeedsSeller(true, false)},
        SellerCase{"RateZero", "有限会社タルベロ", 0, "T7000012050002", false, QualifiedInvoiceNeedsSeller(false, true)},
        SellerCase{"Complete", "有限会社タルベロ", 10, "T7000012050002", true, ""},
        SellerCase{"UnregisteredWithoutUserInformation", "", 0, "", true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvelo::testing
