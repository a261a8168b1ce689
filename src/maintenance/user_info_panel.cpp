/*
 * Builds the user information form, fills it from the shared Settings, and on save checks the rate
 * and every text before anything is written. Only after the file is written, or written but
 * unconfirmed, are the new values and the derived tax factor put into Settings. Settings is held
 * by reference, so those are the values the rest of the program reads from then on. The radio
 * buttons only write their text into the account type box; that box is what gets saved.
 */
#include "maintenance/user_info_panel.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <exception>
#include <filesystem>
#include <system_error>

#include "core/error.h"
#include "core/messages.h"
#include "core/file_io.h"
#include "core/record_writer.h"
#include "maintenance/item_registration.h"
#include "maintenance/tax_rate_text.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/utf8.h"

namespace tarvelo {

namespace {

// Order matters: showSettings and save index their field arrays by the same position. Index 5 is
// the account type row (kAccountTypeField).
constexpr const char* kCaptions[UserInfoPanel::kFields] = {
    "社名:", "住所:", "電話番号:", "銀行名:", "支店名:", "口座種別:", "口座番号:"};
constexpr const char* kAccountTypes[] = {"普通預金", "当座預金"};
constexpr int kAccountTypeField = 5;

// The field names without the colon, for messages.
std::string FieldName(int i) {
  // Each caption ends in an ASCII colon, so dropping the last byte gives "社名" for "社名:".
  std::string caption = kCaptions[i];
  return caption.substr(0, caption.size() - 1);
}

}  // namespace

UserInfoPanel::UserInfoPanel(Settings& settings, Dialogs& dialogs, QWidget* parent)
    : QFrame(parent), settings_(settings), dialogs_(dialogs) {
  setFrameShape(QFrame::StyledPanel);
  ui_ = BuildUserInfoControls(this);
  // The ids 0 and 1 given in BuildUserInfoControls pick the entry of kAccountTypes in
  // chooseAccountType.
  connect(ui_.accountGroup, &QButtonGroup::idClicked, this, &UserInfoPanel::chooseAccountType);
  connect(ui_.save, &QPushButton::clicked, this, &UserInfoPanel::save);
}

UserInfoControls BuildUserInfoControls(QWidget* panel) {
  UserInfoControls ui;
  MakeLabel(panel, "Label85", Utf8("使用者情報"), 120, 90, 3000, 360, Look().withFont(HeadingFont()));
  const Look caption = Look().withAlign(Qt::AlignRight | Qt::AlignVCenter);
  // Row i sits at y = 540 + i × 380. The account type row (i = 5) is at 2440, the note at 3200 and
  // the rate row at 3600.
  constexpr double kTop = 540, kStep = 380, kLabelW = 1080, kTextX = 1260, kTextW = 4140;
  for (int i = 0; i < kUserInfoFields; ++i) {
    const double y = kTop + i * kStep;
    MakeLabel(panel, IndexedName("Label86", i), Utf8(kCaptions[i]), 60, y, kLabelW, 330, caption);
    // The account type box is narrower (1260 to 2880), so the radio buttons at x 3000 and 4200 fit
    // beside it on the same row.
    ui.fields[i] = MakeBox(panel, IndexedName("Text8", i), kTextX, y, i == kAccountTypeField ? 1620 : kTextW, 330);
  }
  const double noteY = kTop + kUserInfoFields * kStep;
  MakeLabel(panel, "Label89", Utf8("以上は請求書の住所欄に記載する項目です"), kTextX, noteY, kTextW, 300);
  const double rateY = noteY + 400;
  MakeLabel(panel, "Label90", Utf8("消費税率:"), 60, rateY, kLabelW, 330, caption);
  ui.taxRate = MakeBox(panel, "Text9", kTextX, rateY, 720, 330, Look().withAlign(Qt::AlignRight));
  // The standard rate since October 2019: a new year folder saved as the form
  // stands must not get a rate long out of force.
  ui.taxRate->setText(Utf8("10"));
  MakeLabel(panel, "TaxRateUnit", Utf8("%"), kTextX + 780, rateY, 300, 330);
  const double accountY = kTop + kAccountTypeField * kStep;
  ui.accountGroup = new QButtonGroup(panel);
  for (int i = 0; i < 2; ++i) {
    ui.accountType[i] =
        MakeRadioButton(panel, IndexedName("Option5", i), Utf8(kAccountTypes[i]), 3000 + i * 1200, accountY, 1200, 330);
    ui.accountGroup->addButton(ui.accountType[i], i);
  }
  // The 420-high button starts 45 above the 330-high rate row, so both are centred on the same
  // line.
  ui.save = MakeCommandButton(panel, IndexedName("Command17", 0), Utf8("登録"), 4080, rateY - 45, 1320, 420);
  return ui;
}

void UserInfoPanel::showSettings() {
  const Settings& s = settings_;
  const std::array<const std::string*, kFields> values = {
      &s.user.UserCompany, &s.user.UserAddress,     &s.user.UserPhone,    &s.user.UserBank,
      &s.user.UserBranch,  &s.user.UserAccountType, &s.user.UserAccountNo};
  for (int i = 0; i < kFields; ++i) ui_.fields[i]->setText(QString::fromStdString(*values[i]));
  // Without a user information file the form keeps its "10"; the rate in
  // force stays 0 until the form is saved.
  if (s.userInfoRead) ui_.taxRate->setText(QString::fromStdString(EncodeNumber(s.TaxRate)));
}

void UserInfoPanel::chooseAccountType(int index) { ui_.fields[kAccountTypeField]->setText(Utf8(kAccountTypes[index])); }

void UserInfoPanel::save() {
  // Everything is checked before anything changes: a rate that is not a
  // number, or a text the file cannot hold, leaves the file and the rate in
  // force as they were.
  const std::optional<Currency> rate = ParseTaxRateText(ui_.taxRate->text().toStdString());
  if (!rate) {
    dialogs_.message(QString::fromStdString(TaxRateUnreadable(ui_.taxRate->text().toStdString(), kMaxTaxRate)),
                     Buttons::Ok, Icon::Warning);
    return;
  }
  UserInfo info;
  const std::array<std::string*, kFields> fields = {&info.UserCompany,  &info.UserAddress, &info.UserPhone,
                                                    &info.UserBank,     &info.UserBranch,  &info.UserAccountType,
                                                    &info.UserAccountNo};
  for (int i = 0; i < kFields; ++i) {
    *fields[i] = ui_.fields[i]->text().toStdString();
    // The first field the file cannot hold stops the save with that field's name. Nothing has been
    // written at this point.
    const std::string problem = UnstorableTextProblem(FieldName(i), *fields[i]);
    if (!problem.empty()) {
      dialogs_.message(QString::fromStdString(problem), Buttons::Ok, Icon::Warning);
      return;
    }
  }
  info.TaxRate = *rate;

  Settings& s = settings_;
  if (s.DataDir.empty()) {
    dialogs_.message(QString::fromStdString(NoYearFolder(YearFolderTask::Register)), Buttons::Ok, Icon::Warning);
    return;
  }
  std::string unconfirmed;
  try {
    std::error_code ec;
    // A failure here is ignored. The is_directory test decides, and the error code from creation
    // only goes into the message.
    std::filesystem::create_directories(s.DataDir, ec);
    std::error_code typeError;
    if (!std::filesystem::is_directory(s.DataDir, typeError))
      throw FileError(YearFolderNotMade(s.YearFolder, ec.value()));
    // May throw SavedUnconfirmed when the file is in place but not confirmed on disk. That case
    // still counts as saved.
    WriteUserInfo(s.DataDir, info);
  } catch (const SavedUnconfirmed& e) {
    // The new values are in the file: they are the ones in force.
    unconfirmed = e.what();
  } catch (const std::exception& e) {
    dialogs_.message(QString::fromStdString(UserInfoNotSaved(e.what())), Buttons::Ok, Icon::Warning);
    return;
  }
  // Settings change only once the file holds the new values. TaxFactor is derived again from the
  // new rate, and userInfoRead becomes true so a later showSettings shows the saved rate.
  s.user = info;
  s.TaxRate = info.TaxRate;
  s.TaxFactor = TaxFactorOf(info.TaxRate);
  s.FileMissing = 0;
  s.userInfoRead = true;
  // The unconfirmed warning comes after Settings are updated, because the values are already in
  // force.
  if (!unconfirmed.empty())
    dialogs_.message(QString::fromStdString(UserInfoSavedUnconfirmed(unconfirmed)), Buttons::Ok, Icon::Warning);
}

}  // namespace tarvelo
