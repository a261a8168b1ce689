#pragma once
// Every message that the computations without widgets show the user, made
// from a situation and its facts. Callers pass facts (the file, the month,
// the reason), never words, so that one situation reads the same everywhere:
// what happened, what was and was not changed, and what to do, in that order.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tarvelo {

// Why a file could not be read or written, in terms a user can act on.
enum class Reason {
  Damaged,         // the contents are not what a data file holds
  NoPermission,    // 書き込みが許可されていません / 読み込みが許可されていません
  NoSpace,         // the disk is full
  ReadOnly,        // a read-only disk or folder
  NotFound,        // the file or its folder is missing
  IsFolder,        // a folder stands where the file should be
  InUse,           // another program holds the file
  DiskTrouble,     // the disk reported an error (EIO and the like)
  Other,           // anything else; the message adds a detail line
};

// The reason that a system error number stands for.
Reason ReasonOfSystemError(int error);

// What a file is for the user, found from its name: "5月の売上のデータファイル
// 「M-5URI.DAT」", "設定ファイル「tarvelo.ini」". The name of a temporary or
// staged file of ours names the file it was for. Never a folder path.
std::string FileTitle(const std::filesystem::path& file);
// "5月の売上のデータファイル「M-5URI.DAT」" from its facts; month index 0 is
// the previous December.
std::string DataFileName(int monthIndex, const std::string& kindCode, const std::string& fileName);
// "前年12月", "1月" .. "12月".
std::string MonthName(int monthIndex);
// "売上", "仕入", "経費" for the kind codes in any letter case; others as given.
std::string KindName(const std::string& kindCode);

// What was being done with a file when it failed.
enum class Situation { CannotRead, CannotSave, SavedUnconfirmed };

// The words for a reason, without parentheses: "空き容量が足りません".
std::string ReasonText(Reason reason, Situation situation);

// The facts of a file failure. `systemError` (an errno, or 0) is told only for
// Reason::Other, as a last detail line a user can hand on. `line` is the line
// of a damaged file (0: unknown); `previousKept` says that the file had
// contents before the failed save and keeps them.
struct FileFacts {
  std::string title;  // from FileTitle or DataFileName
  Situation situation = Situation::CannotRead;
  Reason reason = Reason::Other;
  int line = 0;
  bool previousKept = false;
  int systemError = 0;
};
std::string FileMessage(const FileFacts& facts);

// A file failure from a system error number.
std::string FileMessage(const std::filesystem::path& file, Situation situation, int systemError,
                        bool previousKept = false);

// What is wrong in a damaged line of a data file.
enum class Damage { EndsEarly, UnclosedQuote, UnreadableCharacter, AmountTooLarge, TooManyItems };
// The message for a data file damaged at `line`.
std::string DamagedFileMessage(const std::string& title, int line, Damage damage);

// A sum that leaves the range of amounts. `what` names the figures, e.g. a
// data file's title or "売掛の合計".
std::string SumOutOfRange(const std::string& what);
// An amount alone that leaves the range (a value typed or read).
std::string AmountOutOfRange();
// A number shown as `shown` that is too large for an amount.
std::string NumberOutOfRange(const std::string& shown);

// Text that a data file cannot hold.
enum class Unstorable { DoubleQuote, LineBreak, Character, BrokenText };
// `character` is the first character that cannot be stored (Character only).
std::string UnstorableText(const std::string& text, Unstorable problem, const std::string& character = {});
// Bytes that are not readable text, outside a data file's lines.
std::string UnreadableText();
// The converter between the file encoding and the program's text is missing.
std::string ConverterMissing(const std::string& detail);

// A change of several files that did not finish. A change left by an earlier
// run is found when the year folder is opened; one just made failed between
// its recording and its renames and is finished on the next opening.
enum class Unfinished { LeftByEarlierRun, JustMade };
std::string UnfinishedChange(Unfinished when, Reason reason, int systemError = 0);
// Several files saved, the disk did not confirm it.
std::string FilesSavedUnconfirmed(Reason reason, int systemError = 0);

// The settings file of the program.
enum class SettingsProblem { Damaged, BadFolder, CannotRead, Missing };
std::string SettingsMessage(SettingsProblem problem, const std::string& folder = {});

// --- The views and entries: credit, settlement, analysis, entry ---

// An item as the user knows it: "売上の項目「青葉商事」", and with a month
// "5月の売上の項目「山田商店」".
std::string ItemTitle(const std::string& kindCode, const std::string& name);
std::string ItemTitle(int monthIndex, const std::string& kindCode, const std::string& name);

