/*
 * Checks the catalogue of user-facing messages in two ways. In MessageTextTest, each case builds a
 * message with FileTitle, FileMessage or one of the other builders and must equal its exact
 * Japanese text. EveryMessage, which includes ViewMessages, calls every builder with sample
 * arguments, each enum value and a spread of error numbers. The catalogue tests then run over that
 * list. They check that no text shows technical words or internal file names, that every line ends
 * as a sentence, and that damage is claimed only for damaged contents.
 */
#include "core/messages.h"
#include "core/tax_messages.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace tarvelo {
namespace {

// One named case: message is built when the suite is instantiated, and expected is the literal
// text it must equal; name becomes the test's suffix through the lambda given to each
// instantiation.
struct MessageCase {
  const char* name;
  std::string message;
  std::string expected;
};

// The same test is instantiated four times, under the prefixes Situations, Views,
// MaintenanceInvoicesPrintingStart and IncomeStatementForm, so a failing case is reported by its
// group and name.
class MessageTextTest : public ::testing::TestWithParam<MessageCase> {};

// The comparison takes the whole string, so any change of wording, punctuation or order in a
// builder must be matched in the expected text here.
TEST_P(MessageTextTest, ReadsAsWritten) { EXPECT_EQ(GetParam().message, GetParam().expected); }

// kMay is the title FileTitle gives for May's sales file. It is reused as the expected prefix of
// later cases and passed as the ready title to builders that take one.
const std::string kMay = "5月の売上のデータファイル「M-5URI.DAT」";

// FileTitle works from the last path component only. M-0 becomes the previous year's December, and
// a staged ".new" name, even wrapped in a ".tmp" name, is shown as its target, so the user never
// sees the side file. FileMessage joins the title, the situation, a cause taken from errno and
// advice. A fourth argument of true says the previous contents were kept; without it the text says
// no file was made. An unknown errno such as EPROTO adds its number on a separate detail line.
INSTANTIATE_TEST_SUITE_P(
    Situations, MessageTextTest,
    ::testing::Values(
        MessageCase{"DataFileOfMay", FileTitle("/year/2004/M-5URI.DAT"), kMay},
        MessageCase{"DataFileOfPreviousDecember", FileTitle("M-0uri.DAT"), "前年12月の売上のデータファイル「M-0uri.DAT」"},
        MessageCase{"StagedFileNamesItsTarget", FileTitle("/y/.M-12kei.DAT.4242-0.new"),
                    "12月の経費のデータファイル「M-12kei.DAT」"},
        MessageCase{"TemporaryFileOfStagedFileNamesTheTarget", FileTitle("..M-3shi.DAT.4242-0.new.4242-1.tmp"),
                    "3月の仕入のデータファイル「M-3shi.DAT」"},
        MessageCase{"SettingsFile", FileTitle("TARVELO.INI"), "設定ファイル「TARVELO.INI」"},
        MessageCase{"UserInfoFile", FileTitle("adl.dat"), "使用者情報のファイル「adl.dat」"},
        MessageCase{"OtherFile", FileTitle("memo.txt"), "ファイル「memo.txt」"},
        MessageCase{"ReadDeniedIsNotDamage", FileMessage("M-5URI.DAT", Situation::CannotRead, EACCES),
                    kMay + "を読み込めません（読み込みが許可されていません）。ファイルは変更していません。"
                           "ファイルとフォルダーの権限を確認するか、パソコンの管理者に相談してください。"},
        MessageCase{"SaveOnFullDiskKeepsThePreviousFile",
                    FileMessage("/y/.M-5URI.DAT.1-0.tmp", Situation::CannotSave, ENOSPC, true),
                    kMay + "を保存できません（空き容量が足りません）。ファイルは前の内容のまま残っています。"
                           "ディスクの空き容量を増やしてから、もう一度お試しください。"},
        MessageCase{"SaveOfNewFileInReadOnlyPlace", FileMessage("M-5URI.DAT", Situation::CannotSave, EROFS),
                    kMay + "を保存できません（読み取り専用の場所です）。ファイルは作成していません。"
                           "書き込みできる場所にある年度のフォルダーを選んでください。"},
        MessageCase{"SavedButUnconfirmed", FileMessage("M-5URI.DAT", Situation::SavedUnconfirmed, EIO),
                    kMay + "は保存しましたが、ディスクへの書き込みを確認できませんでした（ディスクの読み書きに失敗しました）。"
                           "保存した内容はそのまま使えます。念のため、Tarvelo を終了してから、もう一度起動して内容を確かめてください。"},
        MessageCase{"UnknownErrorHandsOnItsNumber", FileMessage("M-5URI.DAT", Situation::CannotRead, EPROTO),
                    kMay + "を読み込めません（予期しないエラーが起きました）。ファイルは変更していません。"
                           "もう一度お試しください。直らないときは、このメッセージを添えて相談してください。\n"
                           "（詳細: システムのエラー番号" + std::to_string(EPROTO) + "。）"},
        MessageCase{"DamagedLine", DamagedFileMessage(kMay, 12, Damage::UnreadableCharacter),
                    kMay + "は内容が壊れているため読み込めません（12行目に読めない文字があります）。"
                           "ファイルは変更していません。バックアップから元に戻してください。"},
        MessageCase{"SumOutOfRange", SumOutOfRange(kMay),
                    kMay + "の合計が扱える金額の範囲を超えるため、計算できません。データは変更していません。"
                           "金額に誤りがないか確かめてください。"},
        MessageCase{"CharacterTheFileCannotHold", UnstorableText("①商品", Unstorable::Character, "①"),
                    "「①商品」の「①」はデータファイルに保存できない文字です。データは変更していません。"
                    "別の文字に置き換えてから、もう一度お試しください。"},
        MessageCase{"ChangeJustMadeFinishesOnNextOpening", UnfinishedChange(Unfinished::JustMade, Reason::NoPermission),
                    "データファイルの保存が途中で止まりました（書き込みが許可されていません）。保存する内容は記録してあり、"
                    "次に年度のフォルダーを開くときに仕上がります。Tarvelo を終了して、もう一度起動してください。"},
        MessageCase{"ChangeLeftByEarlierRunNeedsTheCauseRemoved",
                    UnfinishedChange(Unfinished::LeftByEarlierRun, Reason::NoSpace),
                    "前回途中で止まった保存を仕上げられませんでした（空き容量が足りません）。途中の保存はそのまま残しているため、"
                    "年度のフォルダーのデータファイルは開いていません。ディスクの空き容量を増やしてから、もう一度お試しください。"
                    "その後、年度のフォルダーを開き直すと保存が仕上がります。"},
        // --- Qualified invoices and kept copies ---
        MessageCase{"InvoiceSettingsFile", FileTitle("INVOICE.DAT"), "インボイスの設定ファイル「INVOICE.DAT」"},
        MessageCase{"InvoiceCopyIndex", FileTitle("/y/請求書控/一覧.csv"), "請求書の控えの一覧「一覧.csv」"},
        MessageCase{"RegistrationNumberAsTheUserIsAsked", RegistrationNumberRefused(),
                    "登録番号は T と13桁の数字で入力してください"},
        MessageCase{"CheckDigitQuestion", RegistrationCheckDigitQuestion(),
                    "登録番号の確認数字が合いません。このまま登録しますか？"},
        MessageCase{"InvoiceSettingsDamaged", InvoiceSettingsDamaged(),
                    "インボイスの設定ファイル「invoice.dat」は内容が壊れているため読み込めません。ファイルは変更していません。"
                    "請求書は、登録し直すまで登録番号のない今までの形で印刷します。"
                    "メンテナンスタブの「インボイス(適格請求書)」で登録番号と取引内容を登録し直してください。"},
        MessageCase{"InvoiceCopyInReadOnlyFolder", InvoiceCopyNotKept(KeptCopyPart::Copy, Reason::ReadOnly),
                    "請求書の控え（PDF）を年度のフォルダーの「請求書控」に保存できません（読み取り専用の場所です）。"
                    "控えのない請求書を出さないよう、請求書は印刷していません。控えと一覧は前のままです。"
                    "書き込みできる場所にある年度のフォルダーを選んでください。その後、もう一度「請求書」を押してください。"},
        MessageCase{"InvoiceIndexOnFullDisk", InvoiceCopyNotKept(KeptCopyPart::Index, Reason::NoSpace),
                    "請求書の控えの一覧「請求書控/一覧.csv」に保存できません（空き容量が足りません）。"
                    "控えのない請求書を出さないよう、請求書は印刷していません。控えと一覧は前のままです。"
                    "ディスクの空き容量を増やしてから、もう一度お試しください。その後、もう一度「請求書」を押してください。"},
        MessageCase{"InvoiceIndexReadDenied",
                    InvoiceCopyNotKept(KeptCopyPart::Index, Reason::NoPermission, EACCES, Situation::CannotRead),
                    "請求書の控えの一覧「請求書控/一覧.csv」に保存できません（読み込みが許可されていません）。"
                    "控えのない請求書を出さないよう、請求書は印刷していません。控えと一覧は前のままです。"
                    "ファイルとフォルダーの権限を確認するか、パソコンの管理者に相談してください。"
                    "その後、もう一度「請求書」を押してください。"},
        MessageCase{"InvoiceIndexNotCp932", InvoiceIndexNotCp932(),
                    "請求書の控えの一覧「請求書控/一覧.csv」は Tarvelo の書く形（Shift_JIS の CSV）で読めないため、"
                    "行を書き足せません。控えのない請求書を出さないよう、請求書は印刷していません。控えと一覧は前のままです。"
                    "表計算ソフトで別の文字コードで保存し直すと、こうなります。バックアップから「一覧.csv」を元に戻すか、"
                    "「一覧.csv」を「請求書控」の外に移してから（新しい一覧が作られます）、もう一度「請求書」を押してください。"},
        MessageCase{"InvoiceNotPrintedCopyTakenBack", InvoiceNotPrinted("PRINTER。", CopyTakenBack::Wholly),
                    "PRINTER。\n請求書は印刷していません。控え（PDF）も一覧「請求書控/一覧.csv」の行も残していません。"},
        MessageCase{"InvoiceNotPrintedIndexNotRestored",
                    InvoiceNotPrinted("PRINTER。", CopyTakenBack::IndexNotRestored, "a.pdf", ENOSPC),
                    "PRINTER。\n請求書は印刷していません。ただし、この請求書の控え「a.pdf」と一覧「請求書控/一覧.csv」の"
                    "その行を取り消せませんでした（空き容量が足りません）。印刷していない請求書の控えです。"
                    "一覧からその行を、「請求書控」から控え「a.pdf」を消してください。"},
        MessageCase{"InvoiceNotPrintedCopyNotRemoved",
                    InvoiceNotPrinted("PRINTER。", CopyTakenBack::CopyNotRemoved, "a.pdf", EPROTO),
                    "PRINTER。\n請求書は印刷していません。一覧「請求書控/一覧.csv」の行は取り消しましたが、"
                    "控え「a.pdf」を消せませんでした（予期しないエラーが起きました）。印刷していない請求書の控えです。"
                    "「請求書控」から控え「a.pdf」を消してください。\n（詳細: システムのエラー番号" +
                        std::to_string(EPROTO) + "。）"},
        MessageCase{"QualifiedInvoiceWithoutUserInformation", QualifiedInvoiceNeedsSeller(true, true),
                    "登録番号を載せる請求書（適格請求書）には売り手の社名と消費税率が必要ですが、"
                    "使用者情報の社名が空で、消費税率が0%です。請求書は印刷していません。控えも残していません。"
                    "メンテナンスタブの「使用者情報」で社名と消費税率を入力して「登録」を押してから、"
                    "もう一度「請求書」を押してください。"},
        MessageCase{"QualifiedInvoiceWithoutRate", QualifiedInvoiceNeedsSeller(false, true),
                    "登録番号を載せる請求書（適格請求書）には売り手の消費税率が必要ですが、使用者情報の消費税率が0%です。"
                    "請求書は印刷していません。控えも残していません。"
                    "メンテナンスタブの「使用者情報」で消費税率を入力して「登録」を押してから、"
                    "もう一度「請求書」を押してください。"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The views and entries: credit, settlement, analysis, entry ---

const std::string kDecember = "12月の売上のデータファイル「M-12URI.DAT」";

// Cases for the views and entries. CannotShow puts the view's own sentence first and the cause on
// the next line. ItemNotInFile, PostingOutOfRange and MoreItemsThanDecember take a ready file
// title such as kMay, not a bare file name. ItemTitle takes either a kind code alone or a month
// with a kind code.
INSTANTIATE_TEST_SUITE_P(
    Views, MessageTextTest,
    ::testing::Values(
        MessageCase{"ItemOfAKind", ItemTitle("SHI", "問屋"), "仕入の項目「問屋」"},
        MessageCase{"ItemOfAMonth", ItemTitle(5, "uri", "山田商店"), "5月の売上の項目「山田商店」"},
        MessageCase{"ViewWithItsCauseOnTheNextLine", CannotShow("5月の日計損益", SumOutOfRange(kMay)),
                    "5月の日計損益を表示できません。\n" + kMay +
                        "の合計が扱える金額の範囲を超えるため、計算できません。データは変更していません。"
                        "金額に誤りがないか確かめてください。"},
        MessageCase{"SumTooLargeToShow", SumTooLargeToShow("売上の項目「青葉商事」"),
                    "売上の項目「青葉商事」の合計が扱える金額の範囲を超えるため、表示できません。"
                    "データは変更していません。金額に誤りがないか確かめてください。"},
        MessageCase{"ItemNoLongerInFile", ItemNotInFile(kMay, "山田商店"),
                    kMay + "に、選んだ項目「山田商店」が見つかりません。ファイルは変更していません。"
                           "項目をリストから選び直してください。"},
        MessageCase{"PostingWouldLeaveTheRange", PostingOutOfRange(kMay),
                    "この金額を入力すると" + kMay +
                        "の合計が扱える金額の範囲を超えるため、入力できません。データは変更していません。"
                        "検算電卓の数字を確かめてください。"},
        MessageCase{"OpeningBalanceNotANumber", OpeningBalanceRefused(OpeningBalanceProblem::NotWholeNumber),
                    "入力した前年残は金額として読めないため、前年残は変更していません。"
                    "整数で、桁区切りのカンマを付けずに入力してください（例: 30000、-5000）。"},
        MessageCase{"OpeningBalanceWouldLeaveTheRange", OpeningBalanceOutOfRange("累計売掛残"),
                    "この前年残では累計売掛残が扱える金額の範囲を超えるため、前年残は変更していません。"
                    "金額に誤りがないか確かめてください。"},
        MessageCase{"MonthWithMoreItemsThanDecember", MoreItemsThanDecember(kMay, 4, kDecember, 3),
                    kMay + "には項目が4件あり、" + kDecember +
                        "の3件より多いため、決算に含められません。ファイルは変更していません。"
                        "バックアップから元に戻してください。"},
        MessageCase{"FigureTooLargeToPrint", FigureTooLargeToPrint("3月の純利益"),
                    "「3月の純利益」が扱える金額の範囲を超えるため、決算書類を印刷できません。"
                    "金額に誤りがないか確かめてください。"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every text of the views and entries, with sample facts.
std::vector<std::string> ViewMessages() {
  // DataFileName builds a ready file title from a month, a kind code and a file name, as the
  // invoice case for month 4 shows. It is used here for the builders that want a title.
  const std::string title = DataFileName(0, "URI", "M-0URI.DAT");
  // One sample call per builder of the views and entries. The item counts 101 against 100 exercise
  // the count wording, and CannotShow gets a nested FileMessage cause.
  std::vector<std::string> all = {
      CannotShow("項目のリスト", FileMessage("M-0URI.DAT", Situation::CannotRead, EACCES)),
      SumTooLargeToShow(ItemTitle(3, "kei", "家賃")),
      ItemNotInFile(title, "青葉商事"),
      PostingOutOfRange(title),
      CalculatorTotalOutOfRange(),
      OpeningBalanceOutOfRange("前年12月の入金金額"),
      MoreItemsThanDecember(title, 101, kDecember, 100),
      FigureTooLargeToPrint("期首棚卸額"),
      InventoryOutOfRange(),
  };
  // OpeningBalanceRefused has a text for each problem, so each of the four values is added in
  // turn.
  for (const OpeningBalanceProblem p : {OpeningBalanceProblem::NoItemShown, OpeningBalanceProblem::Empty,
                                        OpeningBalanceProblem::NotWholeNumber, OpeningBalanceProblem::TooLarge})
    all.push_back(OpeningBalanceRefused(p));
  return all;
}

// --- Maintenance, invoices, printing and start ---

const std::string kEnospc = "ディスクの空き容量を増やしてから、もう一度お試しください。";

// Cases for maintenance, invoices, printing and start. FolderName takes the last component even
// after a trailing slash, but keeps the root whole. YearFolderNotMade with error 0 gives the text
// for a file of the same name instead of a system cause. An empty cause drops the cause line from
// KindFilesUnreadable and BackupIncomplete. PrintFailed turns the trailing period of the printer's
// answer into 。 on its detail line.
INSTANTIATE_TEST_SUITE_P(
    MaintenanceInvoicesPrintingStart, MessageTextTest,
    ::testing::Values(
        MessageCase{"FolderNameOfTrailingSlash", FolderName("/home/a/2004/"), "2004"},
        MessageCase{"RootFolderStaysWhole", FolderName("/"), "/"},
        MessageCase{"RolloverWithoutYearFolderNamesTheCase", NoYearFolder(YearFolderTask::RollOver),
                    "年度のフォルダーが決まっていないため、次の年度を作れません。"
                    "Tarvelo を起動し直し、開始画面で年度のフォルダーを選んでください。"},
        MessageCase{"YearFolderNotMade", YearFolderNotMade("2004", ENOSPC),
                    "年度のフォルダー「2004」を作れません（空き容量が足りません）。何も登録していません。" + kEnospc},
        MessageCase{"FileWhereTheYearFolderGoes", YearFolderNotMade("2004", 0),
                    "年度のフォルダー「2004」と同じ名前のファイルがあるため、フォルダーを作れません。何も登録していません。"
                    "そのファイルを別の場所に移してから、もう一度お試しください。"},
        MessageCase{"KindFilesMissing", KindFilesMissing("uri", {"M-3URI.DAT", "M-4URI.DAT"}),
                    "売上のデータファイルのうち「M-3URI.DAT」「M-4URI.DAT」が見つかりません。今までの金額が失われないよう、"
                    "13か月分がそろうまで売上の項目の登録と修正はできません。バックアップから足りないファイルを元に戻してください。"},
        MessageCase{"KindRowsUneven", KindRowsUneven("SHI", "M-12SHI.DAT", 12, {"M-3SHI.DAT"}),
                    "仕入のデータファイルの項目数がそろっていません（「M-12SHI.DAT」は12件、「M-3SHI.DAT」は違う件数です）。"
                    "今までの金額が失われないよう、項目数がそろうまで仕入の項目の登録と修正はできません。"
                    "もう一度「仕入」を選ぶと、そろえ直すことができます。"},
        MessageCase{"KindFilesUnreadableTellsTheFile", KindFilesUnreadable("KEI", "CAUSE。"),
                    "経費の項目を読み込めないため、登録と修正はできません。\nCAUSE。"},
        MessageCase{"KindFileVanishedWhileRead", KindFilesUnreadable("KEI", ""),
                    "経費の項目を読み込めないため、登録と修正はできません。もう一度「経費」を選んでください。"},
        MessageCase{"ItemsChangedMeanwhile", ItemsChangedMeanwhile("URI"),
                    "売上の項目が、一覧を表示したあとで変わっています。何も登録していません。"
                    "「売上」を選び直してから、もう一度登録してください。"},
        MessageCase{"ItemLimitReached", ItemLimitReached("URI", 100),
                    "売上の項目は100件まで登録できます。これ以上は追加できません。"},
        MessageCase{"ItemNotRegistered", ItemNotRegistered("URI", "CAUSE。"),
                    "売上の項目を登録できませんでした。売上のデータファイルはすべて登録前のままです。\nCAUSE。"},
        MessageCase{"UnstorableFieldNamesTheField",
                    UnstorableField("項目名", UnstorableText("山田\"商店", Unstorable::DoubleQuote)),
                    "項目名「山田\"商店」には二重引用符（\"）が含まれているため保存できません。データは変更していません。"
                    "二重引用符を除いてから、もう一度お試しください。"},
        MessageCase{"KindRepairQuestion",
                    KindRepairQuestion("URI", "M-5URI.DAT", 3, {{"M-6URI.DAT", 2}, {"M-7URI.DAT", 2}}, {"M-9URI.DAT"}),
                    "売上のデータファイルの項目数がそろっていません。項目がいちばん多いのは「M-5URI.DAT」の3件です。\n"
                    "項目が足りないのは「M-6URI.DAT」（2件）、「M-7URI.DAT」（2件）です。\n"
                    "見つからないのは「M-9URI.DAT」です。\n"
                    "「OK」を押すと、足りない項目を「M-5URI.DAT」から金額0で付け足して、そろえ直します。"
                    "今までの金額はすべてそのまま残ります。見つからないファイルは項目だけで作ります。"
                    "バックアップがあれば、先にそれを戻すこともできます。\n「キャンセル」を押すと、何も変更しません。"},
        MessageCase{"TaxRateUnreadable", TaxRateUnreadable("十", 100),
                    "消費税率「十」は数として読めないため、登録できません。使用者情報と税率は今までのままです。"
                    "0から100までの数で入力してください（例: 10、8、2.5）。"},
        MessageCase{"UserInfoNotSaved", UserInfoNotSaved("CAUSE。"),
                    "使用者情報を登録できませんでした。使用者情報と税率は今までのままです。\nCAUSE。"},
        MessageCase{"BackupDestinationMissing", BackupFolderMissing(BackupSide::Destination, "fd"),
                    "コピー先のフォルダー「fd」が見つかりません。ファイルはコピーしていません。フォルダーを選び直してください。"},
        MessageCase{"BackupSourceUnreadable", BackupSourceUnreadable("2004", EACCES),
                    "コピー元のフォルダー「2004」の中を読み込めません（読み込みが許可されていません）。ファイルはコピーしていません。"
                    "ファイルとフォルダーの権限を確認するか、パソコンの管理者に相談してください。"},
        MessageCase{"BackupNothingToCopy", BackupNothingToCopy("2004"),
                    "コピー元のフォルダー「2004」にはデータファイル（名前が.DATで終わるファイル）がありません。"
                    "ファイルはコピーしていません。データファイルのあるフォルダーを選んでください。"},
        MessageCase{"BackupCopiesUnlisted", BackupCopiesUnlisted(EACCES),
                    "請求書の控えのフォルダー「請求書控」の中を読み込めないため（読み込みが許可されていません）、"
                    "控えはコピーしていません。ファイルとフォルダーの権限を確認するか、パソコンの管理者に相談してください。"},
        MessageCase{"BackupIndexNotJoined", BackupIndexNotJoined(BackupSide::Destination),
                    "コピー先の請求書の控えの一覧「請求書控/一覧.csv」は Tarvelo の書く形（Shift_JIS の CSV）で読めないため、"
                    "一覧はコピーしていません。コピー先の一覧は前のままです。"
                    "表計算ソフトで別の文字コードで保存し直すと、こうなります。バックアップからその「一覧.csv」を元に戻すか、"
                    "「請求書控」の外に移してから、もう一度お試しください。"},
        MessageCase{"BackupIncomplete", BackupIncomplete({"ADL.DAT", "M-0URI.DAT"}, {"M-1URI.DAT"}, "CAUSE。"),
                    "コピーを最後まで終えられませんでした。\nコピーできたファイルは2個です（「ADL.DAT」「M-0URI.DAT」）。\n"
                    "コピーできなかったファイルは1個です（「M-1URI.DAT」）。\nCAUSE。"},
        MessageCase{"BackupCopiedNothing", BackupIncomplete({}, {"M-1URI.DAT"}, ""),
                    "コピーを最後まで終えられませんでした。\nコピーできたファイルはありません。\n"
                    "コピーできなかったファイルは1個です（「M-1URI.DAT」）。"},
        MessageCase{"RolloverNotAYear", RolloverNotAYear("abc"),
                    "年度のフォルダー「abc」は4桁の年の名前ではないため、次の年度を作れません。Tarvelo を起動し直し、"
                    "開始画面で「2004」のような4桁の年の名前の年度のフォルダーを選んでください。"},
        MessageCase{"RolloverNotDone", RolloverNotDone(NewYearFolderNotMade("2005", ENOSPC)),
                    "年間更新を完了できませんでした。新しい年度のフォルダーには何も書き込んでいません。"
                    "今の年度のデータファイルもそのままです。\n新しい年度のフォルダー「2005」を作れません（空き容量が足りません）。" +
                        kEnospc},
        MessageCase{"NewYearFolderUnconfirmed", NewYearFolderUnconfirmed("2005", EIO),
                    "新しい年度のフォルダー「2005」は作りましたが、ディスクへの書き込みを確認できませんでした"
                    "（ディスクの読み書きに失敗しました）。作った内容はそのまま使えます。念のため、Tarvelo を終了してから、"
                    "もう一度起動して内容を確かめてください。"},
        MessageCase{"NewYearNameIsAFile", NewYearNameIsAFile("2005"),
                    "新しい年度のフォルダーと同じ名前のファイル「2005」があるため、新しい年度を作れません。"
                    "そのファイルを別の場所に移してから、もう一度お試しください。"},
        MessageCase{"InvoicePreviousMonthMissing", InvoiceFileMissing(DataFileName(4, "URI", "M-4URI.DAT"), true),
                    "4月の売上のデータファイル「M-4URI.DAT」が見つからないため、請求書を印刷できません。"
                    "締め日より後の日の金額は、このファイルから読みます。バックアップから元に戻してから、もう一度お試しください。"},
        MessageCase{"InvoiceCustomerRowOther", InvoiceCustomerRowOther(kMay, 3, "青葉", "山田商店"),
                    kMay + "の3番目の項目は「青葉」で、得意先「山田商店」ではないため、請求書を印刷できません。"
                           "得意先を選び直してから、もう一度お試しください。"},
        MessageCase{"InvoiceClosingDayUnknown", InvoiceClosingDayUnknown("山田商店", "外掛"),
                    "得意先「山田商店」の属性「外掛」から締め日を読み取れないため、請求書を印刷できません。"
                    "メンテナンスの項目の登録で、この得意先の締め日を設定してください。"},
        MessageCase{"PrinterAnswerGoesToTheDetailLine", PrintFailed(PrintFailure::NotSent, "office", "Printer not found."),
                    "プリンター「office」に印刷の内容を送れませんでした。プリンターの電源とケーブル、"
                    "使うプリンターが選ばれていることを確かめてから、もう一度お試しください。\n（詳細: Printer not found。）"},
        MessageCase{"PrintSavedAsFileTellsThePlace", PrintSavedAsFile("/home/yamada/Tarvelo/prints/a.pdf"),
                    "プリンターが見つからないため、印刷の内容をファイル「/home/yamada/Tarvelo/prints/a.pdf」に保存しました。"},
        MessageCase{"ProgramFolderReadOnly", ProgramFolderUnusable("/media/cd/Tarvelo/", EROFS),
                    "プログラムのフォルダー「/media/cd/Tarvelo/」は読み取り専用の場所にあるため、Tarvelo を起動できません。"
                    "年度のデータはこのフォルダーに保存します。書き込みできる場所にプログラムを移してください。"},
        MessageCase{"ProgramHomeMissing", ProgramHomeUnusable("/srv/t", HomeProblem::Missing),
                    "環境変数 TARVELO_HOME に指定されたフォルダー「/srv/t」が見つからないため、Tarvelo を終了します。"
                    "フォルダーを作ってから、もう一度起動してください。"},
        MessageCase{"UnexpectedStopHandsOnTheSystemText", UnexpectedStop("std::bad_alloc"),
                    "処理を続けられませんでした（予期しないエラーが起きました）。もう一度お試しください。"
                    "直らないときは、このメッセージを添えて相談してください。\n（詳細: std::bad_alloc。）"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every text the catalogue can make, with sample facts.
std::vector<std::string> EveryMessage() {
  // The list is rebuilt on each call. It is never compared with fixed text: only the
  // catalogue-wide rules below judge these messages.
  std::vector<std::string> all;
  // title is the ready file title passed to every builder here that takes one.
  const std::string title = DataFileName(0, "URI", "M-0URI.DAT");
  // Ten error numbers, among them EPROTO, which the table shows falling to the unexpected-error
  // text with its number, so detail lines are checked too.
  const std::vector<int> errors = {EACCES, ENOSPC, EROFS, ENOENT, EISDIR, EBUSY, EIO, ELOOP, ENXIO, EPROTO};
  // Every situation with every error and both kept flags gives 3 × 10 × 2 = 60 texts. All use a
  // staged ".new" path under "/a/", so the forbidden words also show that neither the folder nor
  // the side-file name leaks into a message.
  for (const Situation s : {Situation::CannotRead, Situation::CannotSave, Situation::SavedUnconfirmed})
    for (const int error : errors)
      for (const bool kept : {false, true}) all.push_back(FileMessage("/a/.M-0URI.DAT.99-1.new", s, error, kept));
  // Each kind of damage, with 3 as the sample line number.
  for (const Damage d : {Damage::EndsEarly, Damage::UnclosedQuote, Damage::UnreadableCharacter, Damage::AmountTooLarge,
                         Damage::TooManyItems})
    all.push_back(DamagedFileMessage(title, 3, d));
  all.push_back(SumOutOfRange(title));
  all.push_back(AmountOutOfRange());
  all.push_back(NumberOutOfRange("99999999999999999999"));
  // Each reason a text cannot be stored, with 品 as the offending character.
  for (const Unstorable u : {Unstorable::DoubleQuote, Unstorable::LineBreak, Unstorable::Character, Unstorable::BrokenText})
    all.push_back(UnstorableText("品名", u, "品"));
  all.push_back(UnreadableText());
  all.push_back(ConverterMissing("U_FILE_ACCESS_ERROR"));
  // Both moments of an unfinished change with each error: ReasonOfSystemError maps the errno to a
  // Reason, and the errno itself is passed as well.
  for (const Unfinished when : {Unfinished::JustMade, Unfinished::LeftByEarlierRun})
    for (const int error : errors) all.push_back(UnfinishedChange(when, ReasonOfSystemError(error), error));
  // FilesSavedUnconfirmed with each mapped reason; the next call uses Reason::Other without an
  // error number.
  for (const int error : errors) all.push_back(FilesSavedUnconfirmed(ReasonOfSystemError(error), error));
  all.push_back(FilesSavedUnconfirmed(Reason::Other));
  // Each settings problem with a folder name and with an empty one. The empty form must not leave
  // an empty 「」, which the forbidden list refuses.
  for (const SettingsProblem p :
       {SettingsProblem::Damaged, SettingsProblem::BadFolder, SettingsProblem::CannotRead, SettingsProblem::Missing})
    for (const std::string folder : {"2004", ""}) all.push_back(SettingsMessage(p, folder));
  // ViewMessages is added in, so the catalogue tests cover the views and entries too.
  for (const std::string& message : ViewMessages()) all.push_back(message);
  // Maintenance, invoices, printing and start.
  const std::string cause = FileMessage("M-5URI.DAT", Situation::CannotSave, ENOSPC, true);
  // Each task that needs a year folder gets its own text.
  for (const YearFolderTask t : {YearFolderTask::ReadItems, YearFolderTask::Register, YearFolderTask::RollOver})
    all.push_back(NoYearFolder(t));
  // Every builder here that takes an errno is run over the whole error list, which gives 5 × 10 =
  // 50 texts.
  for (const int error : errors) {
    all.push_back(YearFolderNotMade("2004", error));
    all.push_back(BackupSourceUnreadable("2004", error));
    all.push_back(NewYearFolderNotMade("2005", error));
    all.push_back(NewYearFolderUnconfirmed("2005", error));
    all.push_back(ProgramFolderUnusable("/opt/tarvelo/", error));
  }
  // Error 0 is added on its own, since it selects the same-name-file text instead of a system
  // cause.
  all.push_back(YearFolderNotMade("2004", 0));
  all.push_back(KindFilesMissing("uri", {"M-3URI.DAT"}));
  all.push_back(KindRowsUneven("uri", "M-12URI.DAT", 3, {"M-3URI.DAT"}));
  all.push_back(KindFilesUnreadable("uri", cause));
  all.push_back(KindFilesUnreadable("uri", ""));
  all.push_back(ItemsChangedMeanwhile("uri"));
  all.push_back(ItemLimitReached("uri", 100));
  all.push_back(ItemNotRegistered("uri", cause));
  // A nested message: the cause passed in is itself a KindFilesUnreadable text that contains a
  // FileMessage, so every line of the three levels must end as a sentence.
  all.push_back(ItemRegisteredNotReread("uri", KindFilesUnreadable("uri", cause)));
  // The same four reasons as above, each wrapped in UnstorableField with a field name.
  for (const Unstorable u : {Unstorable::DoubleQuote, Unstorable::LineBreak, Unstorable::Character, Unstorable::BrokenText})
    all.push_back(UnstorableField("属性", UnstorableText("品名", u, "品")));
  // The repair question with a missing file, and on the next line without one, so the sentence
  // about files not found is checked both present and absent.
  all.push_back(KindRepairQuestion("uri", "M-5URI.DAT", 3, {{"M-6URI.DAT", 2}}, {"M-9URI.DAT"}));
  all.push_back(KindRepairQuestion("uri", "M-5URI.DAT", 3, {{"M-6URI.DAT", 2}}, {}));
  all.push_back(KindRepairFailed("uri", cause));
  all.push_back(TaxRateUnreadable("abc", 100));
  all.push_back(UserInfoNotSaved(cause));
  all.push_back(UserInfoSavedUnconfirmed(FileMessage("adl.dat", Situation::SavedUnconfirmed, EIO)));
  // Both sides of a backup with the same folder name.
  for (const BackupSide side : {BackupSide::Source, BackupSide::Destination}) all.push_back(BackupFolderMissing(side, "fd"));
  all.push_back(BackupSameFolder());
  all.push_back(BackupNothingToCopy("2004"));
  all.push_back(BackupFileVanished("M-5URI.DAT"));
  // With copied files and a cause here, then with none and an empty cause, which the table shows
  // gives the nothing-copied sentence and no cause line.
  all.push_back(BackupIncomplete({"M-4URI.DAT"}, {"M-5URI.DAT"}, cause));
  all.push_back(BackupIncomplete({}, {"M-5URI.DAT"}, ""));
  all.push_back(RolloverNotAYear("abcd"));
  all.push_back(RolloverNotDone(cause));
  all.push_back(NewYearIsClosingYear("2005"));
  all.push_back(NewYearNameIsAFile("2005"));
  // Both forms of the invoice's missing-file text; true adds the sentence about days after the
  // closing day.
  for (const bool previous : {false, true}) all.push_back(InvoiceFileMissing(title, previous));
  all.push_back(InvoiceFileUnreadable(DamagedFileMessage(title, 3, Damage::EndsEarly)));
  all.push_back(InvoiceCustomerRowMissing(title, "山田商店"));
  all.push_back(InvoiceCustomerRowOther(title, 3, "青葉", "山田商店"));
  all.push_back(InvoiceClosingDayUnknown("山田商店", "外掛"));
  all.push_back(InvoiceSumOutOfRange("山田商店"));
  all.push_back(InvoiceAmountTooWide());
  // Three failures times three details: empty, an English answer ending in a period, and a
  // Japanese one ending in 。. Each form must still end its line as a sentence, so the trailing
  // period must not be doubled or left as it is.
  for (const PrintFailure f : {PrintFailure::CannotStart, PrintFailure::CannotFinish, PrintFailure::NotSent})
    for (const std::string detail : {"", "client-error-not-found.", "用紙がありません。"})
      all.push_back(PrintFailed(f, "office", detail));
  all.push_back(PrintFolderNotMade("/home/yamada/Tarvelo/prints"));
  all.push_back(PrintFileNotWritten("/home/yamada/Tarvelo/prints/x.pdf"));
  all.push_back(PrintSavedAsFile("/home/yamada/Tarvelo/prints/x.pdf"));
  all.push_back(AlreadyRunning());
  // Each problem with the home folder, all with the same relative sample name.
  for (const HomeProblem p : {HomeProblem::NotAbsolute, HomeProblem::Missing, HomeProblem::NotAFolder})
    all.push_back(ProgramHomeUnusable("tarvelo", p));
  all.push_back(YearNotRecorded("2026", cause));
  // SettingsMessage is called here without a folder and wrapped by BackToStartScreen.
  all.push_back(BackToStartScreen(SettingsMessage(SettingsProblem::Damaged)));
  all.push_back(ProcessingStopped(cause));
  all.push_back(UnexpectedStop("std::bad_alloc"));
  // An empty detail must still leave a text whose every line ends as a sentence.
  all.push_back(UnexpectedStop(""));
  // --- Qualified invoices and kept copies ---
  // (RegistrationNumberRefused() is the prompt the user is given word for word,
  // without a closing 。; the table above holds it.)
  all.push_back(RegistrationCheckDigitQuestion());
  // Both ways the invoice contents can be refused.
  for (const InvoiceContentFault f : {InvoiceContentFault::Empty, InvoiceContentFault::TooLong})
    all.push_back(InvoiceContentRefused(f));
  all.push_back(InvoiceSettingsDamaged());
  all.push_back(InvoiceSettingsUnread(FileMessage("/a/invoice.dat", Situation::CannotRead, EACCES)));
  // Both parts of a kept copy with each error: 2 × 10 = 20 texts.
  for (const KeptCopyPart part : {KeptCopyPart::Copy, KeptCopyPart::Index})
    for (const int error : errors) all.push_back(InvoiceCopyNotKept(part, ReasonOfSystemError(error), error));
  all.push_back(InvoiceYearUnknown("令和8年"));
  // --- Tax settings, the income statement form and the journal ---
  for (const YearSettingsFile f :
       {YearSettingsFile::ReducedRates, YearSettingsFile::ConsumptionTax, YearSettingsFile::FormHeadings}) {
    // Each year settings file gets its damaged, unread and not-saved texts, 3 × 3 = 9 in all.
    all.push_back(YearSettingsDamaged(f));
    all.push_back(YearSettingsUnread(f, FileMessage("/y/kamoku.dat", Situation::CannotRead, EACCES)));
    all.push_back(YearSettingsNotSaved(f, cause));
  }
  all.push_back(ReducedRateRefused("abc"));
  // Every heading fault with the sample heading, a count of 3 and a four-byte UTF-8 character as
  // the text that cannot be stored.
  for (const UserHeadingFault f : {UserHeadingFault::Empty, UserHeadingFault::TooLong, UserHeadingFault::NoFreeRow,
                                   UserHeadingFault::Unstorable, UserHeadingFault::AlreadyOnTheForm})
    all.push_back(UserHeadingRefused(f, "諸会費", 3, "\U0001F600"));
  all.push_back(FormAmountRefused("家事消費", "abc"));
  // Zero lines here; the table below checks that 167,400 is written with a thousands separator.
  all.push_back(JournalWritten("/home/yamada/Tarvelo/仕訳_2026.csv", 0));
  all.push_back(JournalNotWritten(cause));
  for (const YearWindow w : {YearWindow::ConsumptionTax, YearWindow::IncomeStatement})
    all.push_back(YearOfFolderUnknown(w, "令和8年"));
  return all;
}

// Cases for the income statement form and the journal export: the line count gets a thousands
// separator, and the no-free-row text tells how many headings the form allows.
INSTANTIATE_TEST_SUITE_P(
    IncomeStatementForm, MessageTextTest,
    ::testing::Values(
        MessageCase{"JournalWrittenTellsWhereAndHowManyLines",
                    JournalWritten("/home/yamada/Tarvelo/仕訳_2026.csv", 167400),
                    "会計ソフト用の仕訳ファイル「/home/yamada/Tarvelo/仕訳_2026.csv」に167,400行の仕訳を書き出しました。"},
        MessageCase{"NoFreeRowTellsHowManyTheFormHas", UserHeadingRefused(UserHeadingFault::NoFreeRow, "諸会費", 3),
                    "収支内訳書の経費に自分で名前をつけられる科目は3つまでで、すべて使っているため、科目名「諸会費」は追加"
                    "できません。科目は追加していません。使わない科目の項目を別の科目に変えて「登録」してから追加するか、"
                    "雑費にまとめてください。"}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs every text in EveryMessage through the forbidden list and the rule for the word 番号.
TEST(MessageCatalogueTest, NoMessageShowsATechnicalWordOrAHiddenName) {
  // The list holds encoding and code notations, the journal and side-file endings, the sample
  // folder "/a/", a double blank and an empty 「」. Any of them in a message means an internal
  // detail or a missing argument showed through.
  const std::vector<std::string> forbidden = {"CP932", "U+", "0x", "バイト目", "±", "非数", ".tarvelo-change",
                                              ".new", ".tmp", "/a/", "  ", "「」"};
  // For each 番号 found, rfind looks back for エラー番号 and 登録番号. The occurrence passes only when one of
  // those words starts exactly the byte length of エラー or 登録 before it, so the match is the tail of
  // that word.
  for (const std::string& message : EveryMessage()) {
    for (const std::string& word : forbidden) EXPECT_EQ(message.find(word), std::string::npos) << word << ": " << message;
    // A number is told only as the system's error number, on the detail line;
    // the registration number of an invoice is a name the user knows.
    for (std::size_t at = message.find("番号"); at != std::string::npos; at = message.find("番号", at + 1))
      EXPECT_TRUE(message.rfind("エラー番号", at) == at - std::string("エラー").size() ||
                  message.rfind("登録番号", at) == at - std::string("登録").size())
          << message;
  }
}

// Each message is split at newlines, and every line must end in 。, 。） or ？.
TEST(MessageCatalogueTest, EveryLineEndsAsASentence) {
  for (const std::string& message : EveryMessage()) {
    std::size_t start = 0;
    // The condition is <=, so the part after the last newline is checked too. An empty message, or
    // one ending in a newline, leaves an empty line, which fails.
    while (start <= message.size()) {
      // find returns npos once no newline remains, and min turns that into the end of the message.
      const std::size_t end = std::min(message.find('\n', start), message.size());
      const std::string line = message.substr(start, end - start);
      EXPECT_TRUE(line.ends_with("。") || line.ends_with("。）") || line.ends_with("？")) << message;
      start = end + 1;
    }
  }
}

// A read that fails for permission, space, a read-only place, a missing file or an I/O error must
// not use the damage wording 壊れ. That wording belongs only to DamagedFileMessage.
TEST(MessageCatalogueTest, DamageIsToldOnlyForDamagedContents) {
  for (const int error : {EACCES, ENOSPC, EROFS, ENOENT, EIO})
    EXPECT_EQ(FileMessage("M-5URI.DAT", Situation::CannotRead, error).find("壊れ"), std::string::npos) << error;
}

}  // namespace
}  // namespace tarvelo
