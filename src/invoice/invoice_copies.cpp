#include "invoice/invoice_copies.h"

#include <cerrno>
#include <cstdio>
#include <initializer_list>
#include <optional>

#include "core/file_io.h"
#include "core/messages.h"
#include "core/record_writer.h"
#include "invoice/invoice_figures.h"

namespace tarvelo {

namespace {

// One line of texts in double quotes; none of them can hold a double quote,
// as they come from the data files or are made here.
std::string Line(std::initializer_list<std::string> fields) {
  RecordWriter out;
  for (const std::string& field : fields) out.text(field);
  out.endRecord();
  return out.take();
}

// An amount in plain whole digits, as the page prints it.
std::string Whole(Currency amount) { return EncodeNumber(ShownWholeAmount(amount)); }

}  // namespace

std::string InvoiceCopyStem(const std::string& stamp, const std::string& kindCode, int row, int month) {
  char rowText[16];
  std::snprintf(rowText, sizeof rowText, "%02d", row);
  return stamp + "_" + KindName(kindCode) + rowText + "行_" + std::to_string(month) + "月";
}

ReservedCopy ReserveCopyFile(const std::filesystem::path& folder, const std::string& stem) {
  for (int n = 1;; ++n) {
    std::string name = stem;
    if (n > 1) name.append("-").append(std::to_string(n));
    name.append(".pdf");
    const std::filesystem::path path = folder / name;
    // "x": the file is made only when no file of that name exists.
    if (std::FILE* file = std::fopen(path.c_str(), "wbx")) {
      std::fclose(file);
      return {path, 0};
    }
    if (errno != EEXIST) return {{}, errno};
  }
}

std::string InvoiceIndexHeader() {
  return Line({"発行日時", "請求月", "得意先", "取引期間開始", "取引期間終了", "税抜金額", "消費税額", "税込金額",
               "登録番号", "ファイル名"});
}

std::string InvoiceIndexLine(const InvoiceCopyRecord& r) {
  return Line({r.issued, std::to_string(r.month) + "月", r.customer, r.periodFirst, r.periodLast, Whole(r.withoutTax),
               Whole(r.tax), Whole(r.withTax), r.regNo, r.fileName});
}

void AppendInvoiceIndex(const std::filesystem::path& folder, const InvoiceCopyRecord& record) {
  const std::filesystem::path index = folder / kInvoiceCopyIndex;
  std::string all = ReadWholeFile(index).value_or(InvoiceIndexHeader());
  all += InvoiceIndexLine(record);
  WriteWholeFile(index, all);
}

}  // namespace tarvelo
