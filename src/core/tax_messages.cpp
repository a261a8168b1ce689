/*
 * Builds the user messages about a year folder's settings files, typed values and the tax windows,
 * in Japanese. Each settings file and each year window maps, through its own WordsOf overload, to
 * a fixed set of phrases; the public functions join those phrases with the caller's facts. Typed
 * text, paths and causes are spliced in as given, inside Japanese quotes or after a line break.
 */
#include "core/tax_messages.h"

#include "core/currency.h"
#include "core/number_format.h"

namespace tarvelo {

namespace {

// The three phrases a message about one settings file is built from.
struct SettingsWords {
  const char* title;
  const char* untilSaved;  // what the figures use until the file is saved again
  const char* whereToSave;
};

// The switch has no default: FormHeadings breaks out and takes the words after it, as does any
// value not named in it.
SettingsWords WordsOf(YearSettingsFile file) {
  switch (file) {
    case YearSettingsFile::ReducedRates:
      return {"軽減税率の設定ファイル「zeiritsu.dat」",
              "登録し直すまで、すべての項目を標準の税率で、軽減税率を8%として計算します。",
              "メンテナンスタブで軽減税率と軽減税率の項目を登録し直してください。"};
    case YearSettingsFile::ConsumptionTax:
      return {"消費税の計算の設定ファイル「shohizei.dat」",
              "登録し直すまで、事業区分を選んでいないものとし、すべての仕入先を登録番号のある事業者として計算します。",
              "「決算」タブの「消費税」の画面で設定を登録し直してください。"};
    case YearSettingsFile::FormHeadings:
      break;
  }
  return {"収支内訳書の設定ファイル「kamoku.dat」",
          "登録し直すまで、すべての項目を既定の科目（売上（収入）金額・仕入金額・雑費）で計算し、家事消費と専従者控除を0とします。",
          "「決算」タブの「収支内訳書」の画面で科目を登録し直してください。"};
}

}  // namespace

std::string YearSettingsTitle(YearSettingsFile file) { return WordsOf(file).title; }

// The title, the damage notice, the fallback and where to save run on as one paragraph with no
// line break.
std::string YearSettingsDamaged(YearSettingsFile file) {
  const SettingsWords w = WordsOf(file);
  return std::string(w.title) + "は内容が壊れているため読み込めません。ファイルは変更していません。" + w.untilSaved +
         w.whereToSave;
}

// The caller's file message comes first; the fallback follows on its own line.
std::string YearSettingsUnread(YearSettingsFile file, const std::string& fileMessage) {
  return fileMessage + "\n" + WordsOf(file).untilSaved;
}

// The cause is put on a line of its own below the sentence naming the file.
std::string YearSettingsNotSaved(YearSettingsFile file, const std::string& cause) {
  return std::string(WordsOf(file).title) + "に保存できなかったため、登録していません。\n" + cause;
}

// The rejected text is shown as typed, so the user sees exactly what was refused.
std::string ReducedRateRefused(const std::string& typed) {
  return "軽減税率「" + typed +
         "」は登録できません。登録は変更していません。0から100までの数（小数は2桁まで）で、たとえば 8 と入力してから、"
         "もう一度「登録」を押してください。";
}

// freeRows is used only for NoFreeRow and character only for Unstorable; the other faults ignore
// them.
std::string UserHeadingRefused(UserHeadingFault fault, const std::string& heading, int freeRows,
                               const std::string& character) {
  const std::string named = "科目名「" + heading + "」";
  const std::string nothingAdded = "科目は追加していません。";
  switch (fault) {
    case UserHeadingFault::Empty:
      return "科目名が空のため追加できません。" + nothingAdded +
             "経費の科目名（例: 諸会費）を入力してから、もう一度「追加」を押してください。";
    case UserHeadingFault::TooLong:
      return named + "は10文字を超えているため追加できません。" + nothingAdded +
             "10文字以内に縮めてから、もう一度「追加」を押してください。";
    case UserHeadingFault::NoFreeRow:
      // freeRows is written in ASCII digits, e.g. 5 gives "5つまで".
      return "収支内訳書の経費に自分で名前をつけられる科目は" + std::to_string(freeRows) + "つまでで、すべて使っているため、" +
             named + "は追加できません。" + nothingAdded +
             "使わない科目の項目を別の科目に変えて「登録」してから追加するか、雑費にまとめてください。";
    case UserHeadingFault::Unstorable:
      return named + "の「" + character + "」はファイルに保存できない文字です。" + nothingAdded +
             "別の文字に置き換えてから、もう一度「追加」を押してください。";
    // AlreadyOnTheForm, like any value not named, takes the message after the switch.
    case UserHeadingFault::AlreadyOnTheForm:
      break;
  }
  return "「" + heading + "」はすでに収支内訳書にある科目です。" + nothingAdded + "一覧からその科目を選んでください。";
}

std::string FormAmountRefused(const std::string& figure, const std::string& typed) {
  return figure + "「" + typed + "」は登録できません。登録は変更していません。0以上の円単位の金額（例: 120000）を入力してから、"
                                  "もう一度「登録」を押してください。";
}

// The line count goes through Currency so it can be formatted with the digit-grouping pattern
// "#,##0".
std::string JournalWritten(const std::string& filePath, long long lines) {
  return "会計ソフト用の仕訳ファイル「" + filePath + "」に" + Format(Currency::fromInt(lines), "#,##0") +
         "行の仕訳を書き出しました。";
}

std::string JournalNotWritten(const std::string& cause) {
  return "会計ソフト用の仕訳ファイルは書き出していません。\n" + cause;
}

namespace {

// The phrases a message about one year window is built from.
struct YearWindowWords {
  const char* whichYear;  // what cannot be known without the year
  const char* notShown;
  const char* printed;    // the printed document
};

// Only ConsumptionTax has its own words; every other value gets the income statement's.
YearWindowWords WordsOf(YearWindow window) {
  if (window == YearWindow::ConsumptionTax) return {"どの年の消費税を計算するか", "消費税の計算", "消費税の計算書"};
  return {"どの年の収支内訳書を作るか", "収支内訳書", "収支内訳書"};
}

}  // namespace

std::string YearOfFolderUnknown(YearWindow window, const std::string& yearFolder) {
  const YearWindowWords w = WordsOf(window);
  // The folder name is quoted as given, and the example folder name in the advice is fixed text.
  return "年度のフォルダー「" + yearFolder + "」の名前が4桁の年で始まらないため、" + w.whichYear + "が分かりません。" +
         w.notShown + "は表示していません。開始画面で、「2026」のように年の名前の年度のフォルダーを選んでください。";
}

// Only the printed-document phrase is used here.
std::string YearWindowPrintQuestion(YearWindow window) { return std::string(WordsOf(window).printed) + "を印刷します"; }

}  // namespace tarvelo
