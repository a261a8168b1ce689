#include "settlement/accountant_journal.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <map>

#include "core/calendar.h"
#include "core/cp932.h"
#include "core/file_io.h"
#include "core/fixed_field.h"
#include "ledger/form_headings.h"
#include "ledger/tax_rules.h"
#include "settlement/journal_tax_class.h"
#include "settlement/kind_year_files.h"

namespace tarvelo {

namespace {

// A year's journal runs to some hundred thousand lines, so every line is put
// together from pieces made once: the date part of each day, and for each
// item the parts between its numbers, all in CP932 already. Pieces and lines
// are copied in blocks of 16 bytes, the buffers leaving room for a block
// beyond their last byte.
constexpr std::size_t kBlock = 16;

constexpr std::size_t kSubAccountPositions = 24;
constexpr std::size_t kSummaryPositions = 64;

// The widest number a line holds: an amount of -922337203685477.5808, a tax
// of 15 digits and a sign.
constexpr std::size_t kMaxAmountChars = 21;
constexpr std::size_t kMaxTaxChars = 16;

// "2000,,,yyyy/mm/dd": the flag, the empty 伝票No. and 決算, the date.
constexpr std::size_t kDatePartChars = 17;

// The fields after 摘要: 番号, 期日, タイプ 0, 生成元, 仕訳メモ, 付箋1 0, 付箋2 0, 調整 no.
constexpr std::string_view kLineEnd = ",,,0,,,0,0,no\r\n";

char* Put(char* out, const char* from, std::size_t size) {
  for (std::size_t i = 0; i < size; i += kBlock) std::memcpy(out + i, from + i, kBlock);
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

std::string Quoted(std::string_view cp932) { return "\"" + std::string(cp932) + "\""; }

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

// One item's lines: the pieces between the numbers and what decides them.
struct ItemLines {
  const JournalBooks::Row* row = nullptr;
  bool credit = false;
  bool exclusive = false;
  bool taxed = false;
  bool taxOnDebit = false;  // purchases and expenses; the credit side for sales
  std::array<Currency, kStatementMonths + 1> rate{};
  std::array<Currency, kStatementMonths + 1> factor{};
  // An amount's line: date, debit, amount, tax, credit, amount, tax, summary.
  std::array<Pieces::Ref, kStatementMonths + 1> debit{}, creditSide{};
  Pieces::Ref summary;
  // A receipt's or payment's line.
  Pieces::Ref settledDebit, settledCredit, settledSummary;
  std::size_t longestLine = 0;
};

// ",account,sub,,class," of one side.
Pieces::Ref Side(Pieces& pieces, std::string_view account, std::string_view sub, std::string_view taxClass) {
  return pieces.add({",", account, ",", sub, ",,", taxClass, ","});
}

std::size_t LineChars(std::size_t debit, std::size_t credit, std::size_t summary) {
  return kDatePartChars + debit + 2 * kMaxAmountChars + 1 + 2 * kMaxTaxChars + 1 + credit + summary;
}

ItemLines PlanItem(int kind, const JournalBooks::Row& row, const JournalSettings& settings, const Words& words,
                   TaxClasses& classes, std::map<std::string, std::string>& accounts, Pieces& pieces) {
  const char* code = StatementKindCode(kind);
  const ItemKey key = KeyOf(code, row.name);
  const bool sales = kind == kSalesKind;
  const bool reduced = settings.rates.isReduced(code, row.name);
  const bool unregistered = !sales && settings.unregistered.contains(key);

  ItemLines item;
  item.row = &row;
  item.credit = IsCredit(row.attr);
  item.exclusive = IsTaxExclusive(row.attr);
  item.taxed = item.exclusive || IsTaxInclusive(row.attr);
  item.taxOnDebit = !sales;
  for (int m = 1; m <= kStatementMonths; ++m) {
    item.rate[m] = reduced ? settings.rates.reducedRate(m) : settings.rates.standardRate();
    item.factor[m] = ItemTaxFactor(settings.rates, code, row.name, m);
  }

  // The account of the item's heading, quoted: it may be a name the user gave.
  const std::string heading = HeadingOf(settings.headings, key);
  std::string& account = accounts[heading];
  if (account.empty()) account = Quoted(EncodeCp932(HeadingAccount(GeneralIncomeForm(), heading)));

  // The name once in CP932, cut to the summary's positions; its shorter cuts
  // are starts of it, a position being a byte of CP932.
  const std::string name = EncodeCp932(FirstPositions(row.name, kSummaryPositions));
  const std::string_view settledName(name.data(),
                                     PrintedWidth(FirstPositions(row.name, kSummaryPositions - PrintedWidth(" 入金"))));
  const std::string_view subName(name.data(), PrintedWidth(FirstPositions(row.name, kSubAccountPositions)));
  const std::string sub = item.credit ? Quoted(subName) : std::string();
  const std::string& counterAccount =
      !item.credit ? words.cash : sales ? words.receivable : kind == kPurchasesKind ? words.payable : words.accrued;

  item.summary = pieces.add({",\"", name, "\"", kLineEnd});
  std::size_t longestSides = 0;
  for (int m = 1; m <= kStatementMonths; ++m) {
    const std::string& taxClass = item.taxed ? classes.of(sales, reduced, unregistered, m) : words.outside;
    if (m > 1 && taxClass == (item.taxed ? classes.of(sales, reduced, unregistered, m - 1) : words.outside)) {
      item.debit[m] = item.debit[m - 1];
      item.creditSide[m] = item.creditSide[m - 1];
      continue;
    }
    if (sales) {
      item.debit[m] = Side(pieces, counterAccount, sub, words.outside);
      item.creditSide[m] = Side(pieces, account, "", taxClass);
    } else {
      item.debit[m] = Side(pieces, account, "", taxClass);
      item.creditSide[m] = Side(pieces, counterAccount, sub, words.outside);
    }
    longestSides = std::max<std::size_t>(longestSides, item.debit[m].size + item.creditSide[m].size);
  }
  item.longestLine = LineChars(longestSides, 0, item.summary.size);

  if (item.credit) {
    const std::string& cash = words.cash;
    const std::string& onCredit = sales ? words.receivable : kind == kPurchasesKind ? words.payable : words.accrued;
    item.settledDebit = sales ? Side(pieces, cash, "", words.outside) : Side(pieces, onCredit, sub, words.outside);
    item.settledCredit = sales ? Side(pieces, onCredit, sub, words.outside) : Side(pieces, cash, "", words.outside);
    item.settledSummary =
        pieces.add({",\"", settledName, sales ? words.received : words.paid, "\"", kLineEnd});
    item.longestLine = std::max(
        item.longestLine, LineChars(item.settledDebit.size, item.settledCredit.size, item.settledSummary.size));
  }
  return item;
}

// A number as the file holds it: "1050", "-300", "1051.05".
char* PutNumber(char* out, Currency value) {
  const std::int64_t raw = value.raw();
  std::uint64_t magnitude = raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
  if (raw < 0) *out++ = '-';
  const auto scale = static_cast<std::uint64_t>(Currency::kScale);
  out = std::to_chars(out, out + kMaxAmountChars, magnitude / scale).ptr;
  std::uint64_t fraction = magnitude % scale;
  if (fraction != 0) {
    *out++ = '.';
    for (std::uint64_t unit = scale / 10; fraction != 0; unit /= 10) {
      *out++ = static_cast<char>('0' + fraction / unit);
      fraction %= unit;
    }
  }
  return out;
}

// Int(amount x rate / (100 + rate)) in whole yen, `rate` in percent.
std::int64_t FullTax(Currency amount, Currency rate) {
  const std::int64_t below = (Currency::fromInt(100) + rate).raw() * Currency::kScale;
  std::int64_t above;
  if (!__builtin_mul_overflow(amount.raw(), rate.raw(), &above)) {
    std::int64_t tax = above / below;
    if (above % below < 0) --tax;
    return tax;
  }
  const __int128 wide = static_cast<__int128>(amount.raw()) * rate.raw();
  __int128 tax = wide / below;
  if (wide % below < 0) --tax;
  return static_cast<std::int64_t>(tax);
}

class LineWriter {
 public:
  LineWriter(char* out, const Pieces& pieces) : out_(out), pieces_(pieces) {}

  void line(const char* datePart, Pieces::Ref debit, Currency amount, std::int64_t debitTax, Pieces::Ref credit,
            std::int64_t creditTax, Pieces::Ref summary) {
    char amountText[kMaxAmountChars + kBlock];
    const auto amountChars = static_cast<std::size_t>(PutNumber(amountText, amount) - amountText);
    char* out = Put(out_, datePart, kDatePartChars);
    out = Put(out, pieces_.at(debit), debit.size);
    out = Put(out, amountText, amountChars);
    *out++ = ',';
    out = std::to_chars(out, out + kMaxTaxChars, debitTax).ptr;
    out = Put(out, pieces_.at(credit), credit.size);
    out = Put(out, amountText, amountChars);
    *out++ = ',';
    out = std::to_chars(out, out + kMaxTaxChars, creditTax).ptr;
    out_ = Put(out, pieces_.at(summary), summary.size);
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
long long MostLines(const JournalBooks::Row& row, bool credit) {
  long long count = 0;
  for (int m = 1; m <= kStatementMonths; ++m) {
    for (int d = 1; d <= kDays; ++d) {
      count += !row.amount[m][d].isZero();
      if (credit) count += !row.settled[m][d].isZero();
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
    std::vector<JournalBooks::Row>& rows = books.kinds[k];
    rows.reserve(kMaxRows);
    ReadKindMonthFiles(dataDir, StatementKindCode(k), [&](int m, MonthFileReader& in, const std::string&) {
      std::size_t r = 0;
      for (; in.hasNextRow(); ++r) {
        if (r == rows.size()) rows.emplace_back();
        JournalBooks::Row& row = rows[r];
        const bool december = m == kStatementMonths;
        in.readRow(december ? row.name : name, december ? row.attr : attr, row.amount[m], row.settled[m]);
      }
      return static_cast<int>(r);
    });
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
    for (const JournalBooks::Row& row : books.kinds[k]) {
      items.push_back(PlanItem(k, row, settings, words, classes, accounts, pieces));
      capacity += static_cast<std::size_t>(MostLines(row, items.back().credit)) * items.back().longestLine;
    }
  }
  pieces.finish();

  // The date part of every day of the year; a day the month does not have is
  // its last day.
  char dates[kStatementMonths + 1][kDays + 1][kDatePartChars + kBlock];
  for (int m = 1; m <= kStatementMonths; ++m) {
    for (int d = 1; d <= kDays; ++d) {
      const std::string date = "2000,,," + ShortDateText({settings.year, m, std::min(d, DaysInMonth(settings.year, m))});
      std::memcpy(dates[m][d], date.data(), kDatePartChars);
    }
  }

  Journal journal;
  journal.buffer = std::make_unique_for_overwrite<char[]>(capacity);
  LineWriter out(journal.buffer.get(), pieces);
  // The sum of a tax-exclusive item's days so far in the month, and that sum
  // grossed up, both per item.
  std::vector<Currency> sum(items.size()), grossed(items.size());
  for (int m = 1; m <= kStatementMonths; ++m) {
    std::fill(sum.begin(), sum.end(), Currency());
    std::fill(grossed.begin(), grossed.end(), Currency());
    const int lastDay = DaysInMonth(settings.year, m);
    for (int date = 1; date <= lastDay; ++date) {
      const int throughDay = date == lastDay ? kDays : date;
      for (std::size_t i = 0; i < items.size(); ++i) {
        const ItemLines& item = items[i];
        for (int d = date; d <= throughDay; ++d) {
          Currency amount = item.row->amount[m][d];
          if (!amount.isZero() && item.exclusive) {
            sum[i] += amount;
            const Currency upTo = Int(sum[i] * item.factor[m]);
            amount = upTo - grossed[i];
            grossed[i] = upTo;
          }
          if (!amount.isZero()) {
            const std::int64_t tax = item.taxed ? FullTax(amount, item.rate[m]) : 0;
            out.line(dates[m][d], item.debit[m], amount, item.taxOnDebit ? tax : 0, item.creditSide[m],
                     item.taxOnDebit ? 0 : tax, item.summary);
          }
          if (!item.credit) continue;
          const Currency settled = item.row->settled[m][d];
          if (!settled.isZero()) out.line(dates[m][d], item.settledDebit, settled, 0, item.settledCredit, 0, item.settledSummary);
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
