#include "core/messages.h"

#include <cctype>
#include <cerrno>

#include "core/file_set_change.h"
#include "core/own_side_files.h"

namespace tarvelo {
namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A temporary or staged file of ours names the file it was for:
// ".M-5URI.DAT.1234-0.new" -> "M-5URI.DAT"; any other name stays.
std::string OneLevelUp(const std::string& name) {
  if (!OwnSideFileProcess(name) || name.size() < 2 || name[0] != '.') return name;
  const std::size_t suffix = name.rfind('.');
  const std::size_t process = suffix == 0 ? std::string::npos : name.rfind('.', suffix - 1);
  if (process == std::string::npos || process == 0) return name;
  return name.substr(1, process - 1);
}

// A temporary file of a staged file is told by the file both were for.
std::string TargetName(std::string name) {
  for (std::string inner = OneLevelUp(name); inner != name; inner = OneLevelUp(name)) name = inner;
  return name;
}

// "M-5URI.DAT" -> month 5, kind "URI"; false for any other name.
bool SplitDataFileName(const std::string& name, int& month, std::string& kind) {
  const std::string lower = Lower(name);
  if (lower.size() < 8 || lower.rfind("m-", 0) != 0 || !lower.ends_with(".dat")) return false;
  std::size_t pos = 2;
  month = 0;
  while (pos < lower.size() && std::isdigit(static_cast<unsigned char>(lower[pos])) && pos < 4)
    month = month * 10 + (lower[pos++] - '0');
  if (pos == 2 || month > 12) return false;
  kind = name.substr(pos, name.size() - 4 - pos);
  if (kind.empty()) return false;
  for (const char c : kind)
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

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
  return "予期しないエラーが起きました";
}

namespace {

// The one thing to do about a reason.
std::string ReasonStep(Reason reason, Situation situation) {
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
  if (reason != Reason::Other || systemError == 0) return {};
  return "\n（詳細: システムのエラー番号" + std::to_string(systemError) + "。）";
}

std::string InParentheses(const std::string& words) { return words.empty() ? "" : "（" + words + "）"; }

}  // namespace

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
  return monthIndex == 0 ? "前年12月" : std::to_string(monthIndex) + "月";
}

std::string KindName(const std::string& kindCode) {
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
  const std::string name = TargetName(file.filename().string());
  int month = 0;
  std::string kind;
  if (SplitDataFileName(name, month, kind)) return DataFileName(month, kind, name);
  const std::string lower = Lower(name);
  if (lower == "tarvelo.ini") return "設定ファイル「" + name + "」";
  if (lower == "adl.dat") return "使用者情報のファイル「" + name + "」";
  if (lower == "invoice.dat") return "インボイスの設定ファイル「" + name + "」";
  if (name == "一覧.csv") return "請求書の控えの一覧「" + name + "」";
  if (name == kChangeJournalName) return "保存の途中経過の記録";
  return "ファイル「" + name + "」";
}

std::string FileMessage(const FileFacts& f) {
  const std::string reason = InParentheses(ReasonText(f.reason, f.situation));
  const std::string step = ReasonStep(f.reason, f.situation);
  const std::string detail = DetailLine(f.reason, f.systemError);
  switch (f.situation) {
    case Situation::CannotRead:
      return f.title + "を読み込めません" + reason + "。ファイルは変更していません。" + step + detail;
    case Situation::CannotSave:
      return f.title + "を保存できません" + reason + "。" +
             (f.previousKept ? "ファイルは前の内容のまま残っています。" : "ファイルは作成していません。") + step + detail;
    case Situation::SavedUnconfirmed:
      return f.title + "は保存しましたが、ディスクへの書き込みを確認できませんでした" + reason +
             "。保存した内容はそのまま使えます。念のため、Tarvelo を終了してから、もう一度起動して内容を確かめてください。" +
             detail;
  }
  return {};
}

