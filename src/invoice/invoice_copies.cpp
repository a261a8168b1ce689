#include "invoice/invoice_copies.h"

#include <cerrno>
#include <cstdio>
#include <initializer_list>
#include <optional>

#include "core/error.h"
#include "core/file_io.h"
#include "core/messages.h"
#include "core/record_writer.h"
#include "invoice/invoice_figures.h"
#include "ledger/invoice_index.h"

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

std::string InvoiceIndexLine(const InvoiceCopyRecord& r) {
  return Line({r.issued, std::to_string(r.month) + "月", r.customer, r.periodFirst, r.periodLast, Whole(r.withoutTax),
               Whole(r.tax), Whole(r.withTax), r.regNo, r.fileName});
}

namespace {

[[noreturn]] void NotKept(KeptCopyPart part, int systemError, Situation situation = Situation::CannotSave) {
  throw FileError(InvoiceCopyNotKept(part, ReasonOfSystemError(systemError), systemError, situation));
}

// The copies folder, made when missing; refused when it cannot take a copy.
void PrepareFolder(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(folder, ec);
  std::error_code typeError;
  if (!fs::is_directory(folder, typeError)) {
    // A file standing in the folder's place leaves no folder to write into.
    const bool fileInPlace = fs::exists(folder, typeError);
    NotKept(KeptCopyPart::Copy, fileInPlace || !ec ? ENOTDIR : ec.value());
  }
  // A folder the user made read-only is refused as such even where the
  // system would let the write through (an administrator's account).
  constexpr fs::perms kAnyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  if ((fs::status(folder, typeError).permissions() & kAnyWrite) == fs::perms::none)
    NotKept(KeptCopyPart::Copy, EACCES);
}

// The index as it is, refused when a line could not be added to it whole.
std::optional<std::string> IndexToAddTo(const std::filesystem::path& folder) {
  std::optional<std::string> index;
  try {
    index = ReadInvoiceIndex(folder);
  } catch (const ReadFailed& e) {
    NotKept(KeptCopyPart::Index, e.systemError, Situation::CannotRead);
  }
  if (index && !ReadsAsInvoiceIndex(*index)) throw FileError(InvoiceIndexNotCp932());
  return index;
}

}  // namespace

KeptCopy KeepInvoiceCopy(const std::filesystem::path& folder, const std::string& stem, std::string_view pdf,
                         InvoiceCopyRecord record) {
  PrepareFolder(folder);
  const std::optional<std::string> before = IndexToAddTo(folder);
  const ReservedCopy reserved = ReserveCopyFile(folder, stem);
  if (reserved.path.empty()) NotKept(KeptCopyPart::Copy, reserved.error);
  const auto removeCopy = [&reserved] {
    std::error_code ignored;
    std::filesystem::remove(reserved.path, ignored);
  };

  // The reserved name is ours alone; the copy's bytes are renamed over it.
  try {
    WriteWholeFile(reserved.path, pdf);
  } catch (const SavedUnconfirmed&) {
    // The copy is in place.
  } catch (const SaveFailed& e) {
    removeCopy();
    NotKept(KeptCopyPart::Copy, e.systemError);
  }

  KeptCopy kept{reserved.path, folder / kInvoiceCopyIndex, before.value_or(InvoiceIndexHeader())};
  record.fileName = reserved.path.filename().string();
  try {
    WriteWholeFile(kept.index, WithIndexLine(before.value_or(""), InvoiceIndexLine(record)));
  } catch (const SavedUnconfirmed&) {
    // The line is in place; the copy is kept.
  } catch (const SaveFailed& e) {
    removeCopy();
    NotKept(KeptCopyPart::Index, e.systemError);
  } catch (const Error&) {
    removeCopy();
    NotKept(KeptCopyPart::Index, 0);
  }
  return kept;
}

CopyTakeBack TakeBackInvoiceCopy(const KeptCopy& kept) {
  try {
    WriteWholeFile(kept.index, kept.indexBefore);
  } catch (const SavedUnconfirmed&) {
    // The index is as it was.
  } catch (const SaveFailed& e) {
    return {CopyTakenBack::IndexNotRestored, e.systemError};
  }
  std::error_code ec;
  if (!std::filesystem::remove(kept.pdf, ec) && ec) return {CopyTakenBack::CopyNotRemoved, ec.value()};
  return {};
}

}  // namespace tarvelo
