#pragma once
// Every message that the computations without widgets show the user, made
// from a situation and its facts. Callers pass facts (the file, the month,
// the reason), never words, so that one situation reads the same everywhere:
// what happened, what was and was not changed, and what to do, in that order.
#include <filesystem>
#include <string>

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
// written, so the invoice was not printed.
enum class KeptCopyPart { Copy, Index };
std::string InvoiceCopyNotKept(KeptCopyPart part, Reason reason, int systemError = 0);
// A registered seller's invoice needs the year of its period, which the year
// folder's name `yearFolder` does not begin with; nothing printed.
std::string InvoiceYearUnknown(const std::string& yearFolder);

}  // namespace tarvelo
