#include "maintenance/item_editor_panel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <initializer_list>

#include "core/error.h"
#include "core/messages.h"
#include "ledger/kind.h"
#include "maintenance/kind_files.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/utf8.h"

namespace tarvelo {

namespace {

constexpr const char* kKinds[] = {"uri", "shi", "kei"};
constexpr const char* kKindCaptions[] = {"売上", "仕入", "経費"};
constexpr const char* kCountCaptions[] = {"売上項目登録数", "仕入項目登録数", "経費項目登録数"};
constexpr const char* kTaxCaptions[] = {"外税", "内税", "無税"};
constexpr const char* kTaxChars[] = {"外", "内", "無"};
constexpr const char* kSettleCaptions[] = {"掛", "現金"};
constexpr const char* kClosingDays[] = {"月末", "25日", "20日", "15日", "10日", "5日"};
constexpr const char* kRateCaptions[] = {"標準", "軽減"};
constexpr int kReducedClass = 1;
// The background of a reduced item's line in both lists, and of the sample
// beside the rate buttons that tells what it means.
const QColor kReducedFill(0xff, 0xe0, 0xb0);
constexpr const char* kCashFiller = "**";

std::string Std(const QString& text) { return text.toStdString(); }

void SetEnabled(std::initializer_list<QWidget*> widgets, bool enabled) {
  for (QWidget* w : widgets) w->setEnabled(enabled);
}

}  // namespace

ItemEditorPanel::ItemEditorPanel(Settings& settings, Dialogs& dialogs, QWidget* parent)
    : QFrame(parent), settings_(settings), dialogs_(dialogs) {
  setFrameShape(QFrame::StyledPanel);
  ui_ = BuildItemEditorControls(this);
  connectControls();
}

ItemEditorControls BuildItemEditorControls(QWidget* panel) {
  ItemEditorControls ui;
  MakeLabel(panel, "Label94", Utf8("項目の登録と修正"), 120, 90, 3000, 360, Look().withFont(HeadingFont()));

  ui.kindGroup = new QButtonGroup(panel);
  for (int i = 0; i < 3; ++i) {
    ui.kind[i] =
        MakeRadioButton(panel, IndexedName("Option6", i), Utf8(kKindCaptions[i]), 180 + i * 900, 540, 840, 300);
    ui.kindGroup->addButton(ui.kind[i], i);
  }
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  ui.countCaption = MakeLabel(panel, "Label97", {}, 2940, 540, 1740, 300, Look().withAlign(right));
  ui.count = MakeLabel(panel, "Label98", {}, 4740, 525, 660, 330, Look().withAlign(right).withSunkenFrame());

  MakeLabel(panel, "ItemNameCaption", Utf8("項目名"), 150, 960, 1200, 240);
  MakeLabel(panel, "ItemAttrCaption", Utf8("属性"), 3750, 960, 1200, 240);
  ui.names = MakeList(panel, "List3", 120, 1200, 3540, 1560);
  ui.attrs = MakeList(panel, "List4", 3720, 1200, 1680, 1560);
  // List4 only shows the attribute beside each name; it follows List3.
  ui.attrs->setSelectionMode(QAbstractItemView::NoSelection);
  ui.attrs->setFocusPolicy(Qt::NoFocus);
  ui.attrs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Neither list scrolls sideways: a horizontal bar under one list only would
  // leave it one line shorter than the other, and the lines would no longer
  // face each other. A long name is cut with "…".
  for (QListWidget* list : {ui.names, ui.attrs}) {
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideRight);
  }
  ui.name = MakeBox(panel, "Text10", 120, 2820, 3540, 330);
  ui.attr = MakeBox(panel, "Text11", 3720, 2820, 1680, 330);

  constexpr double kChoiceY = 3270;
  ui.taxGroup = new QButtonGroup(panel);
  for (int i = 0; i < 3; ++i) {
    ui.taxMode[i] =
        MakeRadioButton(panel, IndexedName("Option7", i), Utf8(kTaxCaptions[i]), 180 + i * 780, kChoiceY, 740, 300);
    ui.taxGroup->addButton(ui.taxMode[i], i);
  }
  ui.settleGroup = new QButtonGroup(panel);
  constexpr double kSettleX[] = {2640, 3240}, kSettleW[] = {540, 800};
  for (int i = 0; i < 2; ++i) {
    ui.settlement[i] = MakeRadioButton(panel, IndexedName("Option8", i), Utf8(kSettleCaptions[i]), kSettleX[i],
                                       kChoiceY, kSettleW[i], 300);
    ui.settleGroup->addButton(ui.settlement[i], i);
  }
  MakeLabel(panel, "ClosingDayCaption", Utf8("締日"), 4080, kChoiceY, 400, 300);
  ui.closingDay = MakeControl<QComboBox>(panel, "Combo1", 4500, kChoiceY - 15, 900, 330);
  for (const char* day : kClosingDays) ui.closingDay->addItem(Utf8(day));
  ui.closingDay->setCurrentIndex(-1);

