#include "analysis/trend_tab.h"

#include <QButtonGroup>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <exception>

#include "analysis/analysis_controls_panel.h"
#include "analysis/trend_figures.h"
#include "analysis/trend_picture_panel.h"
#include "core/error.h"
#include "platform/fonts.h"
#include "platform/line_choice.h"
#include "platform/push_button.h"
#include "platform/twips.h"
#include "platform/utf8.h"

namespace tarvelo {

namespace {

struct Kind {
  const char* caption;  // Option4
  const char* code;     // FileKind
  const char* word;     // KindLabel
};
constexpr Kind kKinds[3] = {{"売　　上", "uri", "売上"}, {"仕　　入", "shi", "仕入"}, {"経　　費", "kei", "経費"}};

constexpr const char* kHint = "表示する項目を選んでください";

QFont Mincho(double points, bool bold = false) {
  QFont font = JapaneseFont(Utf8("ＭＳ Ｐ明朝"), points);
  font.setBold(bold);
  return font;
}
QFont Gothic(double points) { return JapaneseFont(Utf8("ＭＳ Ｐゴシック"), points); }

QLabel* MakeLabel(QWidget* page, const char* name, const QString& text, double x, double y, double w, double h,
                  const QFont& font, Qt::Alignment align) {
  auto* label = new QLabel(text, page);
  label->setObjectName(Utf8(name));
  label->setFont(font);
  label->setAlignment(align);
  PlaceTwips(label, x, y, w, h);
  return label;
}

// A bordered white field that shows a key figure.
QLabel* ValueField(QWidget* page, const char* name, double x) {
  QLabel* label = MakeLabel(page, name, {}, x, 6660, 1320, 300, Gothic(10.5), Qt::AlignRight | Qt::AlignVCenter);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  label->setAutoFillBackground(true);
  QPalette p = label->palette();
  p.setColor(QPalette::Window, Qt::white);
  p.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(p);
  label->setContentsMargins(0, 0, 3, 0);
  return label;
}

QString CannotLoadMessage(const char* kindWord, const char* detail) {
  return Utf8("%1のデータファイルを読み込めませんでした。データファイルには何も書き込んでいません。\n\n")
             .arg(Utf8(kindWord)) +
         Utf8(detail);
}

}  // namespace

TrendTab::TrendTab(MainState& state, Dialogs& dialogs, QWidget* parent)
    : TabPage(parent), state_(state), dialogs_(dialogs) {}

void TrendTab::build() {
  picture_ = new TrendPicture(this);
  PlaceTwips(picture_, 120, 555, 11295, 5550);

  items_ = new QListWidget(this);
  items_->setObjectName(QStringLiteral("List2"));
  items_->setSelectionMode(QAbstractItemView::SingleSelection);
  items_->setFont(Mincho(9));
  QPalette listColours = items_->palette();
  listColours.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
  items_->setPalette(listColours);
  PlaceTwips(items_, 240, 6240, 2025, 1500);

  const Qt::Alignment centre = Qt::AlignCenter;
  MakeLabel(this, "Label46", Utf8("実働日"), 2880, 6360, 660, 270, Mincho(10.5), centre);
  MakeLabel(this, "Label45", Utf8("総合計"), 4680, 6360, 660, 270, Mincho(10.5), centre);
  MakeLabel(this, "Label37", Utf8("最高値"), 6480, 6360, 660, 270, Mincho(10.5), centre);
  MakeLabel(this, "Label38", Utf8("最低値"), 8280, 6360, 660, 270, Mincho(10.5), centre);
  MakeLabel(this, "Label39", Utf8("平均値"), 10080, 6360, 660, 270, Mincho(10.5), centre);
  workingDays_ = ValueField(this, "Label44", 2520);
  total_ = ValueField(this, "Label43", 4350);
  highest_ = ValueField(this, "Label40", 6180);
  lowest_ = ValueField(this, "Label41", 8010);
  average_ = ValueField(this, "Label42", 9840);
  hint_ = MakeLabel(this, "Label36", {}, 4920, 7080, 3390, 345, Gothic(10.5), centre);

  kindTotal_ = MakeCommandButton(this, QStringLiteral("Command11"), Utf8("合計"), 2760, 7440, 1053, 338);
  kindTotal_->setFont(Mincho(10.5));
  kindTotal_->setEnabled(false);

  constexpr double kKindLefts[3] = {4800, 6240, 7560};
  kindGroup_ = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    QPushButton* b = MakeOptionButton(this, QStringLiteral("Option4(%1)").arg(i), Utf8(kKinds[i].caption),
                                      kKindLefts[i], 7440, 923, 338);
    b->setFont(Mincho(10.5, true));
    kindGroup_->addButton(b, i);
    kinds_[i] = b;
  }

