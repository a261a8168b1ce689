#pragma once
// The seller's invoice registration (適格請求書): the registration number
// ("T" and 13 digits) and the text printed as what was sold, kept in
// "invoice.dat" of the year folder as one record of two texts:
//   "T7000012050002","商品代金"<CR><LF>
// An empty number means the user is not registered.
#include <optional>
#include <string>
#include <string_view>

namespace tarvelo {

inline constexpr const char* kInvoiceSettingsFileName = "invoice.dat";
inline constexpr const char* kDefaultInvoiceContent = "商品代金";
inline constexpr std::size_t kInvoiceContentMaxChars = 20;
// The folder of the year folder that keeps a PDF copy of every invoice
// printed, and its index of one line per copy.
inline constexpr const char* kInvoiceCopyFolder = "請求書控";
inline constexpr const char* kInvoiceCopyIndex = "一覧.csv";

struct InvoiceSettings {
  std::string RegNo;                             // "" or "T" and 13 half-width digits
  std::string Content = kDefaultInvoiceContent;  // 1 .. 20 characters the file can hold
  // Why "invoice.dat" could not be used when the year folder was opened (a
  // message for the user); the registration above then stays empty until it
  // is saved again.
  std::string problem;
  bool registered() const { return !RegNo.empty(); }
};

enum class RegNoForm {
  Empty,            // nothing but blanks: not registered
  Malformed,        // not "T" and 13 digits
  WrongCheckDigit,  // "T" and 13 digits whose first digit does not check
  Valid,
};

struct TypedRegNo {
  RegNoForm form = RegNoForm::Empty;
  std::string number;  // "T" and 13 half-width digits for Valid and WrongCheckDigit
};

// Reads a typed registration number: half-width or full-width characters, a
// lower-case "t", blanks anywhere and hyphens (or the dashes an input method
// offers for one) between the digits are taken.
TypedRegNo ReadRegistrationNumber(std::string_view typed);

// The check digit of a registration number from the twelve digits after it:
// 9 - (sum of Pn * Qn mod 9), Pn the n-th of them counted from the right, Qn
// 1 for odd n and 2 for even n.
int RegistrationCheckDigit(std::string_view twelveDigits);

// Why `content` cannot be stored as the text of what was sold (empty, more
// than 20 characters, a character the file cannot hold), as a message for the
// user; empty when it can.
std::string InvoiceContentProblem(std::string_view content);

// The bytes of "invoice.dat" (CP932, CR LF). Throws EncodingError for a text
// the file cannot hold.
std::string EncodeInvoiceSettings(const InvoiceSettings& settings);
// The registration held in the bytes of "invoice.dat". Throws FileError (the
// message for a damaged file) when they are not one record of two texts, the
// number is not empty nor "T" and 13 digits, or the content could not have
// been stored.
InvoiceSettings InvoiceSettingsFromBytes(std::string_view bytes);
// The registration of the year folder `dataDir`: the defaults when it has no
// "invoice.dat", the defaults with `problem` set when the file cannot be read
// or is damaged.
InvoiceSettings ReadInvoiceSettings(const std::string& dataDir);
// Writes "invoice.dat" into `dataDir` through the one safe write (throws like
// WriteWholeFile, and EncodingError for a text the file cannot hold).
void WriteInvoiceSettings(const std::string& dataDir, const InvoiceSettings& settings);

}  // namespace tarvelo
