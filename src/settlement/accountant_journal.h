#pragma once
// The year as a journal for the accountant's program, in its import format
// (弥生インポート形式): CP932, CR LF, no header, 25 fields a line:
//   識別フラグ 2000, 伝票No., 決算, 取引日付 yyyy/mm/dd,
//   借方 勘定科目, 補助科目, 部門, 税区分, 金額, 税金額,
//   貸方 勘定科目, 補助科目, 部門, 税区分, 金額, 税金額,
//   摘要, 番号, 期日, タイプ 0, 生成元, 仕訳メモ, 付箋1 0, 付箋2 0, 調整 no
// Months 1 .. 12 of the year folder (the previous December belongs to the
// year before). One line per item and day with an amount, and one per credit
// item and day with a settled amount (what was received or paid):
//   sale       売掛金 (credit) or 現金 / 売上高, or 雑収入 under その他の収入
//   receipt    現金 / 売掛金
//   purchase   仕入高 / 買掛金 (credit) or 現金
//   expense    the account of the item's heading / 未払金 (credit) or 現金
//   payment    買掛金 or 未払金 / 現金
// The amount is the day's amount with tax as the settlement counts it: a
// tax-exclusive item's days are grossed up so that a month's lines add up to
// its tax-adjusted month sum, Int(sum to the day x factor) - Int(sum to the
// day before x factor); a day whose grossed amount is 0 has no line. A
// negative amount (a return) keeps its sign, so that every sum still adds
// up; an amount with a fraction of a yen is written with its decimals. An
// amount on a day the month does not have (the 30th of February) is dated
// the month's last day.
// The taxed side (the sale's credit, the purchase's or expense's debit) of a
// tax-exclusive or tax-inclusive item carries the tax class of the item's
// rate in the line's month and the line's whole tax, Int(amount x rate /
// (100 + rate)); the accountant's program applies the credit share itself.
// Every other side is 対象外 with a tax of 0.
// 補助科目 is the item's name on the 売掛金, 買掛金 or 未払金 side, cut to 24
// positions; 摘要 the item's name, with " 入金" or " 支払" on a receipt or
// payment, cut to 64 positions (a full-width character takes two, as in
// CP932 bytes). The names and the accounts of the headings are quoted; the
// program's own words, the date and the numbers are not.
// Lines run by date; within a day sales, purchases, expenses; within a kind
// the items in file order; an item's line before its receipt or payment.
#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/currency.h"
#include "ledger/day_sums.h"
#include "ledger/heading_settings.h"
#include "ledger/kind.h"
#include "ledger/tax_rates.h"
#include "settlement/statement.h"

namespace tarvelo {

inline constexpr int kJournalFields = 25;

// The books of the year day by day: each kind's items (rows matched by
// position across the months, names and attributes of the December file)
// and, month by month, the amounts and settled amounts of every day of each
// item. Kept month by month, the days of all items of a month lie together,
// as the journal goes through them date by date.
struct JournalBooks {
  struct Item {
    std::string name;
    std::string attr;
  };
  struct Kind {
    std::vector<Item> items;
    // [month][item]: the item's days of that month (months 1 .. 12; day 0
    // unused); every month has a column for every item.
    std::array<std::vector<DayColumn>, kStatementMonths + 1> amount;
    std::array<std::vector<DayColumn>, kStatementMonths + 1> settled;
  };
  std::array<Kind, kStatementKinds> kinds;
};

// Reads the twelve month files of each kind, with the checks and errors of
// ReadSettlementLedgers.
JournalBooks ReadJournalBooks(const std::string& dataDir);

// What decides the lines besides the books.
struct JournalSettings {
  int year = 0;                       // the business year, for the dates
  const TaxRates& rates;
  const FormHeadingSettings& headings;
  // The purchases and expenses items bought from sellers without a
  // registration number.
  const std::set<ItemKey>& unregistered;
};

// The bytes of the journal file and its number of lines.
struct Journal {
  std::unique_ptr<char[]> buffer;
  std::size_t size = 0;
  long long lines = 0;
  std::string_view bytes() const { return {buffer.get(), size}; }
};

// Throws CurrencyOverflow when a day's grossed-up sum leaves the range.
Journal MakeJournal(const JournalBooks& books, const JournalSettings& settings);
// ReadJournalBooks and MakeJournal.
Journal MakeJournal(const std::string& dataDir, const JournalSettings& settings);

// The name the file is offered under: "仕訳_2026.csv".
std::string JournalFileName(int year);
// Writes the journal to `file` through the one safe write.
void WriteJournal(const std::filesystem::path& file, const Journal& journal);

}  // namespace tarvelo