  constexpr double kRateY = 3630;
  MakeLabel(panel, "RateClassCaption", Utf8("税率:"), 180, kRateY, 720, 300);
  ui.rateGroup = new QButtonGroup(panel);
  for (int i = 0; i < 2; ++i) {
    ui.rateClass[i] =
        MakeRadioButton(panel, IndexedName("RateClass", i), Utf8(kRateCaptions[i]), 960 + i * 780, kRateY, 740, 300);
    ui.rateGroup->addButton(ui.rateClass[i], i);
  }
  MakeLabel(panel, "ReducedSample", {}, 2640, kRateY + 45, 360, 210, Look().withFill(kReducedFill).withBorder(Qt::gray));
  MakeLabel(panel, "ReducedSampleCaption", Utf8("軽減税率の項目"), 3060, kRateY, 2340, 300);

  constexpr double kButtonY = 3990;
  ui.add = MakeCommandButton(panel, "ComTuika", Utf8("追加"), 120, kButtonY, 1200, 420);
  ui.change = MakeCommandButton(panel, "Comshusei", Utf8("修正"), 1440, kButtonY, 1200, 420);
  ui.cancel = MakeCommandButton(panel, "ComTorikeshi", Utf8("取消"), 2760, kButtonY, 1200, 420);
  ui.enter = MakeCommandButton(panel, "ComTouroku", Utf8("項目登録"), 4080, kButtonY, 1320, 420);

  SetEnabled({ui.add, ui.change, ui.cancel, ui.enter, ui.closingDay}, false);
  for (QRadioButton* b : ui.taxMode) b->setEnabled(false);
  for (QRadioButton* b : ui.settlement) b->setEnabled(false);
  for (QRadioButton* b : ui.rateClass) b->setEnabled(false);
  return ui;
}

void ItemEditorPanel::connectControls() {
  connect(ui_.kindGroup, &QButtonGroup::idClicked, this, &ItemEditorPanel::chooseKind);
  // A line is chosen by a click or by moving the selection with the keys.
  // Keyboard focus arriving on the list (Tab) makes a line current without
  // selecting it, and must not replace what the user typed in Text10.
  connect(ui_.names, &QListWidget::itemSelectionChanged, this, &ItemEditorPanel::chooseSelectedItem);
  connect(ui_.names, &QListWidget::itemClicked, this, &ItemEditorPanel::chooseItemClicked);
  // The two lists show one table: each follows the other's scrolling.
  connect(ui_.names->verticalScrollBar(), &QScrollBar::valueChanged, ui_.attrs->verticalScrollBar(),
          &QScrollBar::setValue);
  connect(ui_.attrs->verticalScrollBar(), &QScrollBar::valueChanged, ui_.names->verticalScrollBar(),
          &QScrollBar::setValue);
  connect(ui_.add, &QPushButton::clicked, this, &ItemEditorPanel::beginAdding);
  connect(ui_.change, &QPushButton::clicked, this, &ItemEditorPanel::beginChanging);
  connect(ui_.cancel, &QPushButton::clicked, this, &ItemEditorPanel::cancel);
  connect(ui_.enter, &QPushButton::clicked, this, &ItemEditorPanel::registerItem);
  connect(ui_.taxGroup, &QButtonGroup::idClicked, this, &ItemEditorPanel::chooseTaxMode);
  connect(ui_.settleGroup, &QButtonGroup::idClicked, this, &ItemEditorPanel::chooseSettlement);
  connect(ui_.closingDay, &QComboBox::activated, this, &ItemEditorPanel::chooseClosingDay);
  // A tax mode chosen or typed decides whether the item has a rate to choose.
  connect(ui_.attr, &QLineEdit::textChanged, this, &ItemEditorPanel::enableRateClass);
  connect(ui_.rateGroup, &QButtonGroup::idClicked, this, &ItemEditorPanel::chooseRateClass);
}

