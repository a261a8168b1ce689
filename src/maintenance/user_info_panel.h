#pragma once
// The user information form of the maintenance tab (heading "使用者情報"):
// the seven texts printed on invoices and the consumption-tax rate, saved
// into "adl.dat" of the year folder. A new rate is in force at once.
#include <QFrame>
#include <array>

#include "ledger/settings.h"
#include "platform/dialogs.h"

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tarvelo {

// The seven texts: company, address, phone, bank, branch, account type and
// account number.
inline constexpr int kUserInfoFields = 7;

struct UserInfoControls {
  std::array<QLineEdit*, kUserInfoFields> fields{};  // Text8(0..6)
  QLineEdit* taxRate = nullptr;                      // Text9, "5"
  std::array<QRadioButton*, 2> accountType{};        // Option5(0..1) "普通預金", "当座預金"
  QButtonGroup* accountGroup = nullptr;              // ids 0 .. 1
  QPushButton* save = nullptr;                       // Command17(0) "登録"
};

// Creates the controls as children of `panel`.
UserInfoControls BuildUserInfoControls(QWidget* panel);

class UserInfoPanel : public QFrame {
  Q_OBJECT
 public:
  static constexpr int kFields = kUserInfoFields;

  UserInfoPanel(Settings& settings, Dialogs& dialogs, QWidget* parent = nullptr);

  // Shows the user information read when the main window opened.
  void showSettings();

 private:
  void chooseAccountType(int index);
  void save();

  Settings& settings_;
  Dialogs& dialogs_;

  UserInfoControls ui_;
};

}  // namespace tarvelo
