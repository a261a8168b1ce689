/*
 * Builds every Japanese message the program shows, most of them from a few shared parts.
 * ReasonOfSystemError turns an errno into a Reason, and ReasonText and ReasonStep give the words
 * for that reason and the one thing the user can do about it. DetailLine adds the raw error number
 * only where the reason has no words of its own. FileTitle names a file by what it holds, first
 * mapping our own temporary or staged names back to the file they were for. The other functions
 * join these parts with fixed sentences for each view and task; every one only builds and returns
 * a string.
 */
#include "core/messages.h"

#include <cctype>
#include <cerrno>

#include "core/file_set_change.h"
#include "core/own_side_files.h"

namespace tarvelo {
namespace {

// The cast to unsigned char keeps the high bytes of UTF-8 text from reaching tolower as negative
// values, which it does not accept.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A temporary or staged file of ours names the file it was for:
// ".M-5URI.DAT.1234-0.new" -> "M-5URI.DAT"; any other name stays.
std::string OneLevelUp(const std::string& name) {
  // Only names that OwnSideFileProcess accepts and that start with a dot are taken apart. The name
  // is cut between the leading dot and the second-to-last dot, which drops the process-counter
  // part and the suffix.
  if (!OwnSideFileProcess(name) || name.size() < 2 || name[0] != '.') return name;
  const std::size_t suffix = name.rfind('.');
  // suffix is 0 only when the leading dot is the name's one dot; then there is no earlier dot to
  // search from.
  const std::size_t process = suffix == 0 ? std::string::npos : name.rfind('.', suffix - 1);
  if (process == std::string::npos || process == 0) return name;
  return name.substr(1, process - 1);
}

// A temporary file of a staged file is told by the file both were for.
std::string TargetName(std::string name) {
  // Applies OneLevelUp until the name stops changing. A temporary file of a staged file,
  // "..M-5URI.DAT.1-0.new.1-1.tmp", first becomes ".M-5URI.DAT.1-0.new" and then "M-5URI.DAT",
  // when OwnSideFileProcess accepts both levels.
  for (std::string inner = OneLevelUp(name); inner != name; inner = OneLevelUp(name)) name = inner;
  return name;
}

// "M-5URI.DAT" -> month 5, kind "URI"; false for any other name.
bool SplitDataFileName(const std::string& name, int& month, std::string& kind) {
  const std::string lower = Lower(name);
  // The name needs at least eight bytes: "m-", one digit, one kind letter and ".dat". The tests
  // run on the lowered copy, so letter case does not matter.
  if (lower.size() < 8 || lower.rfind("m-", 0) != 0 || !lower.ends_with(".dat")) return false;
  std::size_t pos = 2;
  month = 0;
  // At most two month digits are read, because pos stops at 4. A third digit stays in the kind and
  // fails the letter test below, so "M-123URI.DAT" is refused.
  while (pos < lower.size() && std::isdigit(static_cast<unsigned char>(lower[pos])) && pos < 4)
    month = month * 10 + (lower[pos++] - '0');
  // A name with no digit, or with a month above 12, is not a data file. Month 0 is accepted, and
  // MonthName shows it as the previous year's December.
  if (pos == 2 || month > 12) return false;
  // The kind is cut from the original name, so it keeps its case; it runs from the month digits up
  // to the last four bytes, ".dat".
  kind = name.substr(pos, name.size() - 4 - pos);
  if (kind.empty()) return false;
  for (const char c : kind)
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

// Permission and not-found problems have separate words for reading and for saving; every other
// reason reads the same in every situation.
std::string ReasonText(Reason reason, Situation situation) {
  const bool reading = situation == Situation::CannotRead;
  switch (reason) {
    case Reason::Damaged: return "内容が壊れています";
    case Reason::NoPermission: return reading ? "読み込みが許可されていません" : "書き込みが許可されていません";
    case Reason::NoSpace: return "空き容量が足りません";
    case Reason::ReadOnly: return "読み取り専用の場所です";
    case Reason::NotFound: return reading ? "ファイルが見つかりません" : "保存先のフォルダーが見つかりません";
    case Reason::IsFolder: return "同じ名前のフォルダーがあります";
    case Reason::InUse: return "ほかのプログラムが使用中です";
    case Reason::DiskTrouble: return "ディスクの読み書きに失敗しました";
    case Reason::Other: break;
  }
  // Reason::Other, and any value outside the listed ones, falls through to the unexpected-error
  // words.
  return "予期しないエラーが起きました";
}

namespace {

// The one thing to do about a reason.
std::string ReasonStep(Reason reason, Situation situation) {
  // Mirrors ReasonText with one sentence per reason telling the user what to do. For not-found, it
  // points to the backup when reading and to the year folder when saving.
  switch (reason) {
    case Reason::Damaged: return "バックアップから元に戻してください。";
    case Reason::NoPermission: return "ファイルとフォルダーの権限を確認するか、パソコンの管理者に相談してください。";
    case Reason::NoSpace: return "ディスクの空き容量を増やしてから、もう一度お試しください。";
    case Reason::ReadOnly: return "書き込みできる場所にある年度のフォルダーを選んでください。";
    case Reason::NotFound:
      return situation == Situation::CannotRead ? "ファイルがなくなっていれば、バックアップから元に戻してください。"
                                                : "年度のフォルダーがあるか確認してください。";
    case Reason::IsFolder: return "同じ名前のフォルダーを別の場所に移してから、もう一度お試しください。";
    case Reason::InUse: return "ほかのプログラムを終了してから、もう一度お試しください。";
    case Reason::DiskTrouble: return "ディスクの接続と状態を確認してから、もう一度お試しください。";
    case Reason::Other: break;
  }
  return "もう一度お試しください。直らないときは、このメッセージを添えて相談してください。";
}

// The last line for an error a user cannot act on, to hand on to a helper.
std::string DetailLine(Reason reason, int systemError) {
  // Only Reason::Other with a non-zero error number gets the number. The named reasons already say
  // what happened, and 0 leaves nothing to show.
  if (reason != Reason::Other || systemError == 0) return {};
  return "\n（詳細: システムのエラー番号" + std::to_string(systemError) + "。）";
}

// An empty text gives no empty brackets.
std::string InParentheses(const std::string& words) { return words.empty() ? "" : "（" + words + "）"; }

}  // namespace

// Several errno values share one reason, such as EACCES and EPERM, or the three out-of-space
// codes. Any unlisted value gives Reason::Other, whose number DetailLine shows when it is not 0.
Reason ReasonOfSystemError(int error) {
  switch (error) {
    case EACCES:
    case EPERM: return Reason::NoPermission;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Reason::NoSpace;
    case EROFS: return Reason::ReadOnly;
    case ENOENT:
    case ENOTDIR: return Reason::NotFound;
    case EISDIR: return Reason::IsFolder;
    case EBUSY:
    case ETXTBSY: return Reason::InUse;
    case EIO:
    case ENXIO:
    case ENODEV: return Reason::DiskTrouble;
    default: return Reason::Other;
  }
}

std::string MonthName(int monthIndex) {
  // Index 0 is the previous year's December; any other index is shown as its number followed by 月.
  return monthIndex == 0 ? "前年12月" : std::to_string(monthIndex) + "月";
}

std::string KindName(const std::string& kindCode) {
  // The three kind codes are matched without regard to case, and an unknown code is shown as
  // given.
  const std::string lower = Lower(kindCode);
  if (lower == "uri") return "売上";
  if (lower == "shi") return "仕入";
  if (lower == "kei") return "経費";
  return kindCode;
}

std::string DataFileName(int monthIndex, const std::string& kindCode, const std::string& fileName) {
  return MonthName(monthIndex) + "の" + KindName(kindCode) + "のデータファイル「" + fileName + "」";
}

std::string FileTitle(const std::filesystem::path& file) {
  // TargetName runs first, so a failure on our temporary or staged file names the data file it was
  // for.
  const std::string name = TargetName(file.filename().string());
  int month = 0;
  std::string kind;
  // Data file names are tried first. The fixed names after them are matched without regard to
  // case, except 一覧.csv and the journal name, which must match exactly.
  if (SplitDataFileName(name, month, kind)) return DataFileName(month, kind, name);
  const std::string lower = Lower(name);
  if (lower == "tarvelo.ini") return "設定ファイル「" + name + "」";
  if (lower == "adl.dat") return "使用者情報のファイル「" + name + "」";
  if (lower == "invoice.dat") return "インボイスの設定ファイル「" + name + "」";
  if (lower == "zeiritsu.dat") return "軽減税率の設定ファイル「" + name + "」";
  if (lower == "shohizei.dat") return "消費税の計算の設定ファイル「" + name + "」";
  if (lower == "kamoku.dat") return "収支内訳書の設定ファイル「" + name + "」";
  if (name == "一覧.csv") return "請求書の控えの一覧「" + name + "」";
  if (name == kChangeJournalName) return "保存の途中経過の記録";
  return "ファイル「" + name + "」";
}

std::string FileMessage(const FileFacts& f) {
  // Composes the title, the reason in brackets and a sentence for the situation, then adds the
  // step and, for Reason::Other, the error number.
  const std::string reason = InParentheses(ReasonText(f.reason, f.situation));
  const std::string step = ReasonStep(f.reason, f.situation);
  const std::string detail = DetailLine(f.reason, f.systemError);
  switch (f.situation) {
    case Situation::CannotRead:
      return f.title + "を読み込めません" + reason + "。ファイルは変更していません。" + step + detail;
    case Situation::CannotSave:
      // previousKept separates a failed save that left the old file as it was from one where no
      // file existed. ReplaceFilesTogether passes whether the target exists.
      return f.title + "を保存できません" + reason + "。" +
             (f.previousKept ? "ファイルは前の内容のまま残っています。" : "ファイルは作成していません。") + step + detail;
    // This case gives no step, because the text tells the user the contents are usable as saved.
    case Situation::SavedUnconfirmed:
      return f.title + "は保存しましたが、ディスクへの書き込みを確認できませんでした" + reason +
             "。保存した内容はそのまま使えます。念のため、Tarvelo を終了してから、もう一度起動して内容を確かめてください。" +
             detail;
  }
  // Reached only for a situation outside the three listed values.
  return {};
}

std::string FileMessage(const std::filesystem::path& file, Situation situation, int systemError, bool previousKept) {
  // Fills FileFacts in its field order from the path and the errno, with the fourth field set to
  // 0.
  return FileMessage({FileTitle(file), situation, ReasonOfSystemError(systemError), 0, previousKept, systemError});
}

std::string DamagedFileMessage(const std::string& title, int line, Damage damage) {
  // The line prefix is built for every case, but TooManyItems leaves it out.
  const std::string at = std::to_string(line) + "行目";
  std::string what;
  switch (damage) {
    case Damage::EndsEarly: what = at + "でファイルが途中で終わっています"; break;
    case Damage::UnclosedQuote: what = at + "の文字列が終わっていません"; break;
    case Damage::UnreadableCharacter: what = at + "に読めない文字があります"; break;
    case Damage::AmountTooLarge: what = at + "の金額が大きすぎます"; break;
    case Damage::TooManyItems: what = "項目が100件を超えています"; break;
  }
  return title + "は内容が壊れているため読み込めません（" + what +
         "）。ファイルは変更していません。バックアップから元に戻してください。";
}

std::string SumOutOfRange(const std::string& what) {
  return what + "の合計が扱える金額の範囲を超えるため、計算できません。データは変更していません。"
                "金額に誤りがないか確かめてください。";
}

std::string AmountOutOfRange() {
  return "金額が扱える範囲を超えています。金額に誤りがないか確かめてください。";
}

// `shown` is the number's text as typed; ReadLeadingNumber cuts it at 40 bytes before passing it
// here.
std::string NumberOutOfRange(const std::string& shown) {
  return "数値「" + shown + "」は扱える金額の範囲を超えています。金額に誤りがないか確かめてください。";
}

std::string UnstorableText(const std::string& text, Unstorable problem, const std::string& character) {
  switch (problem) {
    case Unstorable::DoubleQuote:
      return "「" + text + "」には二重引用符（\"）が含まれているため保存できません。データは変更していません。"
                           "二重引用符を除いてから、もう一度お試しください。";
    case Unstorable::LineBreak:
      return "「" + text + "」には改行が含まれているため保存できません。データは変更していません。"
                           "改行を除いてから、もう一度お試しください。";
    case Unstorable::Character:
      return "「" + text + "」の「" + character + "」はデータファイルに保存できない文字です。データは変更していません。"
                                               "別の文字に置き換えてから、もう一度お試しください。";
    case Unstorable::BrokenText: break;
  }
  // BrokenText, and any value outside the listed ones, ends here; this text quotes neither the
  // text nor the character.
  return "保存する文字に読めない文字が含まれているため保存できません。データは変更していません。"
         "文字を入力し直してから、もう一度お試しください。";
}

std::string UnreadableText() {
  return "読めない文字があるため読み込めません。ファイルは変更していません。バックアップから元に戻してください。";
}

std::string ConverterMissing(const std::string& detail) {
  return "文字を変換する準備ができません。データは変更していません。Tarvelo をインストールし直してください。\n（詳細: " +
         detail + "。）";
}

std::string UnfinishedChange(Unfinished when, Reason reason, int systemError) {
  const std::string why = InParentheses(ReasonText(reason, Situation::CannotSave));
  const std::string detail = DetailLine(reason, systemError);
  // JustMade is a change that ReplaceFilesTogether has just recorded in its journal. The text says
  // the next opening of the year folder finishes it, and FinishInterruptedChange does that.
  if (when == Unfinished::JustMade)
    return "データファイルの保存が途中で止まりました" + why +
           "。保存する内容は記録してあり、次に年度のフォルダーを開くときに仕上がります。"
           "Tarvelo を終了して、もう一度起動してください。" +
           detail;
  // LeftByEarlierRun means FinishInterruptedChange could not finish an old journal, so the year
  // folder's data files were not opened. The user gets the reason's step and is then told to
  // reopen the folder.
  return "前回途中で止まった保存を仕上げられませんでした" + why +
         "。途中の保存はそのまま残しているため、年度のフォルダーのデータファイルは開いていません。" +
         ReasonStep(reason, Situation::CannotSave) + "その後、年度のフォルダーを開き直すと保存が仕上がります。" + detail;
}

std::string FilesSavedUnconfirmed(Reason reason, int systemError) {
  // Without an error number there are no brackets, because the reason has nothing to add when
  // systemError is 0.
  const std::string why = systemError == 0 ? "" : InParentheses(ReasonText(reason, Situation::SavedUnconfirmed));
  return "年度のフォルダーのデータファイルは保存しましたが、ディスクへの書き込みを確認できませんでした" + why +
         "。保存した内容はそのまま使えます。念のため、Tarvelo を終了してから、もう一度起動して内容を確かめてください。" +
         DetailLine(reason, systemError);
}

std::string SettingsMessage(SettingsProblem problem, const std::string& folder) {
  const std::string settings = "設定ファイル「tarvelo.ini」";
  // `folder` is used only in the BadFolder case.
  switch (problem) {
    case SettingsProblem::Damaged:
      return settings + "は内容が壊れているため読み込めません。開始画面で年度のフォルダーを選び直してください。";
    case SettingsProblem::BadFolder:
      // An empty folder means the settings named none, and that gets a sentence of its own.
      if (folder.empty())
        return settings + "に年度のフォルダーが書かれていません。開始画面で年度のフォルダーを選び直してください。";
      return settings + "にある年度のフォルダー「" + folder +
             "」は使えません。年度のフォルダーには、プログラムと同じ場所にあるフォルダーだけを選べます。"
             "開始画面で年度のフォルダーを選び直してください。";
    case SettingsProblem::CannotRead:
      return settings + "を読み込めません。開始画面で年度のフォルダーを選び直してください。";
    case SettingsProblem::Missing: break;
  }
  // Missing, and any value outside the listed ones, asks the user to pick a folder or press 新規.
  return settings + "が見つかりません。開始画面で年度のフォルダーを選ぶか「新規」を押してください。";
}

// --- The views and entries: credit, settlement, analysis, entry ---

std::string ItemTitle(const std::string& kindCode, const std::string& name) {
  return KindName(kindCode) + "の項目「" + name + "」";
}

std::string ItemTitle(int monthIndex, const std::string& kindCode, const std::string& name) {
  return MonthName(monthIndex) + "の" + ItemTitle(kindCode, name);
}

// The cause goes on its own line under the heading.
std::string CannotShow(const std::string& what, const std::string& cause) {
  return what + "を表示できません。\n" + cause;
}

std::string SumTooLargeToShow(const std::string& what) {
  return what + "の合計が扱える金額の範囲を超えるため、表示できません。データは変更していません。"
                "金額に誤りがないか確かめてください。";
}

std::string ItemNotInFile(const std::string& title, const std::string& item) {
  return title + "に、選んだ項目「" + item + "」が見つかりません。ファイルは変更していません。"
                 "項目をリストから選び直してください。";
}

std::string PostingOutOfRange(const std::string& title) {
  return "この金額を入力すると" + title + "の合計が扱える金額の範囲を超えるため、入力できません。"
         "データは変更していません。検算電卓の数字を確かめてください。";
}

std::string CalculatorTotalOutOfRange() {
  return "検算電卓の合計が扱える金額の範囲を超えているため、入力できません。データは変更していません。"
         "検算電卓の数字を確かめてください。";
}

std::string OpeningBalanceRefused(OpeningBalanceProblem problem) {
  switch (problem) {
    case OpeningBalanceProblem::NoItemShown:
      return "前年残を変更する項目が表示されていないため、前年残は変更していません。"
             "種別のボタンを押し、上のリストから項目を選んでください。";
    case OpeningBalanceProblem::Empty:
      return "前年残の金額が入力されていないため、前年残は変更していません。"
             "金額を入力してから Enter キーを押してください。";
    case OpeningBalanceProblem::NotWholeNumber:
      return "入力した前年残は金額として読めないため、前年残は変更していません。"
             "整数で、桁区切りのカンマを付けずに入力してください（例: 30000、-5000）。";
    case OpeningBalanceProblem::TooLarge: break;
  }
  return "入力した前年残は扱える金額の範囲を超えているため、前年残は変更していません。"
         "金額に誤りがないか確かめてください。";
}

std::string OpeningBalanceOutOfRange(const std::string& figure) {
  return "この前年残では" + figure + "が扱える金額の範囲を超えるため、前年残は変更していません。"
         "金額に誤りがないか確かめてください。";
}

std::string MoreItemsThanDecember(const std::string& title, int count, const std::string& decemberTitle,
                                  int decemberCount) {
  return title + "には項目が" + std::to_string(count) + "件あり、" + decemberTitle + "の" +
         std::to_string(decemberCount) +
         "件より多いため、決算に含められません。ファイルは変更していません。バックアップから元に戻してください。";
}

std::string FigureTooLargeToPrint(const std::string& figure) {
  return "「" + figure + "」が扱える金額の範囲を超えるため、決算書類を印刷できません。金額に誤りがないか確かめてください。";
}

std::string InventoryOutOfRange() {
  return "棚卸額か税引前利益が扱える金額の範囲を超えるため、税引前利益を計算できません。入力した棚卸額を確かめてください。";
}

// --- Maintenance, invoices, printing and start ---

namespace {

// "A のデータファイル" for a kind code: "売上のデータファイル".
std::string KindFiles(const std::string& kindCode) { return KindName(kindCode) + "のデータファイル"; }

// The step after a failure whose facts are only a system error number.
std::string StepAfter(int systemError, Situation situation) {
  // Derives the reason and the number from the errno alone, for messages that have no FileFacts.
  return ReasonStep(ReasonOfSystemError(systemError), situation) + DetailLine(ReasonOfSystemError(systemError), systemError);
}

std::string WithReason(int systemError, Situation situation) {
  return InParentheses(ReasonText(ReasonOfSystemError(systemError), situation));
}

// A system text as a last detail line, ending as a sentence.
std::string SystemDetail(std::string detail) {
  while (!detail.empty() && (detail.back() == '.' || detail.back() == ' ' || detail.back() == '\n')) detail.pop_back();
  // After the trailing dots, blanks and newlines are gone, one full-width stop is dropped as well,
  // so the 。 added below is not doubled: "Broken pipe.\n" becomes "（詳細: Broken pipe。）".
  if (detail.ends_with("。")) detail.resize(detail.size() - std::string("。").size());
  // An empty or all-blank detail adds nothing.
  return detail.empty() ? "" : "\n（詳細: " + detail + "。）";
}

const char* const kPrinterStep =
    "プリンターの電源とケーブル、使うプリンターが選ばれていることを確かめてから、もう一度お試しください。";

}  // namespace

std::string FolderName(const std::filesystem::path& folder) {
  // A path with a trailing separator has an empty filename, so the loop steps to the parent:
  // "/data/year/" becomes "/data/year" and then gives "year".
  std::filesystem::path clean = folder;
  while (!clean.has_filename() && clean.has_relative_path()) clean = clean.parent_path();
  // A root such as "/" never gets a filename, so the path's own text is returned.
  return clean.has_filename() ? clean.filename().string() : folder.string();
}

std::string QuotedNames(const std::vector<std::string>& names) {
  std::string out;
  // Each name is quoted with no separator between the brackets, and an empty list gives an empty
  // string.
  for (const std::string& name : names) out += "「" + name + "」";
  return out;
}

std::string NoYearFolder(YearFolderTask task) {
  std::string what;
  switch (task) {
    case YearFolderTask::ReadItems: what = "項目を読み込めません"; break;
    case YearFolderTask::Register: what = "登録できません"; break;
    case YearFolderTask::RollOver: what = "次の年度を作れません"; break;
  }
  return "年度のフォルダーが決まっていないため、" + what +
         "。Tarvelo を起動し直し、開始画面で年度のフォルダーを選んでください。";
}

std::string YearFolderNotMade(const std::string& folderName, int systemError) {
  // systemError 0 gets the same-named-file sentence; any other number is told as a reason with its
  // step.
  if (systemError == 0)
    return "年度のフォルダー「" + folderName + "」と同じ名前のファイルがあるため、フォルダーを作れません。何も登録していません。"
           "そのファイルを別の場所に移してから、もう一度お試しください。";
  return "年度のフォルダー「" + folderName + "」を作れません" + WithReason(systemError, Situation::CannotSave) +
         "。何も登録していません。" + StepAfter(systemError, Situation::CannotSave);
}

std::string KindFilesMissing(const std::string& kindCode, const std::vector<std::string>& missing) {
  // The text says that registering and editing items of this kind wait until all thirteen months'
  // files are present.
  return KindFiles(kindCode) + "のうち" + QuotedNames(missing) + "が見つかりません。今までの金額が失われないよう、" +
         "13か月分がそろうまで" + KindName(kindCode) + "の項目の登録と修正はできません。"
         "バックアップから足りないファイルを元に戻してください。";
}

std::string KindRowsUneven(const std::string& kindCode, const std::string& reference, int rows,
                           const std::vector<std::string>& uneven) {
  return KindFiles(kindCode) + "の項目数がそろっていません（「" + reference + "」は" + std::to_string(rows) + "件、" +
         QuotedNames(uneven) + "は違う件数です）。今までの金額が失われないよう、項目数がそろうまで" + KindName(kindCode) +
         "の項目の登録と修正はできません。もう一度「" + KindName(kindCode) + "」を選ぶと、そろえ直すことができます。";
}

std::string KindFilesUnreadable(const std::string& kindCode, const std::string& cause) {
  const std::string head = KindName(kindCode) + "の項目を読み込めないため、登録と修正はできません。";
  // An empty cause gives a retry sentence; otherwise the cause goes on its own line.
  if (cause.empty()) return head + "もう一度「" + KindName(kindCode) + "」を選んでください。";
  return head + "\n" + cause;
}

std::string ItemsChangedMeanwhile(const std::string& kindCode) {
  return KindName(kindCode) + "の項目が、一覧を表示したあとで変わっています。何も登録していません。「" + KindName(kindCode) +
         "」を選び直してから、もう一度登録してください。";
}

std::string ItemLimitReached(const std::string& kindCode, int limit) {
  return KindName(kindCode) + "の項目は" + std::to_string(limit) + "件まで登録できます。これ以上は追加できません。";
}

std::string ItemNotRegistered(const std::string& kindCode, const std::string& cause) {
  return KindName(kindCode) + "の項目を登録できませんでした。" + KindFiles(kindCode) + "はすべて登録前のままです。\n" + cause;
}

std::string ItemRegisteredNotReread(const std::string& kindCode, const std::string& cause) {
  return KindName(kindCode) + "の項目は登録しましたが、登録後の一覧を表示できません。\n" + cause;
}

std::string UnstorableField(const std::string& field, const std::string& unstorableMessage) {
  // The texts told by name begin with them in 「」; the field goes before.
  if (unstorableMessage.starts_with("「")) return field + unstorableMessage;
  // Any other message, such as the BrokenText one, is joined to the field with の.
  return field + "の" + unstorableMessage;
}

std::string KindRepairQuestion(const std::string& kindCode, const std::string& reference, int rows,
                               const std::vector<std::pair<std::string, int>>& shortFiles,
                               const std::vector<std::string>& missingFiles) {
  std::string text = KindFiles(kindCode) + "の項目数がそろっていません。項目がいちばん多いのは「" + reference + "」の" +
                     std::to_string(rows) + "件です。\n";
  // Each list part appears only when it has names. The short files are joined with 、 and show
  // their row counts.
  if (!shortFiles.empty()) {
    std::string list;
    for (const auto& [name, count] : shortFiles)
      list += (list.empty() ? "" : "、") + ("「" + name + "」（" + std::to_string(count) + "件）");
    text += "項目が足りないのは" + list + "です。\n";
  }
  if (!missingFiles.empty()) text += "見つからないのは" + QuotedNames(missingFiles) + "です。\n";
  text += "「OK」を押すと、足りない項目を「" + reference +
          "」から金額0で付け足して、そろえ直します。今までの金額はすべてそのまま残ります。";
  // The sentence about creating missing files appears only when some files are missing.
  if (!missingFiles.empty())
    text += "見つからないファイルは項目だけで作ります。バックアップがあれば、先にそれを戻すこともできます。";
  return text + "\n「キャンセル」を押すと、何も変更しません。";
}

std::string KindRepairFailed(const std::string& kindCode, const std::string& cause) {
  return KindFiles(kindCode) + "の項目数をそろえ直せませんでした。" + KindFiles(kindCode) + "は変更していません。\n" + cause;
}

std::string TaxRateUnreadable(const std::string& typed, int maxRate) {
  return "消費税率「" + typed + "」は数として読めないため、登録できません。使用者情報と税率は今までのままです。0から" +
         std::to_string(maxRate) + "までの数で入力してください（例: 10、8、2.5）。";
}

std::string UserInfoNotSaved(const std::string& cause) {
  return "使用者情報を登録できませんでした。使用者情報と税率は今までのままです。\n" + cause;
}

std::string UserInfoSavedUnconfirmed(const std::string& cause) {
  return cause + "\n登録した使用者情報と税率で続けます。";
}

std::string BackupFolderMissing(BackupSide side, const std::string& folderName) {
  return std::string(side == BackupSide::Source ? "コピー元" : "コピー先") + "のフォルダー「" + folderName +
         "」が見つかりません。ファイルはコピーしていません。フォルダーを選び直してください。";
}

std::string BackupSameFolder() {
  return "コピー元とコピー先が同じフォルダーです。ファイルはコピーしていません。別のフォルダーを選んでください。";
}

std::string BackupSourceUnreadable(const std::string& folderName, int systemError) {
  return "コピー元のフォルダー「" + folderName + "」の中を読み込めません" + WithReason(systemError, Situation::CannotRead) +
         "。ファイルはコピーしていません。" + StepAfter(systemError, Situation::CannotRead);
}

std::string BackupNothingToCopy(const std::string& folderName) {
  return "コピー元のフォルダー「" + folderName +
         "」にはデータファイル（名前が.DATで終わるファイル）がありません。ファイルはコピーしていません。"
         "データファイルのあるフォルダーを選んでください。";
}

std::string BackupFileVanished(const std::string& fileName) {
  return "「" + fileName + "」がコピーの途中で見つからなくなりました。コピー元のフォルダーを確かめてから、もう一度お試しください。";
}

std::string BackupCopiesUnlisted(int systemError) {
  return "請求書の控えのフォルダー「請求書控」の中を読み込めないため" + WithReason(systemError, Situation::CannotRead) +
         "、控えはコピーしていません。" + StepAfter(systemError, Situation::CannotRead);
}

std::string BackupIndexNotJoined(BackupSide side) {
  return std::string(side == BackupSide::Source ? "コピー元" : "コピー先") +
         "の請求書の控えの一覧「請求書控/一覧.csv」は Tarvelo の書く形（Shift_JIS の CSV）で読めないため、"
         "一覧はコピーしていません。コピー先の一覧は前のままです。"
         "表計算ソフトで別の文字コードで保存し直すと、こうなります。バックアップからその「一覧.csv」を元に戻すか、"
         "「請求書控」の外に移してから、もう一度お試しください。";
}

std::string BackupIncomplete(const std::vector<std::string>& copied, const std::vector<std::string>& notCopied,
                             const std::string& firstError) {
  // The copied and uncopied files are each given by count and by name, and the first error, when
  // one is given, goes on its own line.
  std::string text = "コピーを最後まで終えられませんでした。\n";
  text += copied.empty() ? "コピーできたファイルはありません。\n"
                         : "コピーできたファイルは" + std::to_string(copied.size()) + "個です（" + QuotedNames(copied) + "）。\n";
  text += "コピーできなかったファイルは" + std::to_string(notCopied.size()) + "個です（" + QuotedNames(notCopied) + "）。";
  return firstError.empty() ? text : text + "\n" + firstError;
}

std::string RolloverNotAYear(const std::string& yearFolder) {
  return "年度のフォルダー「" + yearFolder +
         "」は4桁の年の名前ではないため、次の年度を作れません。"
         "Tarvelo を起動し直し、開始画面で「2004」のような4桁の年の名前の年度のフォルダーを選んでください。";
}

std::string RolloverNotDone(const std::string& cause) {
  return "年間更新を完了できませんでした。新しい年度のフォルダーには何も書き込んでいません。今の年度のデータファイルもそのままです。\n" +
         cause;
}

std::string NewYearFolderNotMade(const std::string& newYear, int systemError) {
  return "新しい年度のフォルダー「" + newYear + "」を作れません" + WithReason(systemError, Situation::CannotSave) + "。" +
         StepAfter(systemError, Situation::CannotSave);
}

std::string NewYearFolderUnconfirmed(const std::string& newYear, int systemError) {
  return "新しい年度のフォルダー「" + newYear + "」は作りましたが、ディスクへの書き込みを確認できませんでした" +
         WithReason(systemError, Situation::SavedUnconfirmed) +
         "。作った内容はそのまま使えます。念のため、Tarvelo を終了してから、もう一度起動して内容を確かめてください。" +
         DetailLine(ReasonOfSystemError(systemError), systemError);
}

std::string NewYearIsClosingYear(const std::string& newYear) {
  return "新しい年度のフォルダー「" + newYear +
         "」が今の年度のフォルダーと同じ場所を指しているため、新しい年度を作れません。"
         "「" + newYear + "」を別の場所に移してから、もう一度お試しください。";
}

std::string NewYearNameIsAFile(const std::string& newYear) {
  return "新しい年度のフォルダーと同じ名前のファイル「" + newYear + "」があるため、新しい年度を作れません。"
         "そのファイルを別の場所に移してから、もう一度お試しください。";
}

std::string InvoiceFileMissing(const std::string& title, bool previousMonth) {
  std::string text = title + "が見つからないため、請求書を印刷できません。";
  if (previousMonth) text += "締め日より後の日の金額は、このファイルから読みます。";
  return text + "バックアップから元に戻してから、もう一度お試しください。";
}

std::string InvoiceFileUnreadable(const std::string& cause) { return "請求書を印刷できません。\n" + cause; }

std::string InvoiceCustomerRowMissing(const std::string& title, const std::string& customer) {
  return title + "に得意先「" + customer + "」の行がないため、請求書を印刷できません。得意先を選び直してから、もう一度お試しください。";
}

std::string InvoiceCustomerRowOther(const std::string& title, int row, const std::string& found,
                                    const std::string& customer) {
  return title + "の" + std::to_string(row) + "番目の項目は「" + found + "」で、得意先「" + customer +
         "」ではないため、請求書を印刷できません。得意先を選び直してから、もう一度お試しください。";
}

std::string InvoiceClosingDayUnknown(const std::string& customer, const std::string& attr) {
  return "得意先「" + customer + "」の属性「" + attr +
         "」から締め日を読み取れないため、請求書を印刷できません。メンテナンスの項目の登録で、この得意先の締め日を設定してください。";
}

std::string InvoiceSumOutOfRange(const std::string& customer) {
  return "得意先「" + customer + "」の請求額が扱える金額の範囲を超えるため、請求書を印刷できません。金額に誤りがないか確かめてください。";
}

std::string InvoiceAmountTooWide() {
  return "金額の桁数が請求書の欄に収まらないため、請求書を印刷できません。金額に誤りがないか確かめてください。";
}

std::string PrintFailed(PrintFailure failure, const std::string& printer, const std::string& detail) {
  std::string what;
  switch (failure) {
    case PrintFailure::CannotStart: what = "印刷を始められませんでした。"; break;
    case PrintFailure::CannotFinish: what = "印刷を最後まで終えられませんでした。"; break;
    case PrintFailure::NotSent: what = "プリンター「" + printer + "」に印刷の内容を送れませんでした。"; break;
  }
  // Every failure gets the same printer step, and SystemDetail adds the system's own text when
  // there is one.
  return what + kPrinterStep + SystemDetail(detail);
}

std::string PrintFolderNotMade(const std::string& folderPath) {
  return "印刷の内容を保存するフォルダー「" + folderPath +
         "」を作れませんでした。このフォルダーの場所に書き込めるか確かめてから、もう一度お試しください。";
}

std::string PrintFileNotWritten(const std::string& filePath) {
  return "印刷の内容をファイル「" + filePath +
         "」に保存できませんでした。ディスクの空き容量と、フォルダーに書き込めるかを確かめてから、もう一度お試しください。";
}

std::string PrintSavedAsFile(const std::string& filePath) {
  return "プリンターが見つからないため、印刷の内容をファイル「" + filePath + "」に保存しました。";
}

std::string AlreadyRunning() {
  return "Tarvelo はすでに起動しています。同じデータを二つの画面で同時に書き換えないよう、二つ目は起動しません。"
         "先に起動している Tarvelo の画面をお使いください。";
}

std::string ProgramFolderUnusable(const std::string& folderPath, int systemError) {
  const std::string folder = "プログラムのフォルダー「" + folderPath + "」";
  const Reason reason = ReasonOfSystemError(systemError);
  const std::string keep = "年度のデータはこのフォルダーに保存します。";
  // Read-only and permission problems get sentences of their own. Any other reason falls to the
  // general text, with the reason in brackets and, for Reason::Other, the error number.
  if (reason == Reason::ReadOnly)
    return folder + "は読み取り専用の場所にあるため、Tarvelo を起動できません。" + keep +
           "書き込みできる場所にプログラムを移してください。";
  if (reason == Reason::NoPermission)
    return folder + "には書き込みが許可されていないため、Tarvelo を起動できません。" + keep +
           "書き込みできるフォルダーにプログラムを移すか、パソコンの管理者に相談してください。";
  return folder + "を使えないため、Tarvelo を起動できません" + InParentheses(ReasonText(reason, Situation::CannotSave)) +
         "。フォルダーを確かめてから、もう一度起動してください。直らないときは、このメッセージを添えて相談してください。" +
         DetailLine(reason, systemError);
}

std::string ProgramHomeUnusable(const std::string& value, HomeProblem problem) {
  const std::string folder = "環境変数 TARVELO_HOME に指定されたフォルダー「" + value + "」";
  // NotAFolder, and any value outside the listed ones, ends at the last sentence.
  switch (problem) {
    case HomeProblem::NotAbsolute:
      return folder + "は / で始まる場所ではないため、Tarvelo を終了します。「/home/yamada/Tarvelo」のように / で始まる場所を指定してください。";
    case HomeProblem::Missing:
      return folder + "が見つからないため、Tarvelo を終了します。フォルダーを作ってから、もう一度起動してください。";
    case HomeProblem::NotAFolder: break;
  }
  return folder + "はフォルダーではなくファイルのため、Tarvelo を終了します。フォルダーを指定してから、もう一度起動してください。";
}

std::string YearNotRecorded(const std::string& yearFolder, const std::string& cause) {
  return "年度のフォルダー「" + yearFolder + "」を開けません。\n" + cause;
}

std::string FirstStartHint() { return "はじめての方は「開始」、続けて「新規」を押してください"; }

std::string BackToStartScreen(const std::string& cause) { return cause + "\n開始画面に戻ります。"; }

std::string ProcessingStopped(const std::string& cause) { return "処理を続けられませんでした。\n" + cause; }

std::string UnexpectedStop(const std::string& detail) {
  // As in PrintFailed, the system's text is added through SystemDetail.
  return "処理を続けられませんでした（予期しないエラーが起きました）。"
         "もう一度お試しください。直らないときは、このメッセージを添えて相談してください。" +
         SystemDetail(detail);
}

// --- Qualified invoices and kept copies ---

namespace {

// Shared by the messages for damaged and unread invoice settings.
constexpr const char* kUnqualifiedUntilSaved =
    "請求書は、登録し直すまで登録番号のない今までの形で印刷します。";

}  // namespace

std::string RegistrationNumberRefused() { return "登録番号は T と13桁の数字で入力してください"; }

std::string RegistrationCheckDigitQuestion() { return "登録番号の確認数字が合いません。このまま登録しますか？"; }

std::string InvoiceContentRefused(InvoiceContentFault fault) {
  // Any fault other than Empty is told as a text that is too long.
  if (fault == InvoiceContentFault::Empty)
    return "取引内容が空のため登録できません。登録は変更していません。"
           "請求書に載せる取引の内容（例: 商品代金）を入力してから、もう一度「登録」を押してください。";
  return "取引内容が20文字を超えているため登録できません。登録は変更していません。"
         "20文字以内に縮めてから、もう一度「登録」を押してください。";
}

std::string InvoiceSettingsDamaged() {
  return std::string("インボイスの設定ファイル「invoice.dat」は内容が壊れているため読み込めません。ファイルは変更していません。") +
         kUnqualifiedUntilSaved + "メンテナンスタブの「インボイス(適格請求書)」で登録番号と取引内容を登録し直してください。";
}

std::string InvoiceSettingsUnread(const std::string& fileMessage) {
  // The file message comes first, and the note about printing without a registration number
  // follows on its own line.
  return fileMessage + "\n" + kUnqualifiedUntilSaved;
}

std::string InvoiceCopyNotKept(KeptCopyPart part, Reason reason, int systemError, Situation situation) {
  // part chooses between the copy and the index. The caller passes reason and situation directly;
  // systemError only feeds the detail line.
  const std::string what = part == KeptCopyPart::Copy ? "請求書の控え（PDF）を年度のフォルダーの「請求書控」に保存できません"
                                                      : "請求書の控えの一覧「請求書控/一覧.csv」に保存できません";
  return what + InParentheses(ReasonText(reason, situation)) +
         "。控えのない請求書を出さないよう、請求書は印刷していません。控えと一覧は前のままです。" +
         ReasonStep(reason, situation) + "その後、もう一度「請求書」を押してください。" + DetailLine(reason, systemError);
}

std::string InvoiceIndexNotCp932() {
  return "請求書の控えの一覧「請求書控/一覧.csv」は Tarvelo の書く形（Shift_JIS の CSV）で読めないため、行を書き足せません。"
         "控えのない請求書を出さないよう、請求書は印刷していません。控えと一覧は前のままです。"
         "表計算ソフトで別の文字コードで保存し直すと、こうなります。バックアップから「一覧.csv」を元に戻すか、"
         "「一覧.csv」を「請求書控」の外に移してから（新しい一覧が作られます）、もう一度「請求書」を押してください。";
}

std::string InvoiceNotPrinted(const std::string& printFailure, CopyTakenBack outcome, const std::string& copyName,
                              int systemError) {
  // The reason comes from systemError, the failure to take the copy back; the print failure's text
  // is passed in whole.
  const Reason reason = ReasonOfSystemError(systemError);
  const std::string why = InParentheses(ReasonText(reason, Situation::CannotSave));
  const std::string copy = "控え「" + copyName + "」";
  std::string text = printFailure + "\n請求書は印刷していません。";
  switch (outcome) {
    // Wholly returns early, because nothing was left behind, so no reason or error number is
    // added.
    case CopyTakenBack::Wholly:
      return text + "控え（PDF）も一覧「請求書控/一覧.csv」の行も残していません。";
    case CopyTakenBack::IndexNotRestored:
      text += "ただし、この請求書の" + copy + "と一覧「請求書控/一覧.csv」のその行を取り消せませんでした" + why +
              "。印刷していない請求書の控えです。一覧からその行を、「請求書控」から" + copy + "を消してください。";
      break;
    case CopyTakenBack::CopyNotRemoved:
      text += "一覧「請求書控/一覧.csv」の行は取り消しましたが、" + copy + "を消せませんでした" + why +
              "。印刷していない請求書の控えです。「請求書控」から" + copy + "を消してください。";
      break;
  }
  return text + DetailLine(reason, systemError);
}

std::string QualifiedInvoiceNeedsSeller(bool nameMissing, bool rateMissing) {
  std::string needed;
  std::string found;
  // When both flags are set, both are named; otherwise a missing name is named alone, and every
  // other call names the tax rate.
  if (nameMissing && rateMissing) {
    needed = "社名と消費税率";
    found = "社名が空で、消費税率が0%";
  } else if (nameMissing) {
    needed = "社名";
    found = "社名が空";
  } else {
    needed = "消費税率";
    found = "消費税率が0%";
  }
  return "登録番号を載せる請求書（適格請求書）には売り手の" + needed + "が必要ですが、使用者情報の" + found +
         "です。請求書は印刷していません。控えも残していません。メンテナンスタブの「使用者情報」で" + needed +
         "を入力して「登録」を押してから、もう一度「請求書」を押してください。";
}

std::string InvoiceYearUnknown(const std::string& yearFolder) {
  return "年度のフォルダー「" + yearFolder +
         "」の名前が4桁の年で始まらないため、請求書の取引期間の年が分かりません。請求書は印刷していません。"
         "開始画面で、年の名前の年度のフォルダーを選んでください。";
}

}  // namespace tarvelo
