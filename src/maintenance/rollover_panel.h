#pragma once
// The frame "年間更新" of the maintenance tab: opens the next business year's
// folder from the closing year, then asks the user to end the program.
#include <QGroupBox>

#include "ledger/settings.h"
#include "platform/dialogs.h"

class QLabel;
class QPushButton;

namespace tarvelo {

struct RolloverControls {
  QPushButton* rollOver = nullptr;  // Command6 "年間更新"
  QLabel* status = nullptr;         // Label87, bold red
  QPushButton* end = nullptr;       // Command19 "終了", hidden
};

// Creates the controls as children of `panel`.
RolloverControls BuildRolloverControls(QWidget* panel);

class RolloverPanel : public QGroupBox {
  Q_OBJECT
 public:
  RolloverPanel(const Settings& settings, Dialogs& dialogs, QWidget* parent = nullptr);

 signals:
  void endProgramRequested();

 private:
  void rollOver();
  void fail(const QString& text);

  const Settings& settings_;
  Dialogs& dialogs_;
  RolloverControls ui_;
};

}  // namespace tarvelo
