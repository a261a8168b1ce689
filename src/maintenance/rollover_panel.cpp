#include "maintenance/rollover_panel.h"

#include <QLabel>
#include <QPushButton>
#include <exception>
#include <filesystem>

#include "core/error.h"
#include "maintenance/panel_widgets.h"
#include "maintenance/rollover.h"
#include "platform/twips.h"

namespace tarvelo {

using panel::Make;
using panel::U;

RolloverPanel::RolloverPanel(const Settings& settings, Dialogs& dialogs, QWidget* parent)
    : QGroupBox(U("年間更新"), parent), settings_(settings), dialogs_(dialogs) {
  setObjectName("Frame4");
  command6_ = Make<QPushButton>(this, "Command6", U("年間更新"));
  command19_ = Make<QPushButton>(this, "Command19", U("終了"));
  command19_->setVisible(false);
  label87_ = Make<QLabel>(this, "Label87");
  panel::SetTextColor(label87_, Qt::red);
  QFont font = label87_->font();
  font.setBold(true);
  label87_->setFont(font);

  PlaceTwips(command6_, 180, 330, 1500, 450);
  PlaceTwips(label87_, 1860, 360, 3540, 390);
  PlaceTwips(command19_, 180, 870, 1500, 450);

  connect(command6_, &QPushButton::clicked, this, &RolloverPanel::rollOver);
  connect(command19_, &QPushButton::clicked, this, &RolloverPanel::endProgramRequested);
}

void RolloverPanel::fail(const QString& text) { dialogs_.message(text, Buttons::Ok, Icon::Warning); }

void RolloverPanel::rollOver() {
  const Settings& s = settings_;
  const std::optional<std::string> nextYear = NextYearFolder(s.YearFolder);
  if (s.DataDir.empty() || !nextYear) {
    fail(U("年度のフォルダー「") + QString::fromStdString(s.YearFolder) +
         U("」は4桁の年の名前ではないため、次の年度を作れません。"));
    return;
  }
  const std::filesystem::path newDir = std::filesystem::path(s.AppDir) / *nextYear;

  // Both questions come before anything is created, so either Cancel leaves
  // the disk exactly as it was.
  std::error_code ec;
  if (std::filesystem::exists(newDir, ec) &&
      dialogs_.message(U("すでに更新済みです"), Buttons::RetryCancel, Icon::Warning, DefaultButton::Cancel) !=
          kAnswerRetry)
    return;
  if (dialogs_.message(U("本当に更新してもいいのですか？新しい年度のデーターは更新されます"), Buttons::OkCancel) !=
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
  } catch (const std::exception& e) {
    fail(U("年間更新を完了できませんでした。\n") + QString::fromUtf8(e.what()) +
         U("\n今の年度のファイルはそのままです。原因を取り除いてから、もう一度「年間更新」を押してください。"));
    return;
  }
  label87_->setText(U("更新完了！終了してください。"));
  command19_->setVisible(true);
}

}  // namespace tarvelo
