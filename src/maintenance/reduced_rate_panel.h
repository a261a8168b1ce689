#pragma once
// The reduced rate of the maintenance tab: the rate typed in "軽減税率:"
// applies from the month chosen beside it to December, saved into
// "zeiritsu.dat" of the year folder; the months before keep theirs. A line
// beside it shows the rates in force through the year.
#include <QFrame>

#include "ledger/settings.h"
#include "platform/dialogs.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvelo {

struct ReducedRateControls {
  QLineEdit* rate = nullptr;      // ReducedRate
  QComboBox* from = nullptr;      // ReducedFrom: "1月" .. "12月"
  QPushButton* save = nullptr;    // ReducedSave "登録"
  QLabel* summary = nullptr;      // ReducedRates: the rates by month in one line
};

// Creates the controls as children of `panel`.
ReducedRateControls BuildReducedRateControls(QWidget* panel);

class ReducedRatePanel : public QFrame {
  Q_OBJECT
 public:
  ReducedRatePanel(Settings& settings, Dialogs& dialogs, QWidget* parent = nullptr);

  // Shows the rates read when the main window opened.
  void showSettings();

 private:
  // The box shows the rate of the month chosen in ReducedFrom.
  void showChosenMonth();
  void save();

  Settings& settings_;
  Dialogs& dialogs_;
  ReducedRateControls ui_;
};

}  // namespace tarvelo
