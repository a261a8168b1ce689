#pragma once
// The messages of the tax settings of a year folder (reduced rates, the
// consumption-tax return, the headings of the income statement form), part
// of the one catalogue: callers pass facts, never words.
#include <string>

namespace tarvelo {

// The settings files of a year folder beyond the data files.
enum class YearSettingsFile {
  ReducedRates,    // zeiritsu.dat
  ConsumptionTax,  // shohizei.dat
  FormHeadings,    // kamoku.dat
};

// The file as a message names it: "軽減税率の設定ファイル「zeiritsu.dat」".
std::string YearSettingsTitle(YearSettingsFile file);
// The file was found damaged when the year folder was opened: what is used
// instead until it is saved again, and where to save it.
std::string YearSettingsDamaged(YearSettingsFile file);
// The file could not be read: `fileMessage` (from FileMessage) and what is
// used instead.
std::string YearSettingsUnread(YearSettingsFile file, const std::string& fileMessage);
// The file could not be saved: `cause` (the message of the failed write).
std::string YearSettingsNotSaved(YearSettingsFile file, const std::string& cause);

// A typed reduced rate that is not a number from 0 to 100 with at most two
// decimals; nothing saved.
std::string ReducedRateRefused(const std::string& typed);

// The consumption tax of a year folder whose name `yearFolder` does not begin
// with the four digits of its year; nothing shown.
std::string ConsumptionTaxYearUnknown(const std::string& yearFolder);
// The question before the consumption-tax page is printed.
std::string ConsumptionTaxPrintQuestion();

}  // namespace tarvelo
