#include "invoice/invoice_source.h"

#include <optional>
#include <vector>

#include "core/error.h"
#include "core/file_io.h"
#include "ledger/month_table.h"

namespace tarvelo {

namespace {

constexpr const char* kNothingPrinted = "請求書は印刷していません。";

std::string Quoted(const std::string& text) { return "「" + text + "」"; }

struct MonthFile {
  std::string name;  // the file's name as it lies in the folder
  std::optional<std::vector<MonthRow>> rows;  // nullopt: no such file
};

MonthFile ReadMonthFile(const std::string& dataDir, const std::string& fileMonth, const std::string& fileKind,
                        const std::string& role) {
  const std::filesystem::path path = MonthFilePath(dataDir, fileMonth, fileKind);
  MonthFile file{path.filename().string(), std::nullopt};
  try {
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (bytes) file.rows = ParseMonthFile(*bytes, file.name);
  } catch (const std::exception& e) {
    throw FileError(role + "のデータファイル" + Quoted(file.name) + "を読み込めませんでした。" + kNothingPrinted +
                    "\n\n" + e.what());
  }
  return file;
}

// The customer's row of `file`; throws when the row is not there or holds
// another item, so an invoice never mixes two customers.
const MonthRow& CustomerRow(const MonthFile& file, const InvoiceCustomer& customer, const std::string& role) {
  const std::vector<MonthRow>& rows = *file.rows;
  if (customer.row < 1 || customer.row > static_cast<int>(rows.size()))
    throw FileError(role + "のデータファイル" + Quoted(file.name) + "に得意先" + Quoted(customer.name) +
                    "の行がありません。" + kNothingPrinted);
  const MonthRow& row = rows[static_cast<std::size_t>(customer.row - 1)];
  if (row.name != customer.name)
    throw FileError(role + "のデータファイル" + Quoted(file.name) + "の " + std::to_string(customer.row) +
                    " 番目の項目は" + Quoted(row.name) + "で、得意先" + Quoted(customer.name) + "ではありません。" +
                    kNothingPrinted);
  return row;
}

}  // namespace

InvoiceData LoadInvoice(const std::string& dataDir, const InvoiceCustomer& customer, Currency taxFactor) {
  const MonthFile chosen = ReadMonthFile(dataDir, customer.fileMonth, customer.fileKind, "請求月");
  if (!chosen.rows)
    throw FileError("請求月のデータファイル" + Quoted(chosen.name) + "がありません。" + kNothingPrinted);
  const MonthRow& row = CustomerRow(chosen, customer, "請求月");

  const int closingDay = ClosingDayOf(row.attr);
  if (closingDay == 0)
    throw Error("得意先" + Quoted(row.name) + "の属性" + Quoted(row.attr) + "から締め日を読み取れません。" +
                kNothingPrinted);

  DayColumn before{};
  if (closingDay < kMonthEndClosing) {
    const MonthFile previous =
        ReadMonthFile(dataDir, MonthBeforeSuffix(customer.fileMonth), customer.fileKind, "前月");
    if (!previous.rows)
      throw FileError("前月のデータファイル" + Quoted(previous.name) + "がありません。締め日より後の日の金額は前月のファイルから読みます。" +
                      kNothingPrinted);
    before = CustomerRow(previous, customer, "前月").amount;
  }

  InvoiceData data{row.name, row.attr, {}};
  try {
    data.figures = BillingFigures(row.amount, before, closingDay, row.attr, taxFactor);
  } catch (const CurrencyOverflow&) {
    throw CurrencyOverflow("請求額が扱える金額の範囲を超えています。" + std::string(kNothingPrinted));
  }
  return data;
}

}  // namespace tarvelo
