#pragma once
// The index of the kept invoice copies, "請求書控/一覧.csv": a header line, then
// one line per kept copy whose first field is the time the invoice was issued
// ("2026/12/14 15:30:12") and whose last field is the name of the copy's PDF
// in the folder. CP932 records ended by CR LF, as a spreadsheet opens them.
// The invoice adds its lines; the backup joins the index of two folders.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarvelo {

// The header line, ended by CR LF, in CP932.
std::string InvoiceIndexHeader();

// The bytes of the index in the copies folder `folder`, or nullopt when it has
// none. Throws ReadFailed when it cannot be read.
std::optional<std::string> ReadInvoiceIndex(const std::filesystem::path& folder);

// Whether `bytes` read as records of CP932 texts, the form the index is
// written in. An index saved again by a spreadsheet in another encoding does
// not, and nothing may be added to it: its lines and ours would not read as
// one file.
bool ReadsAsInvoiceIndex(std::string_view bytes);

// `index` with `line` (ended by CR LF) added at its end: after the header
// when `index` is empty, after a line end added first when its last line has
// lost its own.
std::string WithIndexLine(std::string_view index, std::string_view line);

// The index `kept` with every line of `other` that it lacks, in the order of
// the issuing times. A line of a copy is the same line when it names the same
// PDF; any other line (one edited beyond reading, say) when it has the same
// bytes. Nothing of `kept` is lost: its header stays the one header, and a
// line without a time of its own keeps its place below the line it followed.
// Every line ends with CR LF.
std::string MergedInvoiceIndex(std::string_view kept, std::string_view other);

}  // namespace tarvelo