std::string FileMessage(const std::filesystem::path& file, Situation situation, int systemError, bool previousKept) {
  return FileMessage({FileTitle(file), situation, ReasonOfSystemError(systemError), 0, previousKept, systemError});
}

std::string DamagedFileMessage(const std::string& title, int line, Damage damage) {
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
  if (when == Unfinished::JustMade)
    return "データファイルの保存が途中で止まりました" + why +
           "。保存する内容は記録してあり、次に年度のフォルダーを開くときに仕上がります。"
           "Tarvelo を終了して、もう一度起動してください。" +
           detail;
  return "前回途中で止まった保存を仕上げられませんでした" + why +
         "。途中の保存はそのまま残しているため、年度のフォルダーのデータファイルは開いていません。" +
         ReasonStep(reason, Situation::CannotSave) + "その後、年度のフォルダーを開き直すと保存が仕上がります。" + detail;
}

std::string FilesSavedUnconfirmed(Reason reason, int systemError) {
  const std::string why = systemError == 0 ? "" : InParentheses(ReasonText(reason, Situation::SavedUnconfirmed));
  return "年度のフォルダーのデータファイルは保存しましたが、ディスクへの書き込みを確認できませんでした" + why +
         "。保存した内容はそのまま使えます。念のため、Tarvelo を終了してから、もう一度起動して内容を確かめてください。" +
         DetailLine(reason, systemError);
}

std::string SettingsMessage(SettingsProblem problem, const std::string& folder) {
  const std::string settings = "設定ファイル「tarvelo.ini」";
  switch (problem) {
    case SettingsProblem::Damaged:
      return settings + "は内容が壊れているため読み込めません。開始画面で年度のフォルダーを選び直してください。";
    case SettingsProblem::BadFolder:
      return settings + "にある年度のフォルダー「" + folder +
             "」は使えません。年度のフォルダーには、プログラムと同じ場所にあるフォルダーだけを選べます。"
             "開始画面で年度のフォルダーを選び直してください。";
    case SettingsProblem::CannotRead:
      return settings + "を読み込めません。開始画面で年度のフォルダーを選び直してください。";
    case SettingsProblem::Missing: break;
  }
  return settings + "が見つかりません。開始画面で年度のフォルダーを選ぶか「新規」を押してください。";
}

// --- Qualified invoices and kept copies ---

namespace {

constexpr const char* kUnqualifiedUntilSaved =
    "請求書は、登録し直すまで登録番号のない今までの形で印刷します。";

}  // namespace

std::string RegistrationNumberRefused() { return "登録番号は T と13桁の数字で入力してください"; }

std::string RegistrationCheckDigitQuestion() { return "登録番号の確認数字が合いません。このまま登録しますか？"; }

std::string InvoiceContentRefused(InvoiceContentFault fault) {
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
  return fileMessage + "\n" + kUnqualifiedUntilSaved;
}

std::string InvoiceCopyNotKept(KeptCopyPart part, Reason reason, int systemError) {
  const std::string what = part == KeptCopyPart::Copy ? "請求書の控え（PDF）を年度のフォルダーの「請求書控」に保存できません"
                                                      : "請求書の控えの一覧「請求書控/一覧.csv」に保存できません";
  return what + InParentheses(ReasonText(reason, Situation::CannotSave)) +
         "。控えのない請求書を出さないよう、請求書は印刷していません。控えと一覧は前のままです。" +
         ReasonStep(reason, Situation::CannotSave) + "その後、もう一度「請求書」を押してください。" +
         DetailLine(reason, systemError);
}

std::string InvoiceYearUnknown(const std::string& yearFolder) {
  return "年度のフォルダー「" + yearFolder +
         "」の名前が4桁の年で始まらないため、請求書の取引期間の年が分かりません。請求書は印刷していません。"
         "開始画面で、年の名前の年度のフォルダーを選んでください。";
}

}  // namespace tarvelo
