#include "maintenance/user_info_panel.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <exception>
#include <filesystem>
#include <system_error>

#include "core/error.h"
#include "core/file_io.h"
#include "core/record_writer.h"
#include "maintenance/item_registration.h"
#include "maintenance/panel_widgets.h"
#include "maintenance/tax_rate_text.h"
#include "platform/twips.h"

namespace tarvelo {

using panel::Indexed;
using panel::Make;
using panel::U;

namespace {

constexpr const char* kCaptions[UserInfoPanel::kFields] = {
    "社名:", "住所:", "電話番号:", "銀行名:", "支店名:", "口座種別:", "口座番号:"};
constexpr const char* kAccountTypes[] = {"普通預金", "当座預金"};
constexpr int kAccountTypeField = 5;

// The field names without the colon, for messages.
std::string FieldName(int i) {
  std::string caption = kCaptions[i];
  return caption.substr(0, caption.size() - 1);
}

}  // namespace

UserInfoPanel::UserInfoPanel(MainState& state, Dialogs& dialogs, QWidget* parent)
    : QFrame(parent), state_(state), dialogs_(dialogs) {
  setFrameShape(QFrame::StyledPanel);
  buildControls();
  placeControls();
  connect(accountGroup_, &QButtonGroup::idClicked, this, &UserInfoPanel::chooseAccountType);
  connect(command17_, &QPushButton::clicked, this, &UserInfoPanel::save);
}

void UserInfoPanel::buildControls() {
  label85_ = Make<QLabel>(this, "Label85", U("使用者情報"));
  panel::MakeHeading(label85_);
  for (int i = 0; i < kFields; ++i) {
    label86_[i] = Make<QLabel>(this, Indexed("Label86", i), U(kCaptions[i]));
    label86_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    text8_[i] = Make<QLineEdit>(this, Indexed("Text8", i));
  }
  label89_ = Make<QLabel>(this, "Label89", U("以上は請求書の住所欄に記載する項目です"));
  label90_ = Make<QLabel>(this, "Label90", U("消費税率:"));
  label90_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The standard rate since October 2019: a new year folder saved as the form
  // stands must not get a rate long out of force.
  text9_ = Make<QLineEdit>(this, "Text9", U("10"));
  text9_->setAlignment(Qt::AlignRight);
  percent_ = Make<QLabel>(this, "TaxRateUnit", U("%"));
  accountGroup_ = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    option5_[i] = Make<QRadioButton>(this, Indexed("Option5", i), U(kAccountTypes[i]));
    accountGroup_->addButton(option5_[i], i);
  }
  command17_ = Make<QPushButton>(this, Indexed("Command17", 0), U("登録"));
}

void UserInfoPanel::placeControls() {
  PlaceTwips(label85_, 120, 90, 3000, 360);
  constexpr double kTop = 540, kStep = 380, kLabelW = 1080, kTextX = 1260, kTextW = 4140;
  for (int i = 0; i < kFields; ++i) {
    const double y = kTop + i * kStep;
    PlaceTwips(label86_[i], 60, y, kLabelW, 330);
    PlaceTwips(text8_[i], kTextX, y, i == kAccountTypeField ? 1620 : kTextW, 330);
  }
  const double accountY = kTop + kAccountTypeField * kStep;
  PlaceTwips(option5_[0], 3000, accountY, 1200, 330);
  PlaceTwips(option5_[1], 4200, accountY, 1200, 330);
  const double noteY = kTop + kFields * kStep;
  PlaceTwips(label89_, kTextX, noteY, kTextW, 300);
  const double rateY = noteY + 400;
  PlaceTwips(label90_, 60, rateY, kLabelW, 330);
  PlaceTwips(text9_, kTextX, rateY, 720, 330);
  PlaceTwips(percent_, kTextX + 780, rateY, 300, 330);
  PlaceTwips(command17_, 4080, rateY - 45, 1320, 420);
}

void UserInfoPanel::showSettings() {
  const Settings& s = state_.settings;
  const std::array<const std::string*, kFields> values = {
      &s.user.UserCompany, &s.user.UserAddress,     &s.user.UserPhone,    &s.user.UserBank,
      &s.user.UserBranch,  &s.user.UserAccountType, &s.user.UserAccountNo};
  for (int i = 0; i < kFields; ++i) text8_[i]->setText(QString::fromStdString(*values[i]));
  // Without a user information file the form keeps its "10"; the rate in
  // force stays 0 until the form is saved.
  if (s.userInfoRead) text9_->setText(QString::fromStdString(EncodeNumber(s.TaxRate)));
}

void UserInfoPanel::chooseAccountType(int index) { text8_[kAccountTypeField]->setText(U(kAccountTypes[index])); }

void UserInfoPanel::save() {
  // Everything is checked before anything changes: a rate that is not a
  // number, or a text the file cannot hold, leaves the file and the rate in
  // force as they were.
  const std::optional<Currency> rate = ParseTaxRateText(text9_->text().toStdString());
  if (!rate) {
    dialogs_.message(U("消費税率「") + text9_->text() +
                         U("」は数として読めません。0 から 100 までの数で入力してください（例: 10、8、2.5）。\n"
                           "登録はしていません。今までの税率のままです。"),
                     Buttons::Ok, Icon::Warning);
    return;
  }
  UserInfo info;
  const std::array<std::string*, kFields> fields = {&info.UserCompany,  &info.UserAddress, &info.UserPhone,
                                                    &info.UserBank,     &info.UserBranch,  &info.UserAccountType,
                                                    &info.UserAccountNo};
  for (int i = 0; i < kFields; ++i) {
    *fields[i] = text8_[i]->text().toStdString();
    const std::string problem = UnstorableTextProblem(FieldName(i), *fields[i]);
    if (!problem.empty()) {
      dialogs_.message(QString::fromStdString(problem + "\n登録はしていません。"), Buttons::Ok, Icon::Warning);
      return;
    }
  }
  info.TaxRate = *rate;

  Settings& s = state_.settings;
  if (s.DataDir.empty()) {
    dialogs_.message(U("年度のフォルダーが決まっていないため、登録できません。"), Buttons::Ok, Icon::Warning);
    return;
  }
  QString unconfirmed;
  try {
    std::error_code ec;
    std::filesystem::create_directories(s.DataDir, ec);
    std::error_code typeError;
    if (!std::filesystem::is_directory(s.DataDir, typeError))
      throw FileError("年度のフォルダー「" + s.DataDir + "」を作れませんでした。" +
                      (ec ? "\n" + SystemErrorText(ec.value()) : ""));
    WriteUserInfo(s.DataDir, info);
  } catch (const SavedUnconfirmed& e) {
    // The new values are in the file: they are the ones in force.
    unconfirmed = QString::fromUtf8(e.what());
  } catch (const std::exception& e) {
    dialogs_.message(
        U("使用者情報を登録できませんでした。\n") + QString::fromUtf8(e.what()) + U("\n今までの内容と税率のままです。"),
        Buttons::Ok, Icon::Warning);
    return;
  }
  s.user = info;
  s.TaxRate = info.TaxRate;
  s.TaxFactor = TaxFactorOf(info.TaxRate);
  s.FileMissing = 0;
  s.userInfoRead = true;
  if (!unconfirmed.isEmpty())
    dialogs_.message(unconfirmed + U("\n登録した内容と税率で続けます。"), Buttons::Ok, Icon::Warning);
}

}  // namespace tarvelo