// What a click could not show ("5月の日計損益", "項目のリスト"), followed on
// the next line by the cause as another message of the catalogue tells it.
std::string CannotShow(const std::string& what, const std::string& cause);
// The figures of `what` (an item) add up beyond the range of amounts, so they
// cannot be shown.
std::string SumTooLargeToShow(const std::string& what);

// The item chosen in a list is no longer at its place in the data file
// `title` (the file changed since the list was made).
std::string ItemNotInFile(const std::string& title, const std::string& item);

// A posting refused before anything was written: with it the sums of the
// data file `title` would leave the range of amounts.
std::string PostingOutOfRange(const std::string& title);
// The calculator's total itself is beyond the range of amounts.
std::string CalculatorTotalOutOfRange();

// A previous-year balance that was refused before anything was written.
enum class OpeningBalanceProblem { NoItemShown, Empty, NotWholeNumber, TooLarge };
std::string OpeningBalanceRefused(OpeningBalanceProblem problem);
// A balance that would put `figure` of the item's table ("累計売掛残") beyond
// the range of amounts.
std::string OpeningBalanceOutOfRange(const std::string& figure);

// A month file of a kind holds more items than the kind's December file.
std::string MoreItemsThanDecember(const std::string& title, int count, const std::string& decemberTitle,
                                  int decemberCount);
// A figure of the settlement page ("期末棚卸額", "3月の純利益") beyond the range.
std::string FigureTooLargeToPrint(const std::string& figure);
// The inventory figures typed put them or the pre-tax profit beyond the range.
std::string InventoryOutOfRange();

// --- Maintenance, invoices, printing and start ---

// A folder told by its own name: "/home/a/2004/" -> "2004". A root stays whole.
std::string FolderName(const std::filesystem::path& folder);
// File names for a message: "「M-3URI.DAT」「M-4URI.DAT」".
std::string QuotedNames(const std::vector<std::string>& names);

// What cannot be done while no year folder is chosen.
enum class YearFolderTask { ReadItems, Register, RollOver };
std::string NoYearFolder(YearFolderTask task);
// The year folder could not be created before a registration; `systemError`
// is 0 when something other than a folder stands under its name.
std::string YearFolderNotMade(const std::string& folderName, int systemError);

// The items of a kind, registered into its thirteen data files.
std::string KindFilesMissing(const std::string& kindCode, const std::vector<std::string>& missing);
std::string KindRowsUneven(const std::string& kindCode, const std::string& reference, int rows,
                           const std::vector<std::string>& uneven);
// `cause` is the message of the file that failed, or empty when a file
// vanished while the kind was read.
std::string KindFilesUnreadable(const std::string& kindCode, const std::string& cause);
std::string ItemsChangedMeanwhile(const std::string& kindCode);
std::string ItemLimitReached(const std::string& kindCode, int limit);
std::string ItemNotRegistered(const std::string& kindCode, const std::string& cause);
std::string ItemRegisteredNotReread(const std::string& kindCode, const std::string& cause);
// The message of UnstorableText told for the field it was typed in ("項目名").
std::string UnstorableField(const std::string& field, const std::string& unstorableMessage);
// The question before a kind's data files are made even, and its failure.
std::string KindRepairQuestion(const std::string& kindCode, const std::string& reference, int rows,
                               const std::vector<std::pair<std::string, int>>& shortFiles,
                               const std::vector<std::string>& missingFiles);
std::string KindRepairFailed(const std::string& kindCode, const std::string& cause);

// User information and tax rate.
std::string TaxRateUnreadable(const std::string& typed, int maxRate);
std::string UserInfoNotSaved(const std::string& cause);
std::string UserInfoSavedUnconfirmed(const std::string& cause);

// Backup copies of a year folder's data files.
enum class BackupSide { Source, Destination };
std::string BackupFolderMissing(BackupSide side, const std::string& folderName);
std::string BackupSameFolder();
std::string BackupSourceUnreadable(const std::string& folderName, int systemError);
std::string BackupNothingToCopy(const std::string& folderName);
std::string BackupFileVanished(const std::string& fileName);
// The folder of the kept invoice copies "請求書控" of the source could not be
// listed, so its copies were not copied.
std::string BackupCopiesUnlisted(int systemError);
// The index of the kept invoice copies on `side` does not read as CP932
// records, so the two indexes were not joined; the destination's is as it was.
std::string BackupIndexNotJoined(BackupSide side);
// `firstError` is the message of the first file that could not be copied.
std::string BackupIncomplete(const std::vector<std::string>& copied, const std::vector<std::string>& notCopied,
                             const std::string& firstError);

