#include "core/messages.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace tarvelo {
namespace {

struct MessageCase {
  const char* name;
  std::string message;
  std::string expected;
};

class MessageTextTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(MessageTextTest, ReadsAsWritten) { EXPECT_EQ(GetParam().message, GetParam().expected); }

const std::string kMay = "5月の売上のデータファイル「M-5URI.DAT」";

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
                    "ディスクの空き容量を増やしてから、もう一度お試しください。その後、もう一度「請求書」を押してください。"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every text the catalogue can make, with sample facts.
std::vector<std::string> EveryMessage() {
  std::vector<std::string> all;
  const std::string title = DataFileName(0, "URI", "M-0URI.DAT");
  const std::vector<int> errors = {EACCES, ENOSPC, EROFS, ENOENT, EISDIR, EBUSY, EIO, ELOOP, ENXIO, EPROTO};
  for (const Situation s : {Situation::CannotRead, Situation::CannotSave, Situation::SavedUnconfirmed})
    for (const int error : errors)
      for (const bool kept : {false, true}) all.push_back(FileMessage("/a/.M-0URI.DAT.99-1.new", s, error, kept));
  for (const Damage d : {Damage::EndsEarly, Damage::UnclosedQuote, Damage::UnreadableCharacter, Damage::AmountTooLarge,
                         Damage::TooManyItems})
    all.push_back(DamagedFileMessage(title, 3, d));
  all.push_back(SumOutOfRange(title));
  all.push_back(AmountOutOfRange());
  all.push_back(NumberOutOfRange("99999999999999999999"));
  for (const Unstorable u : {Unstorable::DoubleQuote, Unstorable::LineBreak, Unstorable::Character, Unstorable::BrokenText})
    all.push_back(UnstorableText("品名", u, "品"));
  all.push_back(UnreadableText());
  all.push_back(ConverterMissing("U_FILE_ACCESS_ERROR"));
  for (const Unfinished when : {Unfinished::JustMade, Unfinished::LeftByEarlierRun})
    for (const int error : errors) all.push_back(UnfinishedChange(when, ReasonOfSystemError(error), error));
  for (const int error : errors) all.push_back(FilesSavedUnconfirmed(ReasonOfSystemError(error), error));
  all.push_back(FilesSavedUnconfirmed(Reason::Other));
  for (const SettingsProblem p :
       {SettingsProblem::Damaged, SettingsProblem::BadFolder, SettingsProblem::CannotRead, SettingsProblem::Missing})
    all.push_back(SettingsMessage(p, "2004"));
  // --- Qualified invoices and kept copies ---
  // (RegistrationNumberRefused() is the prompt the user is given word for word,
  // without a closing 。; the table above holds it.)
  all.push_back(RegistrationCheckDigitQuestion());
  for (const InvoiceContentFault f : {InvoiceContentFault::Empty, InvoiceContentFault::TooLong})
    all.push_back(InvoiceContentRefused(f));
  all.push_back(InvoiceSettingsDamaged());
  all.push_back(InvoiceSettingsUnread(FileMessage("/a/invoice.dat", Situation::CannotRead, EACCES)));
  for (const KeptCopyPart part : {KeptCopyPart::Copy, KeptCopyPart::Index})
    for (const int error : errors) all.push_back(InvoiceCopyNotKept(part, ReasonOfSystemError(error), error));
  all.push_back(InvoiceYearUnknown("令和8年"));
  return all;
}

TEST(MessageCatalogueTest, NoMessageShowsATechnicalWordOrAHiddenName) {
  const std::vector<std::string> forbidden = {"CP932", "U+", "0x", "バイト目", "±", "非数", ".tarvelo-change",
                                              ".new", ".tmp", "/a/", "  "};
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

TEST(MessageCatalogueTest, EveryLineEndsAsASentence) {
  for (const std::string& message : EveryMessage()) {
    std::size_t start = 0;
    while (start <= message.size()) {
      const std::size_t end = std::min(message.find('\n', start), message.size());
      const std::string line = message.substr(start, end - start);
      EXPECT_TRUE(line.ends_with("。") || line.ends_with("。）") || line.ends_with("？")) << message;
      start = end + 1;
    }
  }
}

TEST(MessageCatalogueTest, DamageIsToldOnlyForDamagedContents) {
  for (const int error : {EACCES, ENOSPC, EROFS, ENOENT, EIO})
    EXPECT_EQ(FileMessage("M-5URI.DAT", Situation::CannotRead, error).find("壊れ"), std::string::npos) << error;
}

}  // namespace
}  // namespace tarvelo
