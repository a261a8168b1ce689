#include "settlement/accountant_journal.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <map>

#include "core/calendar.h"
#include "core/cp932.h"
#include "core/file_io.h"
#include "core/fixed_field.h"
#include "ledger/form_headings.h"
#include "ledger/tax_rules.h"
#include "settlement/journal_figure.h"
#include "settlement/journal_tax_class.h"
#include "settlement/kind_year_files.h"

namespace tarvelo {

namespace {

// A year's journal runs to some hundred thousand lines, so every line is put
// together from pieces made once: the date part of each day, and for each
// item the parts between its numbers, all in CP932 already. A piece is copied
// as a block of 48 bytes whatever its length (nearly every piece is shorter),
// which costs less than a copy whose length the processor must guess; the
// buffers leave room for a block beyond their last byte.
constexpr std::size_t kBlock = 48;
constexpr std::size_t kStep = 16;

constexpr std::size_t kSubAccountPositions = 24;
constexpr std::size_t kSummaryPositions = 64;

// The widest tax a line holds: 15 digits and a sign.
constexpr std::size_t kMaxTaxChars = 16;

// "2000,,,yyyy/mm/dd": the flag, the empty 伝票No. and 決算, the date; kept
// in a block of 32 bytes.
constexpr std::size_t kDatePartChars = 17;
constexpr std::size_t kDateBlock = 32;

// The fields after 摘要: 番号, 期日, タイプ 0, 生成元, 仕訳メモ, 付箋1 0, 付箋2 0, 調整 no.
constexpr std::string_view kLineEnd = ",,,0,,,0,0,no\r\n";

char* Put(char* out, const char* from, std::size_t size) {
  std::memcpy(out, from, kBlock);
  for (std::size_t i = kBlock; i < size; i += kStep) std::memcpy(out + i, from + i, kStep);
  return out + size;
}

// The parts of lines, one after another in one buffer.
class Pieces {
 public:
  struct Ref {
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
  };
  Ref add(std::initializer_list<std::string_view> parts) {
    const auto offset = static_cast<std::uint32_t>(bytes_.size());
    for (const std::string_view part : parts) bytes_ += part;
    return {offset, static_cast<std::uint32_t>(bytes_.size() - offset)};
  }
  // After the last add: room to copy the last piece in blocks.
  void finish() { bytes_.append(kBlock, '\0'); }
  const char* at(Ref r) const { return bytes_.data() + r.offset; }

 private:
  std::string bytes_;
};

// The program's own words, in CP932.
struct Words {
  std::string cash = EncodeCp932("現金");
  std::string receivable = EncodeCp932("売掛金");
  std::string payable = EncodeCp932("買掛金");
  std::string accrued = EncodeCp932("未払金");
  std::string outside = EncodeCp932(kOutsideTaxClass);
  std::string received = EncodeCp932(" 入金");
  std::string paid = EncodeCp932(" 支払");
};

std::string Quoted(std::string_view cp932) {
  std::string quoted;
  quoted.reserve(cp932.size() + 2);
  quoted.push_back('"');
  quoted.append(cp932);
  quoted.push_back('"');
  return quoted;
}

// The tax classes of the year in CP932, each made once: by kind (sales or
// the others), reduced rate, bought without a registration number, month.
class TaxClasses {
 public:
  TaxClasses(const TaxRates& rates, int year) : rates_(rates), year_(year) {}
  const std::string& of(bool sales, bool reduced, bool unregistered, int month) {
    std::string& text = classes_[sales][reduced][unregistered][month];
    if (text.empty()) {
      const Currency rate = reduced ? rates_.reducedRate(month) : rates_.standardRate();
      const int share = unregistered ? UnregisteredCreditShare({year_, month}) : 100;
      text = EncodeCp932(sales ? SalesTaxClass(rate, reduced) : PurchaseTaxClass(rate, reduced, share));
    }
    return text;
  }

