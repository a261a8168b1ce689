#pragma once
// The settings file "tarvelo.ini" beside the program (the year folder) and the
// user information file "adl.dat" in the year folder (user texts, tax rate).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/currency.h"
#include "ledger/invoice_settings.h"
#include "ledger/tax_rates.h"

namespace tarvelo {

inline constexpr const char* kSettingsFileName = "tarvelo.ini";
inline constexpr const char* kUserInfoFileName = "adl.dat";

struct UserInfo {
  std::string UserCompany;
  std::string UserAddress;
  std::string UserPhone;
  std::string UserBank;
  std::string UserBranch;
  std::string UserAccountType;
  std::string UserAccountNo;
  Currency TaxRate;
};

// Folders and tax values derived when the main window opens.
struct Settings {
  std::string AppDir;       // program folder with a trailing '/'
  std::string YearFolder;   // e.g. "2003"
  std::string DataDir;      // AppDir & YearFolder & '/'
  UserInfo user;            // TaxRate 0 until a file has been read
  Currency TaxRate;         // same as user.TaxRate after reading
  Currency TaxFactor = Currency::fromInt(1);
  std::int16_t FileMissing = 0;
  bool userInfoRead = false;  // false: "adl.dat" could not be opened
  InvoiceSettings invoice;    // the invoice registration of "invoice.dat"
  ReducedRateSettings reduced;  // the reduced items and rates of "zeiritsu.dat"
};

// The rates every figure uses: the standard rate and factor with the reduced
// items and rates.
TaxRates RatesOf(const Settings& settings);

// TaxRate / 100 + 1 in double precision, converted to Currency.
Currency TaxFactorOf(Currency taxRate);

// A year folder name is accepted only as a plain folder beside the program:
// not empty, not hidden (no leading "."), no path separator, no "..", no
// drive, not absolute.
bool IsSafeYearFolder(const std::string& name);
// Reads the year folder from AppDir & "tarvelo.ini". Throws FileError with a
// clear Japanese message when the file is missing, unreadable, damaged or
// names an unsafe folder.
std::string ReadSettingsFile(const std::string& appDir);
// The year folder held in the bytes of a settings file (same errors).
std::string YearFolderFromBytes(std::string_view bytes);
// Rewrites "tarvelo.ini" with one quoted text and CR LF. Throws on failure.
void WriteSettingsFile(const std::string& appDir, const std::string& yearFolder);

// Reads "adl.dat" from `dataDir` into `info`. Returns false when the file
// cannot be opened (it does not exist). Fields that cannot be read (a short
// record, a rate that is not a number, a text with bytes that are not CP932)
// keep their value.
bool ReadUserInfo(const std::string& dataDir, UserInfo& info);
// Reads the fields of "adl.dat" from its bytes into `info` (same rules).
void UserInfoFromBytes(std::string_view bytes, UserInfo& info);
// Bytes of "adl.dat" for `info` (throws EncodingError for unstorable text).
std::string EncodeUserInfo(const UserInfo& info);
// Writes "adl.dat" into `dataDir` through the one safe write.
void WriteUserInfo(const std::string& dataDir, const UserInfo& info);

// The reading of the main window's load: AppDir from `appDir`, YearFolder
// from the settings file (throws FileError when it cannot be used), DataDir,
// the user information and the tax factor. Before the year folder is read, an
// interrupted change in it is finished and stale leftovers are removed
// (PrepareYearFolder; throws FileError when that fails). A missing "adl.dat"
// gives FileMissing 1, rate 0 and factor 1. The invoice registration is read
// from "invoice.dat" (see InvoiceSettings::problem), the reduced items and
// rates from "zeiritsu.dat" (see ReducedRateSettings::problem).
Settings LoadSettings(const std::string& appDir);

}  // namespace tarvelo