void ItemEditorPanel::chooseKind(int index) {
  ui_.names->clear();
  ui_.attrs->clear();
  showRateClass(nullptr);
  kind_ = kKinds[index];
  ui_.countCaption->setText(Utf8(kCountCaptions[index]));

  KindItems read = ReadKindItems(buffers_, settings_.DataDir, kind_, RatesOf(settings_));
  if (!read.usable && read.uneven && offerRepair())
    read = ReadKindItems(buffers_, settings_.DataDir, kind_, RatesOf(settings_));
  if (!read.usable) {
    shown_.clear();
    ui_.count->clear();
    ui_.add->setEnabled(false);
    dialogs_.message(QString::fromStdString(read.problem), Buttons::Ok, Icon::Warning);
    return;
  }
  // A kind without files is shown without items (and clears the missing-file
  // flag, as its first registration will create the files).
  if (read.noFiles) settings_.FileMissing = 0;
  shown_ = read.items;
  showItems(shown_);
  ui_.add->setEnabled(true);
}

bool ItemEditorPanel::offerRepair() {
  KindRepair repair;
  try {
    repair = PlanKindRepair(settings_.DataDir, kind_);
  } catch (const std::exception&) {
    return false;  // a damaged file: the refusal that follows names it
  }
  if (repair.files.empty()) return true;  // whole again since the check
  if (dialogs_.message(QString::fromStdString(KindRepairQuestion(kind_, repair.reference, repair.rows, repair.shortFiles,
                                                                  repair.missingFiles)), Buttons::OkCancel,
                       Icon::Warning) != kAnswerOk)
    return false;
  try {
    ReplaceFilesTogether(settings_.DataDir, repair.files);
  } catch (const SavedUnconfirmed& e) {
    dialogs_.message(QString::fromUtf8(e.what()), Buttons::Ok, Icon::Warning);
  } catch (const ChangeNotFinished& e) {
    dialogs_.message(QString::fromUtf8(e.what()), Buttons::Ok, Icon::Warning);
    return false;
  } catch (const std::exception& e) {
    dialogs_.message(QString::fromStdString(KindRepairFailed(kind_, e.what())), Buttons::Ok, Icon::Warning);
    return false;
  }
  return true;
}

void ItemEditorPanel::showItems(const std::vector<ItemLine>& items) {
  ui_.names->clear();
  ui_.attrs->clear();
  for (const ItemLine& item : items) {
    ui_.names->addItem(QString::fromStdString(item.name));
    ui_.names->item(ui_.names->count() - 1)->setToolTip(QString::fromStdString(item.name));  // a long name is cut
    ui_.attrs->addItem(QString::fromStdString(item.attr));
    if (settings_.reduced.isReduced(KeyOf(kind_, item.name))) {
      for (QListWidget* list : {ui_.names, ui_.attrs}) list->item(list->count() - 1)->setBackground(kReducedFill);
    }
  }
  ui_.count->setText(QString::number(ui_.names->count()));
}

void ItemEditorPanel::chooseItemClicked(QListWidgetItem* item) { chooseItemRow(ui_.names->row(item)); }

int ItemEditorPanel::selectedRow() const {
  const QList<QListWidgetItem*> selected = ui_.names->selectedItems();
  return selected.isEmpty() ? -1 : ui_.names->row(selected.first());
}

void ItemEditorPanel::chooseSelectedItem() { chooseItemRow(selectedRow()); }

void ItemEditorPanel::chooseItemRow(int row) {
  if (row < 0 || row >= ui_.names->count()) return;
  ui_.attrs->setCurrentRow(row);
  ui_.name->setText(ui_.names->item(row)->text());
  ui_.attr->setText(row < ui_.attrs->count() ? ui_.attrs->item(row)->text() : QString());
  showRateClass(row < static_cast<int>(shown_.size()) ? &shown_[static_cast<std::size_t>(row)] : nullptr);
  ui_.add->setEnabled(false);
  ui_.change->setEnabled(true);
  ui_.cancel->setEnabled(true);
}

void ItemEditorPanel::beginAdding() {
  // A kind that is full cannot take another item; say so before the user
  // composes one.
  if (static_cast<int>(shown_.size()) >= kMaxRows) {
    dialogs_.message(QString::fromStdString(ItemLimitReached(kind_, kMaxRows)), Buttons::Ok, Icon::Warning);
    return;
  }
  ui_.cancel->setEnabled(true);
  ui_.name->setFocus();
  enableComposing(true);
  ui_.add->setEnabled(false);
  editMode_ = 0;
}

void ItemEditorPanel::beginChanging() {
  enableComposing(true);
  ui_.name->setFocus();
  editMode_ = 1;
}