 private:
  const TaxRates& rates_;
  int year_;
  std::string classes_[2][2][2][kStatementMonths + 1];
};

// Where a line has its one tax: after its first amount (the debit of a
// purchase or an expense), after its second (the credit of a sale), or none
// (a receipt or payment). The other tax fields are "0", part of the pieces.
enum class TaxAt { First, Second, None };

// A line: the date part, `first`, the amount, `second`, the amount, `last`,
// with the tax after one of the amounts.
struct LineShape {
  Pieces::Ref first, second, last;
  TaxAt taxAt = TaxAt::None;
};

// One item's lines: their shapes and what decides the figures.
struct ItemLines {
  const JournalBooks::Kind* kind = nullptr;
  std::size_t index = 0;  // in the kind's items
  bool credit = false;
  bool exclusive = false;
  bool taxed = false;
  std::array<Currency, kStatementMonths + 1> rate{};
  std::array<Currency, kStatementMonths + 1> factor{};
  std::array<LineShape, kStatementMonths + 1> amountLine{};  // by month: the tax class may change
  LineShape settledLine;                                     // a receipt or payment
  std::size_t longestLine = 0;
};

// What the lines of one item in one month need, in a small record: the loop
// over the days of a month reads one after another for every date.
struct MonthItem {
  const Currency* amount = nullptr;   // the item's days of the month, 1 .. 31
  const Currency* settled = nullptr;  // a credit item's settled amounts; null for a cash item
  const LineShape* line = nullptr;
  const LineShape* settledLine = nullptr;
  IncludedTaxAt tax{Currency()};
  Currency factor;
  // Bit d: day d has an amount or a settled amount.
  std::uint32_t days = 0;
  bool exclusive = false;
  bool taxed = false;
  // A tax-exclusive item's sum of its days so far in the month, and that sum
  // grossed up.
  Currency sum;
  Currency grossed;
};

MonthItem MonthItemOf(const ItemLines& item, int m) {
  MonthItem month;
  month.amount = item.kind->amount[m][item.index].data();
  month.line = &item.amountLine[m];
  month.tax = IncludedTaxAt(item.rate[m]);
  month.factor = item.factor[m];
  month.exclusive = item.exclusive;
  month.taxed = item.taxed;
  for (int d = 1; d <= kDays; ++d) month.days |= std::uint32_t{!month.amount[d].isZero()} << d;
  if (item.credit) {
    month.settled = item.kind->settled[m][item.index].data();
    month.settledLine = &item.settledLine;
    for (int d = 1; d <= kDays; ++d) month.days |= std::uint32_t{!month.settled[d].isZero()} << d;
  }
  return month;
}

// ",account,sub,,class," of one side, after `before`.
Pieces::Ref Side(Pieces& pieces, std::string_view before, std::string_view account, std::string_view sub,
                 std::string_view taxClass) {
  return pieces.add({before, ",", account, ",", sub, ",,", taxClass, ","});
}

std::size_t LongestLine(const LineShape& shape) {
  return kDatePartChars + shape.first.size + shape.second.size + shape.last.size + 2 * JournalFigure::kMaxChars + 1 +
         kMaxTaxChars;
}

ItemLines PlanItem(int kind, const JournalBooks::Kind& books, std::size_t index, const JournalSettings& settings,
                   const Words& words, TaxClasses& classes, std::map<std::string, std::string>& accounts,
                   Pieces& pieces) {
  const char* code = StatementKindCode(kind);
  const JournalBooks::Item& row = books.items[index];
  const ItemKey key = KeyOf(code, row.name);
  const bool sales = kind == kSalesKind;
  const bool reduced = settings.rates.isReduced(code, row.name);
  const bool unregistered = !sales && settings.unregistered.contains(key);

  ItemLines item;
  item.kind = &books;
  item.index = index;
  item.credit = IsCredit(row.attr);
  item.exclusive = IsTaxExclusive(row.attr);
  item.taxed = item.exclusive || IsTaxInclusive(row.attr);
  for (int m = 1; m <= kStatementMonths; ++m) {
    item.rate[m] = reduced ? settings.rates.reducedRate(m) : settings.rates.standardRate();
    item.factor[m] = ItemTaxFactor(settings.rates, code, row.name, m);
  }

  // The account of the item's heading, quoted: it may be a name the user gave.
  const std::string heading = HeadingOf(settings.headings, key);
  std::string& account = accounts[heading];
  if (account.empty()) account = Quoted(EncodeCp932(HeadingAccount(GeneralIncomeForm(), heading)));

  // The name once in CP932, cut to the summary's positions; its shorter cuts
  // are starts of it, a position being a byte of CP932. " 入金" and " 支払"
  // take the same five positions.
  const std::string name = EncodeCp932(FirstPositions(row.name, kSummaryPositions));
  const std::string_view settledName(name.data(),
                                     PrintedWidth(FirstPositions(row.name, kSummaryPositions - PrintedWidth(" 入金"))));
  const std::string_view subName(name.data(), PrintedWidth(FirstPositions(row.name, kSubAccountPositions)));
  const std::string sub = item.credit ? Quoted(subName) : std::string();
  const std::string& onCredit = sales ? words.receivable : kind == kPurchasesKind ? words.payable : words.accrued;
  const std::string& counterAccount = item.credit ? onCredit : words.cash;

  const Pieces::Ref summary = pieces.add({sales ? "" : ",0", ",\"", name, "\"", kLineEnd});
  for (int m = 1; m <= kStatementMonths; ++m) {
    const std::string& taxClass = item.taxed ? classes.of(sales, reduced, unregistered, m) : words.outside;
    LineShape& line = item.amountLine[m];
    if (m > 1 && taxClass == (item.taxed ? classes.of(sales, reduced, unregistered, m - 1) : words.outside)) {
      line = item.amountLine[m - 1];
      continue;
    }
    if (sales) {
      line = {Side(pieces, "", counterAccount, sub, words.outside), Side(pieces, ",0", account, "", taxClass), summary,
              TaxAt::Second};
    } else {
      line = {Side(pieces, "", account, "", taxClass), Side(pieces, "", counterAccount, sub, words.outside), summary,
              TaxAt::First};
    }
    item.longestLine = std::max(item.longestLine, LongestLine(line));
  }

  if (item.credit) {
    const Pieces::Ref cashSide = Side(pieces, sales ? "" : ",0", words.cash, "", words.outside);
    const Pieces::Ref creditSide = Side(pieces, sales ? ",0" : "", onCredit, sub, words.outside);
    const Pieces::Ref settledSummary =
        pieces.add({",0,\"", settledName, sales ? words.received : words.paid, "\"", kLineEnd});
    item.settledLine = sales ? LineShape{cashSide, creditSide, settledSummary, TaxAt::None}
                             : LineShape{creditSide, cashSide, settledSummary, TaxAt::None};
    item.longestLine = std::max(item.longestLine, LongestLine(item.settledLine));
  }
  return item;
}

class LineWriter {
 public:
  LineWriter(char* out, const Pieces& pieces) : out_(out), pieces_(pieces) {}

