#include "settlement/statement.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/error.h"
#include "core/file_io.h"
#include "core/messages.h"
#include "ledger/day_sums.h"
#include "ledger/kind.h"
#include "ledger/month_table.h"
#include "settlement/kind_year_files.h"

namespace tarvelo {

namespace {

constexpr const char* kKindCodes[kStatementKinds] = {"uri", "shi", "kei"};

Currency Floor(Currency value) { return Int(value); }

// Reads one kind's twelve files, each row added up as it is read. Returns
// an empty kind when none of them exists.
KindYear ReadKindYear(const std::string& dataDir, const char* kindCode) {
  KindYear year;
  // The names of the months before December and the days of every month are
  // read into the same storage again and again.
  std::string name, attr;
  DayColumn amount{}, settled{};
  ReadKindMonthFiles(dataDir, kindCode, [&](int m, MonthFileReader& in, const std::string& fileName) {
    std::size_t r = 0;
    for (; in.hasNextRow(); ++r) {
      if (r == year.rows.size()) year.rows.emplace_back();
      KindYear::Row& row = year.rows[r];
      const bool december = m == kStatementMonths;
      in.readRow(december ? row.name : name, december ? row.attr : attr, amount, settled);
      try {
        row.monthAmount[m] = DaySum(amount);
      } catch (const CurrencyOverflow&) {
        throw FileError(SumOutOfRange(FileTitle(fileName)));
      }
    }
    return static_cast<int>(r);
  });
  return year;
}

}  // namespace

const char* StatementKindCode(int kind) { return kKindCodes[kind]; }

std::string YearFiguresFault(const std::exception& e) {
  const bool tooLarge = dynamic_cast<const CurrencyOverflow*>(&e) != nullptr;
  return tooLarge ? SumOutOfRange("売上・仕入・経費") : std::string(e.what());
}

std::string CannotShowYearFigures(const std::string& what, const std::exception& e) {
  return CannotShow(what, YearFiguresFault(e));
}

SettlementLedgers ReadSettlementLedgers(const std::string& dataDir) {
  SettlementLedgers ledgers;
  for (int k = 0; k < kStatementKinds; ++k) ledgers[k] = ReadKindYear(dataDir, kKindCodes[k]);
  return ledgers;
}

void RankItems(std::vector<std::string>& names, std::vector<Currency>& totals) {
  const std::size_t count = totals.size();
  for (std::size_t p = 0; p < count; ++p) {
    std::size_t largest = p;
    for (std::size_t q = p; q < count; ++q) {
      if (totals[q] >= totals[largest]) largest = q;
    }
    std::swap(totals[p], totals[largest]);
    std::swap(names[p], names[largest]);
  }
}

Statement ComputeStatement(const SettlementLedgers& ledgers, const TaxRates& rates) {
  Statement s;
  const Currency one = Currency::fromInt(1);

  // Tax-adjusted totals, row by row and within a row month by month. A
  // tax-exclusive amount grossed up by the factor is floored together with
  // the running total it joins, as is its tax.
  for (int k = 0; k < kStatementKinds; ++k) {
    const std::vector<KindYear::Row>& rows = ledgers[k].rows;
    std::vector<Currency> itemTotal(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const bool exclusive = IsTaxExclusive(rows[r].attr);
      const bool inclusive = IsTaxInclusive(rows[r].attr);
      const MonthFactors factors = ItemMonthFactors(rates, kKindCodes[k], rows[r].name);
      for (int m = 1; m <= kStatementMonths; ++m) {
        const Currency a = rows[r].monthAmount[m];
        const Currency taxFactor = factors[m];
        Currency& monthTotal = s.StmtMonthTotal[k][m];
        if (exclusive) {
          const Currency grossed = a * taxFactor;
          monthTotal = Floor(monthTotal + grossed);
          itemTotal[r] = Floor(itemTotal[r] + grossed);
          s.ExclusiveTax[k] = Floor(s.ExclusiveTax[k] + a * (taxFactor - one));  // the tax of a tax-exclusive amount
        } else {
          monthTotal += a;
          itemTotal[r] += a;
          if (inclusive) {
            // The tax in a tax-inclusive amount.
            const double includedShare = 1.0 - 1.0 / taxFactor.toDouble();
            s.InclusiveTax[k] = Floor(s.InclusiveTax[k] + Currency::fromDouble(a.toDouble() * includedShare));
          }
        }
      }
    }
    std::vector<std::string> names(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) names[r] = rows[r].name;
    RankItems(names, itemTotal);
    s.StmtItemName[k] = std::move(names);
    s.StmtItemTotal[k] = std::move(itemTotal);
  }

  // Month rows: every month counts, one without sales too (its purchases and
  // expenses are real costs of the year).
  for (int m = 1; m <= kStatementMonths; ++m) {
    const Currency sales = s.StmtMonthTotal[kSalesKind][m];
    const Currency purchases = s.StmtMonthTotal[kPurchasesKind][m];
    const Currency expenses = s.StmtMonthTotal[kExpensesKind][m];
    s.MonthGross[m] = sales - purchases;
    s.MonthNet[m] = s.MonthGross[m] - expenses;
    s.GrossCumulative += s.MonthGross[m];
    s.NetCumulative += s.MonthNet[m];
    s.GrossCumulativeAt[m] = s.GrossCumulative;
    s.NetCumulativeAt[m] = s.NetCumulative;
    s.YearSales += sales;
    s.YearPurchases += purchases;
    s.YearExpenses += expenses;
  }

  // Year margins; a year without sales has none (zero), not a profit over 1.
  if (!s.YearSales.isZero()) {
    const double sales = s.YearSales.toDouble();
    s.GrossRatio = Currency::fromDouble(s.GrossCumulative.toDouble() / sales);
    s.NetRatio = Currency::fromDouble(s.NetCumulative.toDouble() / sales);
  }

  s.TaxDue = s.ExclusiveTax[kSalesKind] + s.InclusiveTax[kSalesKind] - s.ExclusiveTax[kPurchasesKind] -
             s.InclusiveTax[kPurchasesKind] - s.ExclusiveTax[kExpensesKind] - s.InclusiveTax[kExpensesKind];
  return s;
}

}  // namespace tarvelo
