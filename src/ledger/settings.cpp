#include "ledger/settings.h"

#include <algorithm>
#include <array>

#include "core/error.h"
#include "core/file_io.h"
#include "core/leading_number.h"
#include "core/record_reader.h"
#include "core/record_writer.h"
#include "ledger/year_folder_opening.h"
#include "core/messages.h"

namespace tarvelo {

namespace {

// The seven texts in file order (for a UserInfo or a const UserInfo).
template <typename Info>
auto TextFields(Info& info) {
  return std::array{&info.UserCompany, &info.UserAddress,     &info.UserPhone,    &info.UserBank,
                    &info.UserBranch,  &info.UserAccountType, &info.UserAccountNo};
}

// A rate field counts only when it is a number as a whole (blanks around it
// allowed); anything else leaves the rate as it was.
std::optional<Currency> RateOf(const std::string& field) {
  const auto first = field.find_first_not_of(" \t");
  if (first == std::string::npos) return Currency{};
  const auto last = field.find_last_not_of(" \t");
  const std::string core = field.substr(first, last - first + 1);
  std::size_t i = (core[0] == '-' || core[0] == '+') ? 1 : 0;
  bool digits = false, point = false;
  for (; i < core.size(); ++i) {
    if (core[i] >= '0' && core[i] <= '9') {
      digits = true;
    } else if (core[i] == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  return ReadLeadingNumber(core);
}

}  // namespace

Currency TaxFactorOf(Currency taxRate) { return Currency::fromDouble(taxRate.toDouble() / 100 + 1); }

bool IsSafeYearFolder(const std::string& name) {
  // A hidden name (a new year being built, our own files) is never a year.
  if (name.empty() || name.front() == '.' || name.find("..") != std::string::npos) return false;
  for (const char c : name) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F) return false;
  }
  return true;
}

int BusinessYearOf(const std::string& yearFolder) {
  if (yearFolder.size() < 4 ||
      !std::all_of(yearFolder.begin(), yearFolder.begin() + 4, [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  return std::stoi(yearFolder.substr(0, 4));
}

std::string YearFolderFromBytes(std::string_view bytes) {
  std::string folder;
  try {
    RecordReader in(bytes, kSettingsFileName);
    if (!in.atEnd()) folder = in.readText();
  } catch (const Error&) {
    throw FileError(SettingsMessage(SettingsProblem::Damaged));
  }
  if (!IsSafeYearFolder(folder))
    throw FileError(SettingsMessage(SettingsProblem::BadFolder, folder));
  return folder;
}

std::string ReadSettingsFile(const std::string& appDir) {
  const std::filesystem::path path = FindFileIgnoringCase(appDir, kSettingsFileName);
  std::optional<std::string> bytes;
  try {
    bytes = ReadWholeFile(path);
  } catch (const FileError&) {
    throw FileError(SettingsMessage(SettingsProblem::CannotRead));
  }
  if (!bytes)
    throw FileError(SettingsMessage(SettingsProblem::Missing));
  return YearFolderFromBytes(*bytes);
}

void WriteSettingsFile(const std::string& appDir, const std::string& yearFolder) {
  RecordWriter out;
  out.text(yearFolder);
  out.endRecord();
  WriteWholeFile(FindFileIgnoringCase(appDir, kSettingsFileName), out.bytes());
}

void UserInfoFromBytes(std::string_view bytes, UserInfo& info) {
  // A field that cannot be read keeps its earlier value and the reading goes
  // on with the next one; a damage that leaves no next field ends it.
  RecordReader in(bytes, kUserInfoFileName);
  auto readField = [&in](auto&& store) {
    if (in.atEnd()) return false;
    const std::size_t before = in.offset();
    try {
      store(in.readText());
    } catch (const FileError&) {
      return in.offset() != before;
    }
    return true;
  };
  for (std::string* field : TextFields(info))
    if (!readField([field](std::string text) { *field = std::move(text); })) return;
  readField([&info](const std::string& text) {
    try {
      if (const auto rate = RateOf(text)) info.TaxRate = *rate;
    } catch (const CurrencyOverflow&) {
      // a rate beyond any sense is skipped like any other unreadable field
    }
  });
}

bool ReadUserInfo(const std::string& dataDir, UserInfo& info) {
  const std::filesystem::path path = FindFileIgnoringCase(dataDir, kUserInfoFileName);
  std::optional<std::string> bytes;
  try {
    bytes = ReadWholeFile(path);
  } catch (const FileError&) {
    return false;  // a folder or an unreadable file counts as not there
  }
  if (!bytes) return false;
  UserInfoFromBytes(*bytes, info);
  return true;
}

std::string EncodeUserInfo(const UserInfo& info) {
  RecordWriter out;
  for (const std::string* field : TextFields(info)) out.text(*field);
  out.number(info.TaxRate);
  out.endRecord();
  return out.take();
}

void WriteUserInfo(const std::string& dataDir, const UserInfo& info) {
  WriteWholeFile(FindFileIgnoringCase(dataDir, kUserInfoFileName), EncodeUserInfo(info));
}

TaxRates RatesOf(const Settings& settings) { return {settings.TaxRate, settings.TaxFactor, settings.reduced}; }

Settings LoadSettings(const std::string& appDir) {
  Settings s;
  s.AppDir = appDir;
  if (!s.AppDir.empty() && s.AppDir.back() != '/') s.AppDir += '/';
  s.YearFolder = ReadSettingsFile(s.AppDir);
  s.DataDir = s.AppDir + s.YearFolder + "/";
  PrepareYearFolder(s.AppDir, s.DataDir);
  s.userInfoRead = ReadUserInfo(s.DataDir, s.user);
  s.invoice = ReadInvoiceSettings(s.DataDir);
  s.reduced = ReadReducedRates(s.DataDir);
  if (!s.userInfoRead) {
    s.FileMissing = 1;
    s.TaxRate = {};
    s.TaxFactor = Currency::fromInt(1);
    return s;
  }
  s.TaxRate = s.user.TaxRate;
  s.TaxFactor = TaxFactorOf(s.TaxRate);
  return s;
}

}  // namespace tarvelo