  // The pieces go first, each in its block, in the order of the line, so
  // that each overwrites only what the block before wrote beyond its piece;
  // then the figures into the gaps left for them, the amount into both of
  // its places at once.
  void line(const char* datePart, const LineShape& shape, Currency amount, std::int64_t tax) {
    const JournalFigure figure(amount);
    const JournalFigure taxFigure(tax);
    const std::size_t taxChars = shape.taxAt == TaxAt::None ? 0 : 1 + taxFigure.size();
    std::memcpy(out_, datePart, kDateBlock);
    char* const firstAmount = Put(out_ + kDatePartChars, pieces_.at(shape.first), shape.first.size);
    char* const second = firstAmount + figure.size() + (shape.taxAt == TaxAt::First ? taxChars : 0);
    char* const secondAmount = Put(second, pieces_.at(shape.second), shape.second.size);
    char* const last = secondAmount + figure.size() + (shape.taxAt == TaxAt::Second ? taxChars : 0);
    out_ = Put(last, pieces_.at(shape.last), shape.last.size);
    figure.write(firstAmount, secondAmount);
    if (taxChars != 0) {
      char* const taxAt = (shape.taxAt == TaxAt::First ? firstAmount : secondAmount) + figure.size();
      *taxAt = ',';
      taxFigure.write(taxAt + 1);
    }
    ++lines_;
  }

  char* end() const { return out_; }
  long long lines() const { return lines_; }

