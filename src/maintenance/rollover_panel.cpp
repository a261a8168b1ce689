#include "maintenance/rollover_panel.h"

#include <QLabel>
#include <QPushButton>
#include <exception>
#include <filesystem>

#include "core/error.h"
#include "core/file_set_change.h"
#include "core/messages.h"
#include "maintenance/rollover.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/utf8.h"

namespace tarvelo {

RolloverPanel::RolloverPanel(const Settings& settings, Dialogs& dialogs, QWidget* parent)
    : QGroupBox(Utf8("年間更新"), parent), settings_(settings), dialogs_(dialogs) {
  setObjectName("Frame4");
  ui_ = BuildRolloverControls(this);
  connect(ui_.rollOver, &QPushButton::clicked, this, &RolloverPanel::rollOver);
  connect(ui_.end, &QPushButton::clicked, this, &RolloverPanel::endProgramRequested);
}

RolloverControls BuildRolloverControls(QWidget* panel) {
  RolloverControls ui;
  // One row: the rollover, the end button that appears after it, the status.
  ui.rollOver = MakeCommandButton(panel, "Command6", Utf8("年間更新"), 180, 330, 1500, 420);
  ui.end = MakeCommandButton(panel, "Command19", Utf8("終了"), 1800, 330, 900, 420);
  ui.end->setVisible(false);
  ui.status =
      MakeLabel(panel, "Label87", {}, 2820, 330, 2580, 420, Look().withFont(ScreenFont(true)).withText(Qt::red));
  return ui;
}

void RolloverPanel::fail(const QString& text) { dialogs_.message(text, Buttons::Ok, Icon::Warning); }

void RolloverPanel::rollOver() {
  const Settings& s = settings_;
  const std::optional<std::string> nextYear = NextYearFolder(s.YearFolder);
  if (s.DataDir.empty() || s.YearFolder.empty()) {
    fail(QString::fromStdString(NoYearFolder(YearFolderTask::RollOver)));
    return;
  }
  if (!nextYear) {
    fail(QString::fromStdString(RolloverNotAYear(s.YearFolder)));
    return;
  }
  const std::filesystem::path newDir = std::filesystem::path(s.AppDir) / *nextYear;

  // Both questions come before anything is created, so either Cancel leaves
  // the disk exactly as it was.
  std::error_code ec;
  if (std::filesystem::exists(newDir, ec) &&
      dialogs_.message(Utf8("すでに更新済みです"), Buttons::RetryCancel, Icon::Warning, DefaultButton::Cancel) !=
          kAnswerRetry)
    return;
  if (dialogs_.message(Utf8("本当に更新してもいいのですか？新しい年度のデーターは更新されます"), Buttons::OkCancel) !=
      kAnswerOk)
    return;

  try {
    UserInfo user = s.user;
    user.TaxRate = s.TaxRate;
    // The closing year is read whole before the first byte is written.
    const std::vector<NewYearFile> files = BuildNewYear(s.DataDir, user);
    WriteNewYear(newDir, s.DataDir, files);
  } catch (const SavedUnconfirmed& e) {
    // The new year is in place; only its durability is unconfirmed.
    fail(QString::fromUtf8(e.what()));
  } catch (const ChangeNotFinished& e) {
    // The new year's files are recorded and finish when that year is opened.
    fail(QString::fromUtf8(e.what()));
    return;
  } catch (const std::exception& e) {
    fail(QString::fromStdString(RolloverNotDone(e.what())));
    return;
  }
  ui_.status->setText(Utf8("更新完了！終了してください。"));
  ui_.end->setVisible(true);
}

}  // namespace tarvelo
