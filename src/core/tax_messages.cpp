#include "core/tax_messages.h"

namespace tarvelo {

namespace {

struct SettingsWords {
  const char* title;
  const char* untilSaved;  // what the figures use until the file is saved again
  const char* whereToSave;
};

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

std::string YearSettingsDamaged(YearSettingsFile file) {
  const SettingsWords w = WordsOf(file);
  return std::string(w.title) + "は内容が壊れているため読み込めません。ファイルは変更していません。" + w.untilSaved +
         w.whereToSave;
}

std::string YearSettingsUnread(YearSettingsFile file, const std::string& fileMessage) {
  return fileMessage + "\n" + WordsOf(file).untilSaved;
}

std::string YearSettingsNotSaved(YearSettingsFile file, const std::string& cause) {
  return std::string(WordsOf(file).title) + "に保存できなかったため、登録していません。\n" + cause;
}

std::string ReducedRateRefused(const std::string& typed) {
  return "軽減税率「" + typed +
         "」は登録できません。登録は変更していません。0から100までの数（小数は2桁まで）で、たとえば 8 と入力してから、"
         "もう一度「登録」を押してください。";
}

std::string ConsumptionTaxYearUnknown(const std::string& yearFolder) {
  return "年度フォルダ「" + yearFolder +
         "」の名前が4桁の年で始まらないため、どの年の消費税を計算するかがわかりません。消費税の計算は表示していません。"
         "「2026」のように年で始まる年度フォルダを開いてから、もう一度「消費税」を押してください。";
}

std::string ConsumptionTaxPrintQuestion() { return "消費税の計算書を印刷します"; }

}  // namespace tarvelo