 private:
  char* out_;
  const Pieces& pieces_;
  long long lines_ = 0;
};

// How many lines an item can have at most: its days with an amount, and with
// a settled amount when it is on credit.
long long MostLines(const JournalBooks::Kind& kind, std::size_t index, bool credit) {
  long long count = 0;
  for (int m = 1; m <= kStatementMonths; ++m) {
    for (int d = 1; d <= kDays; ++d) {
      count += !kind.amount[m][index][d].isZero();
      if (credit) count += !kind.settled[m][index][d].isZero();
    }
  }
  return count;
}

}  // namespace

JournalBooks ReadJournalBooks(const std::string& dataDir) {
  JournalBooks books;
  // The names of the months before December are read into the same storage.
  std::string name, attr;
  for (int k = 0; k < kStatementKinds; ++k) {
    JournalBooks::Kind& kind = books.kinds[k];
    ReadKindMonthFiles(dataDir, StatementKindCode(k), [&](int m, MonthFileReader& in, const std::string&) {
      std::vector<DayColumn>& amount = kind.amount[m];
      std::vector<DayColumn>& settled = kind.settled[m];
      amount.reserve(kMaxRows);
      settled.reserve(kMaxRows);
      const bool december = m == kStatementMonths;
      std::size_t r = 0;
      for (; in.hasNextRow(); ++r) {
        amount.emplace_back();
        settled.emplace_back();
        if (december) kind.items.emplace_back();
        in.readRow(december ? kind.items[r].name : name, december ? kind.items[r].attr : attr, amount[r], settled[r]);
      }
      return static_cast<int>(r);
    });
    // A month before an item was added has no row for it.
    for (int m = 1; m <= kStatementMonths; ++m) {
      kind.amount[m].resize(kind.items.size());
      kind.settled[m].resize(kind.items.size());
    }
  }
  return books;
}

Journal MakeJournal(const JournalBooks& books, const JournalSettings& settings) {
  const Words words;
  TaxClasses classes(settings.rates, settings.year);
  std::map<std::string, std::string> accounts;
  Pieces pieces;
  std::vector<ItemLines> items;
  std::size_t capacity = kBlock;
  for (int k = 0; k < kStatementKinds; ++k) {
    for (std::size_t i = 0; i < books.kinds[k].items.size(); ++i) {
      items.push_back(PlanItem(k, books.kinds[k], i, settings, words, classes, accounts, pieces));
      capacity += static_cast<std::size_t>(MostLines(books.kinds[k], i, items.back().credit)) * items.back().longestLine;
    }
  }
  pieces.finish();

  // The date part of every day of the year; a day the month does not have is
  // its last day.
  char dates[kStatementMonths + 1][kDays + 1][kDateBlock];
  for (int m = 1; m <= kStatementMonths; ++m) {
    for (int d = 1; d <= kDays; ++d) {
      std::string date("2000,,,");
      date.append(ShortDateText({settings.year, m, std::min(d, DaysInMonth(settings.year, m))}));
      date.copy(dates[m][d], kDatePartChars);
    }
  }

  Journal journal;
  journal.buffer = std::make_unique_for_overwrite<char[]>(capacity);
  LineWriter out(journal.buffer.get(), pieces);
  std::vector<MonthItem> month(items.size());
  for (int m = 1; m <= kStatementMonths; ++m) {
    for (std::size_t i = 0; i < items.size(); ++i) month[i] = MonthItemOf(items[i], m);
    const int lastDay = DaysInMonth(settings.year, m);
    for (int date = 1; date <= lastDay; ++date) {
      // The days dated `date`: the last day of the month takes those the
      // month does not have.
      const std::uint32_t dated = date == lastDay ? ~std::uint32_t{0} << date : std::uint32_t{1} << date;
      for (MonthItem& item : month) {
        for (std::uint32_t due = item.days & dated; due != 0; due &= due - 1) {
          const int d = std::countr_zero(due);
          Currency amount = item.amount[d];
          if (item.exclusive && !amount.isZero()) {
            item.sum += amount;
            const Currency upTo = Int(item.sum * item.factor);
            amount = upTo - item.grossed;
            item.grossed = upTo;
          }
          if (!amount.isZero())
            out.line(dates[m][d], *item.line, amount, item.taxed ? item.tax.of(amount) : 0);
          if (item.settled && !item.settled[d].isZero()) out.line(dates[m][d], *item.settledLine, item.settled[d], 0);
        }
      }
    }
  }
  journal.size = static_cast<std::size_t>(out.end() - journal.buffer.get());
  journal.lines = out.lines();
  return journal;
}

Journal MakeJournal(const std::string& dataDir, const JournalSettings& settings) {
  return MakeJournal(ReadJournalBooks(dataDir), settings);
}

std::string JournalFileName(int year) { return "仕訳_" + std::to_string(year) + ".csv"; }

void WriteJournal(const std::filesystem::path& file, const Journal& journal) {
  WriteWholeFile(file, journal.bytes());
}

}  // namespace tarvelo
