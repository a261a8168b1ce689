#pragma once
// The user information form of the maintenance tab (heading "使用者情報"):
// the seven texts printed on invoices and the consumption-tax rate, saved
// into "adl.dat" of the year folder. A new rate is in force at once.
#include <QFrame>
#include <array>

#include "ledger/settings.h"
#include "platform/dialogs.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tarvelo {

class UserInfoPanel : public QFrame {
  Q_OBJECT
 public:
  static constexpr int kFields = 7;

  UserInfoPanel(Settings& settings, Dialogs& dialogs, QWidget* parent = nullptr);

  // Shows the user information read when the main window opened.
  void showSettings();

 private:
  void buildControls();
  void placeControls();
  void chooseAccountType(int index);
  void save();

  Settings& settings_;
  Dialogs& dialogs_;

  QLabel* label85_ = nullptr;
  std::array<QLabel*, kFields> label86_{};
  std::array<QLineEdit*, kFields> text8_{};
  QLabel* label89_ = nullptr;
  QLabel* label90_ = nullptr;
  QLineEdit* text9_ = nullptr;
  QLabel* percent_ = nullptr;
  std::array<QRadioButton*, 2> option5_{};
  QButtonGroup* accountGroup_ = nullptr;
  QPushButton* command17_ = nullptr;
};

}  // namespace tarvelo