  print_ = MakeCommandButton(this, QStringLiteral("Command9"), Utf8("印　　刷"), 10080, 7440, 923, 338);
  SetButtonColour(print_, QColor(0xC0, 0xC0, 0xC0));

  connect(kindGroup_, &QButtonGroup::idClicked, this, &TrendTab::chooseKind);
  // Each choice of an item draws it once, a click on the item already chosen
  // included.
  LineChoice::Watch(items_, [this] { drawItem(); });
  connect(kindTotal_, &QPushButton::clicked, this, &TrendTab::drawKindTotal);
  connect(print_, &QPushButton::clicked, this, &TabPage::printWindowRequested);
}

void TrendTab::applyResetStep(ResetStep step) {
  switch (step) {
    case ResetStep::ChoiceCommands:
      kindTotal_->setEnabled(false);
      break;
    case ResetStep::TrendPicture:
      picture_->clear();
      break;
    case ResetStep::TotalsAndGuidance:
      emptyKeyFigures();
      break;
    case ResetStep::TrendKindsAndStatementTotals:
      ClearOptionGroup(kindGroup_);
      break;
    case ResetStep::Lists:
      items_->clear();
      listedAttrs_.clear();
      break;
    default:
      break;
  }
}

void TrendTab::emptyKeyFigures() {
  for (QLabel* label : {highest_, lowest_, average_, total_, workingDays_}) label->clear();
}

void TrendTab::showKeyFigures(const KeyFigureTexts& texts) {
  total_->setText(Utf8(texts.total));
  highest_->setText(Utf8(texts.highest));
  lowest_->setText(Utf8(texts.lowest));
  average_->setText(Utf8(texts.average));
  workingDays_->setText(Utf8(texts.workingDays));
}

void TrendTab::warn(const QString& prompt) { dialogs_.message(prompt, Buttons::Ok, Icon::Warning); }

bool TrendTab::loadYear(bool* anyFileRead) {
  state_.month.FileKind = kKinds[kindIndex_].code;
  try {
    const NenLoadResult result =
        NenLoad(state_.year, state_.month, state_.DataDir(), state_.TaxFactor(), state_.settings.FileMissing);
    if (anyFileRead) *anyFileRead = result.firstMissingMonth != 0;
  } catch (const std::exception& e) {
    warn(CannotLoadMessage(kKinds[kindIndex_].word, e.what()));
    return false;
  }
  return true;
}

void TrendTab::chooseKind(int kindIndex) {
  items_->clear();
  listedAttrs_.clear();
  picture_->clear();
  kindTotal_->setEnabled(true);
  emptyKeyFigures();
  kindIndex_ = kindIndex;
  hint_->setText(Utf8(kHint));
  kindTotal_->setText(Utf8(kKinds[kindIndex].word) + Utf8("合計"));

  bool anyFileRead = false;
  if (!loadYear(&anyFileRead)) return;
  // A kind without files has no items: what the month table held before
  // belongs to another file and is not listed.
  if (!anyFileRead) return;
  const MonthTable& t = state_.month;
  for (int r = 1; r <= t.RowCount; ++r) {
    items_->addItem(Utf8(t.ItemName[r]));
    listedAttrs_.push_back(t.ItemAttr[r]);
  }
}

void TrendTab::drawItem() {
  const QList<QListWidgetItem*> selected = items_->selectedItems();
  if (selected.isEmpty()) return;
  const int index = items_->row(selected.first());
  if (index < 0 || index >= static_cast<int>(listedAttrs_.size())) return;
  const int row = index + 1;

  picture_->clear();
  emptyKeyFigures();
  const Currency total = state_.year.YearItemTotal[row];
  try {
    const TrendValues values = ItemTrend(state_.year, row, listedAttrs_[index], state_.TaxFactor());
    const KeyFigures key = FindKeyFigures(values, total);
    showKeyFigures(KeyFigureTextsOf(key, total));
    picture_->drawBars(TrendBars(values, key.highest));
  } catch (const CurrencyOverflow&) {
    warn(Utf8("金額が大きすぎるため表示できません。"));
  }
}

void TrendTab::drawKindTotal() {
  if (kindIndex_ < 0) return;
  emptyKeyFigures();
  const bool loaded = loadYear(nullptr);
  picture_->clear();
  if (!loaded) {
    // The year in memory is no longer the one the list was made from.
    items_->clear();
    listedAttrs_.clear();
    return;
  }
  const Currency total = state_.year.YearTotal;
  const TrendValues values = KindTrend(state_.year);
  const KeyFigures key = FindKeyFigures(values, total);
  showKeyFigures(KeyFigureTextsOf(key, total));
  picture_->drawBars(TrendBars(values, key.highest));
}

}  // namespace tarvelo
