#include "maintenance/reduced_rate_panel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <system_error>

#include "core/error.h"
#include "core/messages.h"
#include "core/number_format.h"
#include "core/tax_messages.h"
#include "ledger/tax_rates.h"
#include "platform/controls.h"
#include "platform/utf8.h"

namespace tarvelo {

ReducedRatePanel::ReducedRatePanel(Settings& settings, Dialogs& dialogs, QWidget* parent)
    : QFrame(parent), settings_(settings), dialogs_(dialogs) {
  setFrameShape(QFrame::StyledPanel);
  ui_ = BuildReducedRateControls(this);
  connect(ui_.from, &QComboBox::currentIndexChanged, this, &ReducedRatePanel::showChosenMonth);
  connect(ui_.save, &QPushButton::clicked, this, &ReducedRatePanel::save);
  showSettings();
}

ReducedRateControls BuildReducedRateControls(QWidget* panel) {
  ReducedRateControls ui;
  // The rate, the month it applies from and the button on one row; the
  // rates through the year under them.
  const Look caption = Look().withAlign(Qt::AlignRight | Qt::AlignVCenter);
  MakeLabel(panel, "ReducedRateCaption", Utf8("軽減税率:"), 60, 90, 960, 330, caption);
  ui.rate = MakeBox(panel, "ReducedRate", 1080, 90, 720, 330, Look().withAlign(Qt::AlignRight));
  MakeLabel(panel, "ReducedRateUnit", Utf8("%"), 1860, 90, 240, 330);
  ui.from = MakeControl<QComboBox>(panel, "ReducedFrom", 2160, 75, 900, 360);
  for (int m = 1; m <= 12; ++m) ui.from->addItem(Utf8(std::to_string(m) + "月"));
  MakeLabel(panel, "ReducedFromCaption", Utf8("から"), 3120, 90, 600, 330);
  ui.save = MakeCommandButton(panel, "ReducedSave", Utf8("登録"), 4080, 60, 1320, 420);
  ui.summary = MakeLabel(panel, "ReducedRates", {}, 180, 480, 5220, 270);
  return ui;
}

void ReducedRatePanel::showSettings() {
  ui_.summary->setText(Utf8(ReducedRateSummary(settings_.reduced)));
  showChosenMonth();
}

void ReducedRatePanel::showChosenMonth() {
  const int month = ui_.from->currentIndex() + 1;
  if (month < 1) return;
  ui_.rate->setText(Utf8(Format(settings_.reduced.rate[static_cast<std::size_t>(month)], "0.##")));
}

void ReducedRatePanel::save() {
  // The rate is checked before anything is written; a refusal leaves the
  // file and the rates in force as they were.
  const std::string typed = ui_.rate->text().toStdString();
  const std::optional<Currency> rate = ReadTypedReducedRate(typed);
  if (!rate) {
    dialogs_.message(Utf8(ReducedRateRefused(typed)), Buttons::Ok, Icon::Warning);
    return;
  }
  if (settings_.DataDir.empty()) {
    dialogs_.message(Utf8(NoYearFolder(YearFolderTask::Register)), Buttons::Ok, Icon::Warning);
    return;
  }
  ReducedRateSettings next = settings_.reduced;
  next.problem.clear();
  SetReducedRateFrom(next, ui_.from->currentIndex() + 1, *rate);
  try {
    // A year folder not yet made gets made, as the user information does.
    std::error_code ignored;
    std::filesystem::create_directories(settings_.DataDir, ignored);
    WriteReducedRates(settings_.DataDir, next);
  } catch (const SavedUnconfirmed& e) {
    dialogs_.message(Utf8(e.what()), Buttons::Ok, Icon::Warning);  // the new file is in place: it is in force
  } catch (const Error& e) {
    dialogs_.message(Utf8(YearSettingsNotSaved(YearSettingsFile::ReducedRates, e.what())), Buttons::Ok, Icon::Warning);
    return;
  }
  settings_.reduced = std::move(next);
  showSettings();
}

}  // namespace tarvelo