// The year-end rollover.
std::string RolloverNotAYear(const std::string& yearFolder);
// Nothing of the new year was written; `cause` says why.
std::string RolloverNotDone(const std::string& cause);
std::string NewYearFolderNotMade(const std::string& newYear, int systemError);
std::string NewYearFolderUnconfirmed(const std::string& newYear, int systemError);
std::string NewYearIsClosingYear(const std::string& newYear);
std::string NewYearNameIsAFile(const std::string& newYear);

// Why an invoice cannot be printed. `title` names the data file.
std::string InvoiceFileMissing(const std::string& title, bool previousMonth);
std::string InvoiceFileUnreadable(const std::string& cause);
std::string InvoiceCustomerRowMissing(const std::string& title, const std::string& customer);
std::string InvoiceCustomerRowOther(const std::string& title, int row, const std::string& found,
                                    const std::string& customer);
std::string InvoiceClosingDayUnknown(const std::string& customer, const std::string& attr);
std::string InvoiceSumOutOfRange(const std::string& customer);
std::string InvoiceAmountTooWide();

// Printing. `detail` is the print system's own text, told on a last line.
enum class PrintFailure { CannotStart, CannotFinish, NotSent };
std::string PrintFailed(PrintFailure failure, const std::string& printer = {}, const std::string& detail = {});
// A PDF written when no printer is there: the place matters, so its full path.
std::string PrintFolderNotMade(const std::string& folderPath);
std::string PrintFileNotWritten(const std::string& filePath);
std::string PrintSavedAsFile(const std::string& filePath);

// Starting the program.
std::string AlreadyRunning();
std::string ProgramFolderUnusable(const std::string& folderPath, int systemError);
enum class HomeProblem { NotAbsolute, Missing, NotAFolder };
std::string ProgramHomeUnusable(const std::string& value, HomeProblem problem);
std::string YearNotRecorded(const std::string& yearFolder, const std::string& cause);
// The start screen's line for a program folder without any year folder yet:
// how to begin.
std::string FirstStartHint();
std::string BackToStartScreen(const std::string& cause);
// An error that reached the event loop: ours carries its own message
// (`cause`); any other has only a system text (`detail`, may be empty).
std::string ProcessingStopped(const std::string& cause);
std::string UnexpectedStop(const std::string& detail);

// --- Qualified invoices and kept copies ---

// A typed registration number that is not "T" and 13 digits; nothing saved.
std::string RegistrationNumberRefused();
// The question when the check digit of a typed registration number does not
// match (OK saves it as typed, Cancel saves nothing).
std::string RegistrationCheckDigitQuestion();
// A text of what was sold that cannot be saved; nothing saved. (A character
// the file cannot hold is told by UnstorableText.)
enum class InvoiceContentFault { Empty, TooLong };
std::string InvoiceContentRefused(InvoiceContentFault fault);
// "invoice.dat" found damaged when the year folder was opened.
std::string InvoiceSettingsDamaged();
// "invoice.dat" that could not be read: `fileMessage` (from FileMessage) and
// what that means for the invoices.
std::string InvoiceSettingsUnread(const std::string& fileMessage);
// The kept copy of an invoice, or its line in the index, could not be
// written (or the index read: Situation::CannotRead), so the invoice was not
// printed.
enum class KeptCopyPart { Copy, Index };
std::string InvoiceCopyNotKept(KeptCopyPart part, Reason reason, int systemError = 0,
                               Situation situation = Situation::CannotSave);
// The index "請求書控/一覧.csv" does not read as CP932 records (saved again in
// another encoding), so no line was added to it and nothing was printed.
std::string InvoiceIndexNotCp932();
// The page of an invoice could not be printed after its copy had been kept:
// `printFailure` (the printing's own message) says why; then what became of
// the copy `copyName` and its line.
enum class CopyTakenBack {
  Wholly,            // the index as it was, the copy removed
  IndexNotRestored,  // the line (and so the copy) stay
  CopyNotRemoved,    // the line is gone, the copy stays
};
std::string InvoiceNotPrinted(const std::string& printFailure, CopyTakenBack outcome, const std::string& copyName = {},
                              int systemError = 0);
// A registered seller's invoice needs the seller's company name and a tax
// rate above 0 in the user information; nothing printed or kept.
std::string QualifiedInvoiceNeedsSeller(bool nameMissing, bool rateMissing);
// A registered seller's invoice needs the year of its period, which the year
// folder's name `yearFolder` does not begin with; nothing printed.
std::string InvoiceYearUnknown(const std::string& yearFolder);

}  // namespace tarvelo
