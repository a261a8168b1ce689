// The journal for the accountant's program: the lines of sales, purchases,
// expenses and their receipts and payments with accounts, tax classes and
// taxes; the days of a tax-exclusive item grossed up so that its month adds
// up; the order of the lines; and a year's lines adding up to the
// settlement's totals and the credit table's settled sums.
#include "settlement/accountant_journal.h"

#include <gtest/gtest.h>

#include <map>

#include "core/cp932.h"
#include "core/leading_number.h"
#include "core/record_lines.h"
#include "fixtures/reduced_cafe.h"
#include "fixtures/year_folder.h"
#include "settlement/journal_tax_class.h"

namespace tarvelo {
namespace {

using fixtures::TempAppDir;
using fixtures::YearRow;
using fixtures::RatesAtTenPercent;

// The file's lines as UTF-8 text; every line must end in CR LF.
std::vector<std::string> Lines(const Journal& journal) {
  // The journal's CP932 bytes are decoded and split at each CR LF. Any text left after the last CR
  // LF leaves begin short of the end, and the check below then fails.
  const std::string text = DecodeCp932(journal.bytes());
  std::vector<std::string> lines;
  std::size_t begin = 0;
  for (std::size_t end; (end = text.find("\r\n", begin)) != std::string::npos; begin = end + 2)
    lines.push_back(text.substr(begin, end - begin));
  EXPECT_EQ(begin, text.size()) << "the last line has no CR LF";
  return lines;
}

// The fields of a line: commas inside double quotes belong to the text.
std::vector<std::string> Fields(const std::string& line) {
  // Starts with one empty field, so a line without commas yields one field. Each quote toggles the
  // quoted state and is dropped, so a quoted comma stays in the text but the quote marks
  // themselves do not.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// The rows of the three kinds of books: sales, purchases and expenses.
struct Books {
  std::vector<YearRow> sales, purchases, expenses;
};
// Sales, Purchases and Expenses each fill one kind and leave the other two empty.
Books Sales(std::vector<YearRow> rows) { return {std::move(rows), {}, {}}; }
Books Purchases(std::vector<YearRow> rows) { return {{}, std::move(rows), {}}; }
Books Expenses(std::vector<YearRow> rows) { return {{}, {}, std::move(rows)}; }

// Each kind is written under its own code: "uri" for sales, "shi" for purchases, "kei" for
// expenses.
void WriteBooks(const std::string& dir, const Books& books) {
  fixtures::WriteKindYear(dir, "uri", books.sales);
  fixtures::WriteKindYear(dir, "shi", books.purchases);
  fixtures::WriteKindYear(dir, "kei", books.expenses);
}

// One journal case. headings maps an item to its heading, reduced marks items at the reduced rate,
// unregistered marks items bought without a registration number, and year picks the year folder,
// 2026 unless given.
struct LinesCase {
  const char* name;
  Books books;
  std::vector<std::string> lines;  // UTF-8, without CR LF
  std::map<ItemKey, std::string> headings{};
  std::set<ItemKey> reduced{};
  std::set<ItemKey> unregistered{};
  int year = 2026;
};
// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }

class JournalLinesTest : public ::testing::TestWithParam<LinesCase> {};

// Writes the case's books into the year folder and builds the journal. The lines must match
// exactly, journal.lines must agree with their count, and every line must hold 25 fields.
TEST_P(JournalLinesTest, Lines) {
  const LinesCase& c = GetParam();
  TempAppDir app;
  const std::string dir = app.yearDir(std::to_string(c.year));
  WriteBooks(dir, c.books);
  FormHeadingSettings headings;
  headings.headings = c.headings;
  const TaxRates rates = RatesAtTenPercent(c.reduced);
  const Journal journal = MakeJournal(dir, {c.year, rates, headings, c.unregistered});
  const std::vector<std::string> lines = Lines(journal);
  EXPECT_EQ(lines, c.lines);
  EXPECT_EQ(journal.lines, static_cast<long long>(lines.size()));
  for (const std::string& line : lines) EXPECT_EQ(Fields(line).size(), 25u) << line;
}

// In the expected lines, field 3 is the date, 4 and 5 the debit account and sub-account, 7 the
// debit tax class, 8 and 9 the debit amount and tax, 10 and 11 the credit account and sub-account,
// 13 the credit tax class, 14 and 15 the credit amount and tax, and 16 the description. A row's
// month 0 is the previous December.
INSTANTIATE_TEST_SUITE_P(
    Cases, JournalLinesTest,
    ::testing::Values(
        // 11000 with its tax of 11000 x 10 / 110 = 1000; received on the 20th.
        LinesCase{"CreditSaleAndItsReceipt",
                  Sales({YearRow{"青葉商事", "内掛20日", {{1, {{5, "11000"}}}}, {{1, {{20, "11000"}}}}}}),
                  {R"(2000,,,2026/01/05,売掛金,"青葉商事",,対象外,11000,0,"売上高",,,課税売上込10%,11000,1000,"青葉商事",,,0,,,0,0,no)",
                   R"(2000,,,2026/01/20,現金,,,対象外,11000,0,売掛金,"青葉商事",,対象外,11000,0,"青葉商事 入金",,,0,,,0,0,no)"}},
        LinesCase{"CashSale",
                  Sales({YearRow{"店頭売上", "内現**", {{3, {{3, "5500"}}}}, {{3, {{3, "5500"}}}}}}),
                  {R"(2000,,,2026/03/03,現金,,,対象外,5500,0,"売上高",,,課税売上込10%,5500,500,"店頭売上",,,0,,,0,0,no)"}},
        // 999 and 999 at 10 %: Int(1098.9) = 1098, then Int(2197.8) - 1098 = 1099;
        // taxes Int(99.8) = 99 and Int(99.9) = 99.
        LinesCase{"TaxExclusiveDaysAddUpToTheirMonth",
                  Sales({YearRow{"青葉商事", "外掛月末", {{2, {{1, "999"}, {2, "999"}}}}}}),
                  {R"(2000,,,2026/02/01,売掛金,"青葉商事",,対象外,1098,0,"売上高",,,課税売上込10%,1098,99,"青葉商事",,,0,,,0,0,no)",
                   R"(2000,,,2026/02/02,売掛金,"青葉商事",,対象外,1099,0,"売上高",,,課税売上込10%,1099,99,"青葉商事",,,0,,,0,0,no)"}},
        // 100 -> 110; 100 + 105 = 205 -> Int(225.5) = 225, so 115; paid 225.
        LinesCase{"TaxExclusivePurchaseGrossedUpPerDay",
                  Purchases({YearRow{"山田商店", "外掛月末", {{4, {{1, "100"}, {2, "105"}}}}, {{4, {{30, "225"}}}}}}),
                  {R"(2000,,,2026/04/01,"仕入高",,,課対仕入込10%適格,110,10,買掛金,"山田商店",,対象外,110,0,"山田商店",,,0,,,0,0,no)",
                   R"(2000,,,2026/04/02,"仕入高",,,課対仕入込10%適格,115,10,買掛金,"山田商店",,対象外,115,0,"山田商店",,,0,,,0,0,no)",
                   R"(2000,,,2026/04/30,買掛金,"山田商店",,対象外,225,0,現金,,,対象外,225,0,"山田商店 支払",,,0,,,0,0,no)"}},
        // 1080 at 8 %: 1080 x 8 / 108 = 80.
        LinesCase{"ReducedRateExpenseUnderItsHeading",
                  Expenses({YearRow{"お茶代", "内現**", {{6, {{10, "1080"}}}}}}),
                  {R"(2000,,,2026/06/10,"福利厚生費",,,課対仕入込軽減8%適格,1080,80,現金,,,対象外,1080,0,"お茶代",,,0,,,0,0,no)"},
                  {{{"KEI", "お茶代"}, "福利厚生費"}},
                  {{"KEI", "お茶代"}}},
        LinesCase{"TaxFreeExpenseOnCredit",
                  Expenses({YearRow{"固定資産税", "無掛月末", {{5, {{31, "30000"}}}}, {{6, {{30, "30000"}}}}}}),
                  {R"(2000,,,2026/05/31,"租税公課",,,対象外,30000,0,未払金,"固定資産税",,対象外,30000,0,"固定資産税",,,0,,,0,0,no)",
                   R"(2000,,,2026/06/30,未払金,"固定資産税",,対象外,30000,0,現金,,,対象外,30000,0,"固定資産税 支払",,,0,,,0,0,no)"},
                  {{{"KEI", "固定資産税"}, "租税公課"}}},
        // 80 % of the tax is credited to the end of September 2026, 70 % from October.
        LinesCase{"BoughtWithoutRegistrationBeforeAndAfterOctober2026",
                  Purchases({YearRow{"朝市の農家", "内掛月末", {{9, {{30, "1100"}}}, {10, {{1, "1100"}}}}}}),
                  {R"(2000,,,2026/09/30,"仕入高",,,課対仕入込10%区分80%,1100,100,買掛金,"朝市の農家",,対象外,1100,0,"朝市の農家",,,0,,,0,0,no)",
                   R"(2000,,,2026/10/01,"仕入高",,,課対仕入込10%区分70%,1100,100,買掛金,"朝市の農家",,対象外,1100,0,"朝市の農家",,,0,,,0,0,no)"},
                  {},
                  {},
                  {{"SHI", "朝市の農家"}}},
        LinesCase{"NothingCreditedFromOctober2031",
                  Expenses({YearRow{"個人の大工", "内現**", {{9, {{1, "2200"}}}, {10, {{1, "2200"}}}}}}),
                  {R"(2000,,,2031/09/01,"修繕費",,,課対仕入込10%区分30%,2200,200,現金,,,対象外,2200,0,"個人の大工",,,0,,,0,0,no)",
                   R"(2000,,,2031/10/01,"修繕費",,,課対仕入込10%控不,2200,200,現金,,,対象外,2200,0,"個人の大工",,,0,,,0,0,no)"},
                  {{{"KEI", "個人の大工"}, "修繕費"}},
                  {},
                  {{"KEI", "個人の大工"}},
                  2031},
        // A sale is never bought without a registration number.
        LinesCase{"OtherIncomeOfAnItemMarkedByMistake",
                  Sales({YearRow{"作業くず", "内現**", {{7, {{7, "330"}}}}}}),
                  {R"(2000,,,2026/07/07,現金,,,対象外,330,0,"雑収入",,,課税売上込10%,330,30,"作業くず",,,0,,,0,0,no)"},
                  {{{"URI", "作業くず"}, "その他の収入"}},
                  {},
                  {{"URI", "作業くず"}}},
        // A return keeps its sign; its tax is rounded down as every tax is.
        LinesCase{"ReturnKeepsItsSign",
                  Sales({YearRow{"青葉商事", "内掛20日", {{8, {{8, "-1000"}}}}}}),
                  {R"(2000,,,2026/08/08,売掛金,"青葉商事",,対象外,-1000,0,"売上高",,,課税売上込10%,-1000,-91,"青葉商事",,,0,,,0,0,no)"}},
        LinesCase{"FractionOfAYenIsWrittenWithItsDecimals",
                  Expenses({YearRow{"雑品", "内現**", {{9, {{9, "1051.05"}}}}}}),
                  {R"(2000,,,2026/09/09,"雑費",,,課対仕入込10%適格,1051.05,95,現金,,,対象外,1051.05,0,"雑品",,,0,,,0,0,no)"}},
        // The 30th and 31st of February are its last day, after the 28th's line.
        LinesCase{"DaysTheMonthDoesNotHave",
                  Sales({YearRow{"A", "無現**", {{2, {{28, "1"}, {30, "2"}}}}},
                             YearRow{"B", "無現**", {{2, {{27, "3"}, {31, "4"}}}}}}),
                  {R"(2000,,,2026/02/27,現金,,,対象外,3,0,"売上高",,,対象外,3,0,"B",,,0,,,0,0,no)",
                   R"(2000,,,2026/02/28,現金,,,対象外,1,0,"売上高",,,対象外,1,0,"A",,,0,,,0,0,no)",
                   R"(2000,,,2026/02/28,現金,,,対象外,2,0,"売上高",,,対象外,2,0,"A",,,0,,,0,0,no)",
                   R"(2000,,,2026/02/28,現金,,,対象外,4,0,"売上高",,,対象外,4,0,"B",,,0,,,0,0,no)"}},
        LinesCase{"LeapYearFebruaryHasTwentyNineDays",
                  Sales({YearRow{"A", "無現**", {{2, {{29, "5"}, {31, "6"}}}}}}),
                  {R"(2000,,,2028/02/29,現金,,,対象外,5,0,"売上高",,,対象外,5,0,"A",,,0,,,0,0,no)",
                   R"(2000,,,2028/02/29,現金,,,対象外,6,0,"売上高",,,対象外,6,0,"A",,,0,,,0,0,no)"},
                  {},
                  {},
                  {},
                  2028},
        // The previous December belongs to the year before.
        LinesCase{"PreviousDecemberIsLeftOut",
                  Sales({YearRow{"A", "無掛月末", {{0, {{1, "9"}}}, {12, {{31, "7"}}}}, {{0, {{2, "9"}}}}}}),
                  {R"(2000,,,2026/12/31,売掛金,"A",,対象外,7,0,"売上高",,,対象外,7,0,"A",,,0,,,0,0,no)"}},
        // 0.4 + 0.4 grossed up: Int(0.44) = 0, no line; then Int(0.88) = 0 again.
        LinesCase{"ADayGrossedUpToNothingHasNoLine",
                  Sales({YearRow{"A", "外現**", {{3, {{1, "0.4"}, {2, "0.4"}, {3, "1"}}}}}}),
                  {R"(2000,,,2026/03/03,現金,,,対象外,1,0,"売上高",,,課税売上込10%,1,0,"A",,,0,,,0,0,no)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The sub-account is cut to 24 CP932 positions and the description to 64, never inside a
// double-byte character. "株式会社" takes 8, the four half-width kana 4 and the comma 1, so "本社第二営"
// ends at 23; 業 would need 24 and 25, so the sub-account stops at 営.
TEST(Journal, NamesAndHeadingsWithCommasAreQuotedAndCutWithoutSplittingACharacter) {
  TempAppDir app;
  const std::string dir = app.yearDir("2026");
  // 営 ends at position 23 and 業 would take 24 and 25; 目 ends at 63.
  const std::string name = "株式会社ｱｵﾊﾞ,本社第二営業部北関東支所の取引先口座その二十三番目の長い名前です";
  WriteBooks(dir, Expenses({YearRow{name, "無掛月末", {{1, {{1, "100"}}}}, {{1, {{2, "100"}}}}}}));
  FormHeadingSettings headings;
  headings.headings[{"KEI", name}] = "会費, 年額";
  const TaxRates rates = RatesAtTenPercent();
  const std::vector<std::string> lines = Lines(MakeJournal(dir, {2026, rates, headings, {}}));
  // One line for the expense on credit and one for its payment on the 2nd.
  ASSERT_EQ(lines.size(), 2u);
  const std::vector<std::string> sale = Fields(lines[0]);
  const std::vector<std::string> payment = Fields(lines[1]);
  ASSERT_EQ(sale.size(), 25u);
  ASSERT_EQ(payment.size(), 25u);
  EXPECT_EQ(sale[4], "会費, 年額");
  // Field 11 is the credit sub-account, here on the 未払金 side of the expense line.
  EXPECT_EQ(sale[11], "株式会社ｱｵﾊﾞ,本社第二営");
  EXPECT_EQ(sale[16], "株式会社ｱｵﾊﾞ,本社第二営業部北関東支所の取引先口座その二十三番目");
  // On the payment line the same cut name is the debit sub-account under 未払金.
  EXPECT_EQ(payment[5], "株式会社ｱｵﾊﾞ,本社第二営");
  // With " 支払" the name keeps 59 positions.
  EXPECT_EQ(payment[16], "株式会社ｱｵﾊﾞ,本社第二営業部北関東支所の取引先口座その二十三 支払");
  // The raw line must quote the heading, or its comma would split it into two fields.
  EXPECT_NE(lines[0].find("\"会費, 年額\""), std::string::npos);
}

// Lines run by date, then by kind (sales, purchases, expenses), then by item, with an item's own
// line ahead of its receipt or payment on the same day. S1's payment on the 1st therefore comes
// before its purchase on the 2nd.
TEST(Journal, LinesRunByDateThenKindThenItemEachBeforeItsReceipt) {
  TempAppDir app;
  const std::string dir = app.yearDir("2026");
  WriteBooks(dir, {{YearRow{"U1", "無掛月末", {{1, {{2, "1"}}}}, {{1, {{2, "1"}}}}},
                    YearRow{"U2", "無現**", {{1, {{1, "2"}, {2, "2"}}}}}},
                   {YearRow{"S1", "無掛月末", {{1, {{2, "3"}}}}, {{1, {{1, "3"}}}}}},
                   {YearRow{"K1", "無現**", {{1, {{1, "4"}}}}}}});
  const TaxRates rates = RatesAtTenPercent();
  std::vector<std::string> order;
  for (const std::string& line : Lines(MakeJournal(dir, {2026, rates, {}, {}}))) {
    const std::vector<std::string> f = Fields(line);
    // substr(8) keeps the day from "2026/01/02", and field 16 is the description, which ends in "
    // 入金" or " 支払" on receipt and payment lines.
    order.push_back(f[3].substr(8) + " " + f[16]);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"01 U2", "01 S1 支払", "01 K1", "02 U1", "02 U1 入金", "02 U2", "02 S1"}));
}

// WriteJournal must put the journal's bytes on disk unchanged, under the name JournalFileName
// gives for the year.
TEST(Journal, WrittenAsTheFileWithTheDefaultName) {
  TempAppDir app;
  const std::string dir = app.yearDir("2026");
  WriteBooks(dir, Sales({YearRow{"A", "無現**", {{1, {{1, "1"}}}}}}));
  const TaxRates rates = RatesAtTenPercent();
  const Journal journal = MakeJournal(dir, {2026, rates, {}, {}});
  EXPECT_EQ(JournalFileName(2026), "仕訳_2026.csv");
  const std::filesystem::path file = app.path() / JournalFileName(2026);
  WriteJournal(file, journal);
  EXPECT_EQ(fixtures::ReadBytes(file), std::string(journal.bytes()));
}

// With no books in the year folder, there are no lines and no bytes at all, not even an empty
// header.
TEST(Journal, AYearWithoutBooksHasNoLines) {
  TempAppDir app;
  const TaxRates rates = RatesAtTenPercent();
  const Journal journal = MakeJournal(app.yearDir("2026"), {2026, rates, {}, {}});
  EXPECT_EQ(journal.lines, 0);
  EXPECT_TRUE(journal.bytes().empty());
}

// A full year of every kind of item: debits and credits by account add up to
// the settlement's year totals and to the settled sums of the credit items.
TEST(Journal, AccountsAddUpToTheYearsTotalsAndTheSettledSums) {
  TempAppDir app;
  const std::string dir = app.yearDir("2026");
  // The six attributes mix tax-inclusive (内), tax-exclusive (外) and tax-free (無) items with credit
  // (掛) and cash (現) ones and different closing days.
  const char* attrs[] = {"外掛20日", "内現**", "無掛月末", "外現**", "内掛5日", "無現**"};
  Books books;
  std::vector<YearRow>* kinds[] = {&books.sales, &books.purchases, &books.expenses};
  // Three kinds times six rows, each named 項目 followed by its kind and row digits.
  for (int k = 0; k < 3; ++k) {
    for (int r = 0; r < 6; ++r) {
      YearRow row{"項目" + std::to_string(k) + std::to_string(r), attrs[r]};
      for (int m = 0; m <= 12; ++m) {
        // The step between days runs from 1 to 4 depending on row and month, so the items fall on
        // different days. Month 0 is the previous December; it is written to the books but left
        // out of the journal.
        for (int d = 1; d <= 31; d += 1 + (r + m) % 4) {
          // units is always between 100 and 999.
          const int units = 100 + (r * 37 + d * 11 + m * 7) % 900;
          // Days 13 and 26 get a minus sign, and days 7, 14, 21 and 28 get ".25". For example, row
          // 0 of month 1 on day 7 gives 100 + (77 + 7) % 900 = 184, written "184.25".
          row.amount[m][d] = (d % 13 == 0 ? "-" : "") + std::to_string(units) + (d % 7 == 0 ? ".25" : "");
          // Every day also gets a settled sum, but only the credit items' settled sums are counted
          // below.
          row.settled[m][d] = std::to_string(units + 3);
        }
      }
      kinds[k]->push_back(row);
    }
  }
  WriteBooks(dir, books);
  FormHeadingSettings headings;
  // With no heading, an expense falls under 雑費 and a sale under 売上高, so these headings spread
  // amounts over 雑収入, 水道光熱費 and 諸会費.
  headings.headings[{"URI", "項目01"}] = "その他の収入";
  headings.headings[{"KEI", "項目20"}] = "水道光熱費";
  headings.headings[{"KEI", "項目23"}] = "諸会費";
  const TaxRates rates = RatesAtTenPercent({{"URI", "項目03"}, {"KEI", "項目24"}});
  // The reduced items are one sale and one expense, and the one unregistered item is a purchase.
  const Journal journal = MakeJournal(dir, {2026, rates, headings, {{"SHI", "項目14"}}});

  std::map<std::string, Currency> debit, credit;
  const std::vector<std::string> lines = Lines(journal);
  ASSERT_EQ(journal.lines, static_cast<long long>(lines.size()));
  for (const std::string& line : lines) {
    const std::vector<std::string> f = Fields(line);
    ASSERT_EQ(f.size(), 25u) << line;
    // Both sides of every line carry the same amount, as a plain number, so summing either side by
    // account is enough.
    ASSERT_EQ(f[8], f[14]) << line;
    ASSERT_TRUE(IsPlainNumber(f[8])) << line;
    debit[f[4]] += ReadLeadingNumber(f[8]);
    credit[f[10]] += ReadLeadingNumber(f[14]);
  }
  // The settlement's item totals: its month totals floor the fractions of a
  // yen of the items before a tax-exclusive one, the items' totals do not.
  const Statement s = ComputeStatement(ReadSettlementLedgers(dir), rates);
  Currency itemTotals[3];
  for (int k = 0; k < 3; ++k)
    for (const Currency& total : s.StmtItemTotal[k]) itemTotals[k] += total;
  // Sales reach the credit side under 売上高, or under 雑収入 for the item headed その他の収入.
  EXPECT_EQ(credit["売上高"] + credit["雑収入"], itemTotals[kSalesKind]);
  EXPECT_EQ(debit["仕入高"], itemTotals[kPurchasesKind]);
  EXPECT_EQ(debit["水道光熱費"] + debit["諸会費"] + debit["雑費"], itemTotals[kExpensesKind]);
  // A non-zero 諸会費 shows that the heading actually moved 項目23 off 雑費.
  EXPECT_NE(debit["諸会費"], Currency());

  // What was received and paid on the credit items, months 1 .. 12.
  const JournalBooks read = ReadJournalBooks(dir);
  Currency settled[3];
  for (int k = 0; k < 3; ++k)
    for (std::size_t i = 0; i < read.kinds[k].items.size(); ++i)
      if (IsCredit(read.kinds[k].items[i].attr))
        for (int m = 1; m <= 12; ++m)
          for (int d = 1; d <= 31; ++d) settled[k] += read.kinds[k].settled[m][i][d];
  // Receipts credit 売掛金, and payments debit 買掛金 for purchases and 未払金 for expenses.
  EXPECT_EQ(credit["売掛金"], settled[kSalesKind]);
  EXPECT_EQ(debit["買掛金"], settled[kPurchasesKind]);
  EXPECT_EQ(debit["未払金"], settled[kExpensesKind]);
  // Every line has both sides: the debits and credits of the year balance.
  Currency debits, credits;
  // Summing every account on each side must balance, since each line books the same amount as both
  // a debit and a credit.
  for (const auto& [account, amount] : debit) debits += amount;
  for (const auto& [account, amount] : credit) credits += amount;
  EXPECT_EQ(debits, credits);
}

// The tax a line's amount holds: Int(amount x rate / (100 + rate)), the
// floor also of a negative amount's tax.
struct IncludedTaxCase {
  const char* name;
  double amount;
  double rate;
  std::int64_t tax;
};
void PrintTo(const IncludedTaxCase& c, std::ostream* os) { *os << c.name; }

class IncludedTaxTest : public ::testing::TestWithParam<IncludedTaxCase> {};

// IncludedTax takes the amount and rate as Currency and returns whole yen.
TEST_P(IncludedTaxTest, Yen) {
  const IncludedTaxCase& c = GetParam();
  EXPECT_EQ(IncludedTax(Currency::fromDouble(c.amount), Currency::fromDouble(c.rate)), c.tax);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, IncludedTaxTest,
    ::testing::Values(IncludedTaxCase{"Exact", 1100, 10, 100}, IncludedTaxCase{"JustBelow", 1099, 10, 99},
                      IncludedTaxCase{"Reduced", 1080, 8, 80}, IncludedTaxCase{"ReducedJustBelow", 1079, 8, 79},
                      IncludedTaxCase{"ReturnExact", -1100, 10, -100},
                      IncludedTaxCase{"ReturnRoundsDown", -1099, 10, -100},
                      IncludedTaxCase{"Fraction", 1051.05, 10, 95}, IncludedTaxCase{"RateWithDecimals", 1065, 6.5, 65},
                      IncludedTaxCase{"NoRate", 5000, 0, 0}, IncludedTaxCase{"Zero", 0, 10, 0},
                      // The product leaves 64 bits: 900,000,000,000,000 x 10 / 110.
                      IncludedTaxCase{"Largest", 900000000000000, 10, 81818181818181},
                      IncludedTaxCase{"LargestReturn", -900000000000000, 10, -81818181818182}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks IncludedTax against the exact floor worked out in 128 bits. Both the product and the
// divisor carry two Currency scales, so their quotient is whole yen.
TEST(IncludedTax, EqualsTheFloorOfTheExactQuotient) {
  for (const double rate : {8.0, 10.0, 6.5, 1.0, 100.0}) {
    const Currency r = Currency::fromDouble(rate);
    const __int128 below = static_cast<__int128>((Currency::fromInt(100) + r).raw()) * Currency::kScale;
    // Raw amounts step by 2501 across ±3,000,000. Each is also tried multiplied by 123457, to
    // cover large amounts and both signs.
    for (std::int64_t raw = -3000000; raw <= 3000000; raw += 2501) {
      for (const std::int64_t scale : {std::int64_t{1}, std::int64_t{123457}}) {
        const Currency amount = Currency::fromRaw(raw * scale);
        const __int128 above = static_cast<__int128>(amount.raw()) * r.raw();
        __int128 floor = above / below;
        // Integer division truncates toward zero, so a negative remainder means the floor is one
        // lower. For example, -1099 x 10 / 110 = -99.9 truncates to -99 and becomes -100.
        if (above % below < 0) --floor;
        ASSERT_EQ(IncludedTax(amount, r), static_cast<std::int64_t>(floor)) << amount.raw() << " at " << rate;
      }
    }
  }
}

// With sales true the class comes from SalesTaxClass. Otherwise share is the percent of the tax
// credited on a purchase: 100 gives 適格, 0 gives 控不, and any other value gives 区分 with that
// percent.
struct TaxClassCase {
  const char* name;
  bool sales;
  double rate;
  bool reduced;
  int share;
  const char* text;
};
void PrintTo(const TaxClassCase& c, std::ostream* os) { *os << c.name; }

class JournalTaxClassTest : public ::testing::TestWithParam<TaxClassCase> {};

TEST_P(JournalTaxClassTest, Text) {
  const TaxClassCase& c = GetParam();
  const Currency rate = Currency::fromDouble(c.rate);
  EXPECT_EQ(c.sales ? SalesTaxClass(rate, c.reduced) : PurchaseTaxClass(rate, c.reduced, c.share), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, JournalTaxClassTest,
    ::testing::Values(TaxClassCase{"Sale", true, 10, false, 100, "課税売上込10%"},
                      TaxClassCase{"ReducedSale", true, 8, true, 100, "課税売上込軽減8%"},
                      TaxClassCase{"OtherReducedRate", true, 1, true, 100, "課税売上込軽減1%"},
                      TaxClassCase{"ReducedRateWithDecimals", true, 6.5, true, 100, "課税売上込軽減6.5%"},
                      TaxClassCase{"RegisteredSeller", false, 10, false, 100, "課対仕入込10%適格"},
                      TaxClassCase{"ReducedFromRegisteredSeller", false, 8, true, 100, "課対仕入込軽減8%適格"},
                      TaxClassCase{"Unregistered80", false, 10, false, 80, "課対仕入込10%区分80%"},
                      TaxClassCase{"ReducedUnregistered70", false, 8, true, 70, "課対仕入込軽減8%区分70%"},
                      TaxClassCase{"Unregistered50", false, 10, false, 50, "課対仕入込10%区分50%"},
                      TaxClassCase{"Unregistered30", false, 10, false, 30, "課対仕入込10%区分30%"},
                      TaxClassCase{"NothingCredited", false, 10, false, 0, "課対仕入込10%控不"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvelo
