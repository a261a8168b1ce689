#include "ledger/invoice_index.h"

#include <algorithm>
#include <set>
#include <vector>

#include "core/error.h"
#include "core/file_io.h"
#include "core/record_reader.h"
#include "core/record_writer.h"
#include "ledger/invoice_settings.h"

namespace tarvelo {

namespace {

// One line of an index, without its line end.
struct IndexLine {
  std::string_view bytes;
  std::string fileName;     // the PDF a copy's line names; empty for any other line
  std::vector<int> issued;  // the numbers of the issuing time, for the order
};

struct IndexLines {
  std::optional<std::string_view> header;
  std::vector<IndexLine> lines;
};

bool EndsWithPdf(const std::string& name) {
  if (name.size() <= 4) return false;
  std::string end = name.substr(name.size() - 4);
  for (char& c : end)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return end == ".pdf";
}

// The numbers of a time as written ("2026/12/14 15:30:12" -> 2026 12 14 15 30
// 12), so that a time a spreadsheet wrote without leading zeros or seconds
// still takes its place.
std::vector<int> NumbersOf(std::string_view text) {
  std::vector<int> numbers;
  bool inNumber = false;
  for (const char c : text) {
    if (c < '0' || c > '9') {
      inNumber = false;
      continue;
    }
    if (!inNumber) numbers.push_back(0);
    inNumber = true;
    if (numbers.back() < 100000000) numbers.back() = numbers.back() * 10 + (c - '0');
  }
  return numbers;
}

// The fields of one line as texts; nullopt when the line is not a record of
// CP932 texts.
std::optional<std::vector<std::string>> FieldsOf(std::string_view line) {
  std::vector<std::string> fields;
  try {
    RecordReader in(line, kInvoiceCopyIndex);
    while (!in.atEnd()) fields.push_back(in.readText());
  } catch (const FileError&) {
    return std::nullopt;
  }
  return fields;
}

// The lines of an index; its first line is the header unless it is a copy's.
// Blank lines carry nothing and are left out. A line that is not a copy's
// takes the time of the line above it, so that it keeps its place.
IndexLines LinesOf(std::string_view bytes) {
  IndexLines index;
  std::vector<int> above;
  bool first = true;
  for (std::size_t at = 0; at < bytes.size();) {
    std::size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view text = bytes.substr(at, end - at);
    at = end + 1;
    if (text.ends_with('\r')) text.remove_suffix(1);
    if (text.find_first_not_of(" \t\r") == std::string_view::npos) continue;

    IndexLine line{text, {}, above};
    if (const auto fields = FieldsOf(text); fields && fields->size() >= 2 && EndsWithPdf(fields->back())) {
      line.fileName = fields->back();
      line.issued = NumbersOf(fields->front());
      above = line.issued;
    }
    if (first && line.fileName.empty()) {
      index.header = text;
    } else {
      index.lines.push_back(std::move(line));
    }
    first = false;
  }
  return index;
}

// Whether `line` is the header `keptHeader` or the index's own header, in
// quotes or without.
bool IsHeader(std::string_view line, std::string_view keptHeader) {
  if (line == keptHeader) return true;
  const std::string header = InvoiceIndexHeader();
  return FieldsOf(line) == FieldsOf(std::string_view(header).substr(0, header.size() - 2));
}

}  // namespace

std::string InvoiceIndexHeader() {
  RecordWriter out;
  for (const char* field : {"発行日時", "請求月", "得意先", "取引期間開始", "取引期間終了", "税抜金額", "消費税額", "税込金額",
                            "登録番号", "ファイル名"})
    out.text(field);
  out.endRecord();
  return out.take();
}

std::optional<std::string> ReadInvoiceIndex(const std::filesystem::path& folder) {
  return ReadWholeFile(folder / kInvoiceCopyIndex);
}

bool ReadsAsInvoiceIndex(std::string_view bytes) {
  try {
    RecordReader in(bytes, kInvoiceCopyIndex);
    while (!in.atEnd()) in.readText();
  } catch (const FileError&) {
    return false;
  }
  return true;
}

std::string WithIndexLine(std::string_view index, std::string_view line) {
  std::string out = index.empty() ? InvoiceIndexHeader() : std::string(index);
  if (out.ends_with('\r'))
    out += '\n';
  else if (!out.ends_with('\n'))
    out += "\r\n";
  out.append(line);
  if (!out.ends_with("\r\n")) out += "\r\n";
  return out;
}

std::string MergedInvoiceIndex(std::string_view kept, std::string_view other) {
  const IndexLines mine = LinesOf(kept);
  IndexLines theirs = LinesOf(other);
  // The other header goes when it is a header; any other first line is one
  // more line to keep.
  if (mine.header && theirs.header && !IsHeader(*theirs.header, *mine.header))
    theirs.lines.insert(theirs.lines.begin(), IndexLine{*theirs.header, {}, {}});

  std::set<std::string> names;
  std::set<std::string_view> texts;
  for (const IndexLine& line : mine.lines) {
    if (line.fileName.empty())
      texts.insert(line.bytes);
    else
      names.insert(line.fileName);
  }
  std::vector<const IndexLine*> all;
  for (const IndexLine& line : mine.lines) all.push_back(&line);
  for (const IndexLine& line : theirs.lines) {
    const bool present = line.fileName.empty() ? texts.contains(line.bytes) : names.contains(line.fileName);
    if (!present) all.push_back(&line);
  }
  // Stable: of lines issued at the same time, the kept ones come first.
  std::stable_sort(all.begin(), all.end(), [](const IndexLine* a, const IndexLine* b) { return a->issued < b->issued; });

  std::string out;
  if (const auto header = mine.header ? mine.header : theirs.header)
    out.append(*header).append("\r\n");
  else
    out = InvoiceIndexHeader();
  for (const IndexLine* line : all) out.append(line->bytes).append("\r\n");
  return out;
}

}  // namespace tarvelo
