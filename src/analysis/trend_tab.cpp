/*
 * Runs the yearly trend tab. Choosing a kind loads that kind's year with NenLoad into the shared
 * year ledger and month table, and lists its items. Choosing an item draws its tax-adjusted trend,
 * while the kind-total button reloads the year and draws the kind's day totals. Each drawing first
 * clears the picture and key figures, then fills both. listedAttrs_ keeps each listed item's
 * attribute in list order, so list row i is ledger row i + 1.
 */
#include "analysis/trend_tab.h"

#include <QButtonGroup>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <exception>

#include "analysis/trend_figures.h"
#include "analysis/trend_picture_panel.h"
#include "core/error.h"
#include "core/messages.h"
#include "platform/controls.h"
#include "platform/line_choice.h"
#include "platform/utf8.h"

namespace tarvelo {

namespace {

struct Kind {
  const char* code;  // FileKind
  const char* word;  // KindLabel
};
// Indexed by the kind button ids 0..2, in the same order as the button captions.
constexpr Kind kKinds[3] = {{"uri", "売上"}, {"shi", "仕入"}, {"kei", "経費"}};

constexpr const char* kHint = "表示する項目を選んでください";

}  // namespace

TrendTab::TrendTab(MainState& state, Dialogs& dialogs, QWidget* parent)
    : TabPage(parent), state_(state), dialogs_(dialogs) {}

void TrendTab::build() {
  ui_ = BuildTrendControls(this);
  connect(ui_.kindGroup, &QButtonGroup::idClicked, this, &TrendTab::chooseKind);
  // Each choice of an item draws it once, a click on the item already chosen
  // included.
  LineChoice::Watch(ui_.items, [this] { drawItem(); });
  connect(ui_.kindTotal, &QPushButton::clicked, this, &TrendTab::drawKindTotal);
  connect(ui_.print, &QPushButton::clicked, this, &TabPage::printWindowRequested);
}

void TrendTab::applyResetStep(ResetStep step) {
  switch (step) {
    case ResetStep::ChoiceCommands:
      ui_.kindTotal->setEnabled(false);
      break;
    case ResetStep::TrendPicture:
      ui_.picture->clear();
      break;
    case ResetStep::TotalsAndGuidance:
      emptyKeyFigures();
      break;
    case ResetStep::TrendKindsAndStatementTotals:
      ClearOptionGroup(ui_.kindGroup);
      break;
    case ResetStep::Lists:
      ui_.items->clear();
      listedAttrs_.clear();
      break;
    default:
      break;
  }
}

void TrendTab::emptyKeyFigures() {
  for (QLabel* label : {ui_.highest, ui_.lowest, ui_.average, ui_.total, ui_.workingDays}) label->clear();
}

void TrendTab::showKeyFigures(const KeyFigureTexts& texts) {
  ui_.total->setText(Utf8(texts.total));
  ui_.highest->setText(Utf8(texts.highest));
  ui_.lowest->setText(Utf8(texts.lowest));
  ui_.average->setText(Utf8(texts.average));
  ui_.workingDays->setText(Utf8(texts.workingDays));
}

void TrendTab::warn(const QString& prompt) { dialogs_.message(prompt, Buttons::Ok, Icon::Warning); }

bool TrendTab::loadYear(bool* anyFileRead) {
  // The month table takes the chosen kind's code before the load, and keeps it even when the load
  // fails.
  state_.month.FileKind = kKinds[kindIndex_].code;
  try {
    const NenLoadResult result =
        NenLoad(state_.year, state_.month, state_.DataDir(), state_.Rates(), state_.settings.FileMissing);
    // A firstMissingMonth of 0 leaves anyFileRead false, which makes chooseKind list no items.
    if (anyFileRead) *anyFileRead = result.firstMissingMonth != 0;
  } catch (const std::exception& e) {
    warn(Utf8(CannotShow(std::string(kKinds[kindIndex_].word) + "の年間推移", e.what())));
    // false tells the caller the year was not loaded; the warning has already been shown.
    return false;
  }
  return true;
}

void TrendTab::chooseKind(int kindIndex) {
  ui_.items->clear();
  listedAttrs_.clear();
  ui_.picture->clear();
  // From here the kind-total button works, even if the load below fails, because kindIndex_ is
  // set.
  ui_.kindTotal->setEnabled(true);
  emptyKeyFigures();
  kindIndex_ = kindIndex;
  ui_.hint->setText(Utf8(kHint));
  ui_.kindTotal->setText(Utf8(kKinds[kindIndex].word) + Utf8("合計"));

  bool anyFileRead = false;
  if (!loadYear(&anyFileRead)) return;
  // A kind without files has no items: what the month table held before
  // belongs to another file and is not listed.
  if (!anyFileRead) return;
  const MonthTable& t = state_.month;
  // Rows run 1..RowCount; each listed name's attribute goes to listedAttrs_ at the same position.
  for (int r = 1; r <= t.RowCount; ++r) {
    ui_.items->addItem(Utf8(t.ItemName[r]));
    listedAttrs_.push_back(t.ItemAttr[r]);
  }
}

void TrendTab::drawItem() {
  const QList<QListWidgetItem*> selected = ui_.items->selectedItems();
  if (selected.isEmpty()) return;
  const int index = ui_.items->row(selected.first());
  if (index < 0 || index >= static_cast<int>(listedAttrs_.size())) return;
  // List row 0 is ledger row 1.
  const int row = index + 1;

  ui_.picture->clear();
  emptyKeyFigures();
  // This item's year total is what the average divides; per the header it is tax-adjusted month by
  // month.
  const Currency total = state_.year.YearItemTotal[row];
  try {
    const TrendValues values =
        ItemTrend(state_.year, row, listedAttrs_[index],
                  ItemMonthFactors(state_.Rates(), kKinds[kindIndex_].code, selected.first()->text().toStdString()));
    const KeyFigures key = FindKeyFigures(values, total);
    showKeyFigures(KeyFigureTextsOf(key, total));
    ui_.picture->drawBars(TrendBars(values, key.highest));
  } catch (const CurrencyOverflow&) {
    warn(Utf8(SumTooLargeToShow(ItemTitle(kKinds[kindIndex_].code, selected.first()->text().toStdString()))));
  }
}

void TrendTab::drawKindTotal() {
  // No kind chosen yet, so the button has nothing to total.
  if (kindIndex_ < 0) return;
  emptyKeyFigures();
  // The kind's year is read again on every click, not reused from the load made when the kind was
  // chosen.
  const bool loaded = loadYear(nullptr);
  ui_.picture->clear();
  if (!loaded) {
    // The year in memory is no longer the one the list was made from.
    ui_.items->clear();
    listedAttrs_.clear();
    return;
  }
  const Currency total = state_.year.YearTotal;
  // KindTrend takes the recorded day totals without any tax factor, while the total comes from
  // YearTotal.
  const TrendValues values = KindTrend(state_.year);
  const KeyFigures key = FindKeyFigures(values, total);
  showKeyFigures(KeyFigureTextsOf(key, total));
  ui_.picture->drawBars(TrendBars(values, key.highest));
}

}  // namespace tarvelo
