// Fuzzes the readers of "tarvelo.ini", "adl.dat", "invoice.dat", the tax
// settings "zeiritsu.dat" and "shohizei.dat", the form's headings
// "kamoku.dat", and the month-file parser that sits behind them: arbitrary
// bytes must give a value or a tarvelo::Error, never a crash; a year folder
// that is accepted is safe, and accepted settings are written again as they
// were read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/error.h"
#include "ledger/consumption_tax_settings.h"
#include "ledger/heading_settings.h"
#include "ledger/invoice_settings.h"
#include "ledger/month_table.h"
#include "ledger/settings.h"
#include "ledger/tax_rates.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    const std::string folder = tarvelo::YearFolderFromBytes(bytes);
    if (!tarvelo::IsSafeYearFolder(folder)) std::abort();
  } catch (const tarvelo::Error&) {
  }
  try {
    tarvelo::UserInfo info;
    tarvelo::UserInfoFromBytes(bytes, info);
    // Whatever was read must be writable again or refused cleanly.
    (void)tarvelo::EncodeUserInfo(info);
  } catch (const tarvelo::Error&) {
  }
  try {
    // An accepted registration is written again as it was read.
    const tarvelo::InvoiceSettings invoice = tarvelo::InvoiceSettingsFromBytes(bytes);
    const tarvelo::InvoiceSettings again =
        tarvelo::InvoiceSettingsFromBytes(tarvelo::EncodeInvoiceSettings(invoice));
    if (again.RegNo != invoice.RegNo || again.Content != invoice.Content) std::abort();
  } catch (const tarvelo::Error&) {
  }
  try {
    const tarvelo::ReducedRateSettings reduced = tarvelo::ReducedRatesFromBytes(bytes);
    const tarvelo::ReducedRateSettings again =
        tarvelo::ReducedRatesFromBytes(tarvelo::EncodeReducedRates(reduced));
    if (!again.sameAs(reduced)) std::abort();
  } catch (const tarvelo::Error&) {
  }
  try {
    const tarvelo::ConsumptionTaxSettings tax = tarvelo::ConsumptionTaxSettingsFromBytes(bytes);
    const tarvelo::ConsumptionTaxSettings again =
        tarvelo::ConsumptionTaxSettingsFromBytes(tarvelo::EncodeConsumptionTaxSettings(tax));
    if (!again.sameAs(tax)) std::abort();
  } catch (const tarvelo::Error&) {
  }
  try {
    // Accepted headings and figures are written again and read back the same.
    const tarvelo::FormHeadingSettings headings = tarvelo::FormHeadingsFromBytes(bytes);
    const tarvelo::FormHeadingSettings again =
        tarvelo::FormHeadingsFromBytes(tarvelo::EncodeFormHeadings(headings));
    if (!again.sameAs(headings)) std::abort();
  } catch (const tarvelo::Error&) {
  }
  try {
    const auto rows = tarvelo::ParseMonthFile(bytes, "fuzz.DAT");
    if (rows.size() > static_cast<std::size_t>(tarvelo::kMaxRows)) std::abort();
    const auto again = tarvelo::ParseMonthFile(tarvelo::EncodeMonthFile(rows), "again.DAT");
    if (again.size() != rows.size()) std::abort();
  } catch (const tarvelo::Error&) {
  }
  return 0;
}
