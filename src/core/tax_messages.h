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

// A heading the user typed to add to the expense headings of the income
// statement form, refused; nothing added. `heading` is the typed text,
// `freeRows` the form's number of rows for such headings, `character` the
// first character the file cannot hold (Unstorable only).
enum class UserHeadingFault { Empty, TooLong, NoFreeRow, Unstorable, AlreadyOnTheForm };
std::string UserHeadingRefused(UserHeadingFault fault, const std::string& heading, int freeRows,
                               const std::string& character = {});
// A figure typed for the form (`figure`: "家事消費", "専従者控除") that is not
// whole yen from 0 up; nothing saved.
std::string FormAmountRefused(const std::string& figure, const std::string& typed);

// The journal for the accountant, written to `filePath` with `lines` lines.
std::string JournalWritten(const std::string& filePath, long long lines);
// The journal was not written; `cause` is the message of what failed.
std::string JournalNotWritten(const std::string& cause);

// The windows of a year's figures for the tax office.
enum class YearWindow {
  ConsumptionTax,   // 消費税の計算
  IncomeStatement,  // 収支内訳書
};

// The window `window` for a year folder whose name `yearFolder` does not
// begin with the four digits of its year; nothing shown.
std::string YearOfFolderUnknown(YearWindow window, const std::string& yearFolder);
// The question before the window's page is printed.
std::string YearWindowPrintQuestion(YearWindow window);

}  // namespace tarvelo