void ItemEditorPanel::enableComposing(bool enabled) {
  for (QRadioButton* b : ui_.taxMode) b->setEnabled(enabled);
  for (QRadioButton* b : ui_.settlement) b->setEnabled(enabled);
  enableRateClass();
}

void ItemEditorPanel::chooseRateClass() {
  // Only the rate may change: an attribute already complete (a settlement
  // and what follows it) can be registered at once.
  if (!CharAt(Std(ui_.attr->text()), 2).empty()) ui_.enter->setEnabled(true);
}

bool ItemEditorPanel::composing() const { return ui_.taxMode[0]->isEnabled(); }

void ItemEditorPanel::showRateClass(const ItemLine* item) {
  if (!item) {
    ClearOptionGroup(ui_.rateGroup);
    return;
  }
  const bool reduced = settings_.reduced.isReduced(KeyOf(kind_, item->name));
  ui_.rateClass[reduced ? kReducedClass : 0]->setChecked(true);
}

void ItemEditorPanel::enableRateClass() {
  const std::string attr = Std(ui_.attr->text());
  const bool hasRate = composing() && (IsTaxExclusive(attr) || IsTaxInclusive(attr));
  for (QRadioButton* b : ui_.rateClass) b->setEnabled(hasRate);
  // An item that comes to have a rate starts as a standard one.
  if (hasRate && ui_.rateGroup->checkedId() < 0) ui_.rateClass[0]->setChecked(true);
}

void ItemEditorPanel::chooseTaxMode(int index) {
  taxModeChar_ = kTaxChars[index];
  ui_.attr->setText(QString::fromStdString(taxModeChar_));
}

void ItemEditorPanel::chooseSettlement(int index) {
  if (index == 0) {
    settleChar_ = "掛";
    ui_.closingDay->setEnabled(true);
    ui_.attr->setText(QString::fromStdString(taxModeChar_ + settleChar_));
    return;  // the closing day comes next; registering waits for it
  }
  settleChar_ = "現";
  closingDayText_ = kCashFiller;
  composeAttribute();
}

void ItemEditorPanel::chooseClosingDay(int index) {
  if (index < 0) return;
  closingDayText_ = Std(ui_.closingDay->itemText(index));
  composeAttribute();
}

void ItemEditorPanel::composeAttribute() {
  ui_.attr->setText(QString::fromStdString(taxModeChar_ + settleChar_ + closingDayText_));
  ui_.enter->setEnabled(true);
}

void ItemEditorPanel::registerItem() {
  ItemChange change;
  change.mode = editMode_ == 1 ? ItemChange::Mode::Change : ItemChange::Mode::Add;
  change.row = selectedRow() + 1;  // the line selected at this moment (0: none)
  change.name = Std(ui_.name->text());
  change.attr = Std(ui_.attr->text());
  // A tax-free item has no rate: it is never reduced.
  change.reduced = ui_.rateGroup->checkedId() == kReducedClass && (IsTaxExclusive(change.attr) || IsTaxInclusive(change.attr));

  const RegisterResult result = RegisterItem(buffers_, settings_.DataDir, kind_, RatesOf(settings_), shown_, change);
  if (!result.written) {
    // Nothing was written: the editor stays as it is so the entry can be corrected.
    dialogs_.message(QString::fromStdString(result.problem), Buttons::Ok, Icon::Warning);
    return;
  }
  ui_.closingDay->setCurrentIndex(-1);
  settings_.FileMissing = 0;
  if (result.reduced) settings_.reduced = *result.reduced;
  shown_ = result.items;
  showItems(shown_);
  showRateClass(nullptr);
  if (!result.problem.empty()) dialogs_.message(QString::fromStdString(result.problem), Buttons::Ok, Icon::Warning);

  enableComposing(false);
  SetEnabled({ui_.closingDay, ui_.cancel, ui_.enter, ui_.change}, false);
  ui_.name->clear();
  ui_.attr->clear();
  editMode_ = 0;
}

void ItemEditorPanel::cancel() {
  ui_.names->clear();
  ui_.attrs->clear();
  ui_.name->clear();
  ui_.attr->clear();
  ui_.countCaption->clear();
  ui_.count->clear();
  ui_.closingDay->setCurrentIndex(-1);
  ClearOptionGroup(ui_.kindGroup);
  showRateClass(nullptr);
  enableComposing(false);
  SetEnabled({ui_.closingDay, ui_.add, ui_.cancel, ui_.enter, ui_.change}, false);
}

}  // namespace tarvelo
