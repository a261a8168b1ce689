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
#include "ledger/kind.h"
#include "maintenance/kind_files.h"
#include "maintenance/panel_widgets.h"
#include "platform/twips.h"

namespace tarvelo {

using panel::Indexed;
using panel::Make;
using panel::U;

namespace {

constexpr const char* kKinds[] = {"uri", "shi", "kei"};
constexpr const char* kKindCaptions[] = {"売上", "仕入", "経費"};
constexpr const char* kCountCaptions[] = {"売上項目登録数", "仕入項目登録数", "経費項目登録数"};
constexpr const char* kTaxCaptions[] = {"外税", "内税", "無税"};
constexpr const char* kTaxChars[] = {"外", "内", "無"};
constexpr const char* kSettleCaptions[] = {"掛", "現金"};
constexpr const char* kClosingDays[] = {"月末", "25日", "20日", "15日", "10日", "5日"};
constexpr const char* kCashFiller = "**";

std::string Std(const QString& text) { return text.toStdString(); }

void SetEnabled(std::initializer_list<QWidget*> widgets, bool enabled) {
  for (QWidget* w : widgets) w->setEnabled(enabled);
}

}  // namespace

ItemEditorPanel::ItemEditorPanel(Settings& settings, Dialogs& dialogs, QWidget* parent)
    : QFrame(parent), settings_(settings), dialogs_(dialogs) {
  setFrameShape(QFrame::StyledPanel);
  buildControls();
  placeControls();
  connectControls();
}

void ItemEditorPanel::buildControls() {
  label94_ = Make<QLabel>(this, "Label94", U("項目の登録と修正"));
  panel::MakeHeading(label94_);

  kindGroup_ = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    option6_[i] = Make<QRadioButton>(this, Indexed("Option6", i), U(kKindCaptions[i]));
    kindGroup_->addButton(option6_[i], i);
  }
  label97_ = Make<QLabel>(this, "Label97");
  label97_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label98_ = Make<QLabel>(this, "Label98");
  label98_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label98_->setFrameShape(QFrame::Panel);
  label98_->setFrameShadow(QFrame::Sunken);

  nameCaption_ = Make<QLabel>(this, "ItemNameCaption", U("項目名"));
  attrCaption_ = Make<QLabel>(this, "ItemAttrCaption", U("属性"));
  list3_ = Make<QListWidget>(this, "List3");
  list4_ = Make<QListWidget>(this, "List4");
  // List4 only shows the attribute beside each name; it follows List3.
  list4_->setSelectionMode(QAbstractItemView::NoSelection);
  list4_->setFocusPolicy(Qt::NoFocus);
  list4_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Neither list scrolls sideways: a horizontal bar under one list only would
  // leave it one line shorter than the other, and the lines would no longer
  // face each other. A long name is cut with "…".
  for (QListWidget* list : {list3_, list4_}) {
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideRight);
  }
  text10_ = Make<QLineEdit>(this, "Text10");
  text11_ = Make<QLineEdit>(this, "Text11");

  taxGroup_ = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    option7_[i] = Make<QRadioButton>(this, Indexed("Option7", i), U(kTaxCaptions[i]));
    taxGroup_->addButton(option7_[i], i);
  }
  settleGroup_ = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    option8_[i] = Make<QRadioButton>(this, Indexed("Option8", i), U(kSettleCaptions[i]));
    settleGroup_->addButton(option8_[i], i);
  }
  closingCaption_ = Make<QLabel>(this, "ClosingDayCaption", U("締日"));
  combo1_ = Make<QComboBox>(this, "Combo1");
  for (const char* day : kClosingDays) combo1_->addItem(U(day));
  combo1_->setCurrentIndex(-1);

  comTuika_ = Make<QPushButton>(this, "ComTuika", U("追加"));
  comShusei_ = Make<QPushButton>(this, "Comshusei", U("修正"));
  comTorikeshi_ = Make<QPushButton>(this, "ComTorikeshi", U("取消"));
  comTouroku_ = Make<QPushButton>(this, "ComTouroku", U("項目登録"));

  SetEnabled({comTuika_, comShusei_, comTorikeshi_, comTouroku_, combo1_}, false);
  enableComposing(false);
}

void ItemEditorPanel::placeControls() {
  PlaceTwips(label94_, 120, 90, 3000, 360);
  for (int i = 0; i < 3; ++i) PlaceTwips(option6_[i], 180 + i * 900, 540, 840, 300);
  PlaceTwips(label97_, 2940, 540, 1740, 300);
  PlaceTwips(label98_, 4740, 525, 660, 330);

  PlaceTwips(nameCaption_, 150, 960, 1200, 240);
  PlaceTwips(attrCaption_, 3750, 960, 1200, 240);
  PlaceTwips(list3_, 120, 1200, 3540, 3060);
  PlaceTwips(list4_, 3720, 1200, 1680, 3060);
  PlaceTwips(text10_, 120, 4320, 3540, 330);
  PlaceTwips(text11_, 3720, 4320, 1680, 330);

  constexpr double kChoiceY = 4800;
  for (int i = 0; i < 3; ++i) PlaceTwips(option7_[i], 180 + i * 780, kChoiceY, 740, 300);
  PlaceTwips(option8_[0], 2640, kChoiceY, 540, 300);
  PlaceTwips(option8_[1], 3240, kChoiceY, 800, 300);
  PlaceTwips(closingCaption_, 4080, kChoiceY, 400, 300);
  PlaceTwips(combo1_, 4500, kChoiceY - 15, 900, 330);

  constexpr double kButtonY = 5250;
  PlaceTwips(comTuika_, 120, kButtonY, 1200, 420);
  PlaceTwips(comShusei_, 1440, kButtonY, 1200, 420);
  PlaceTwips(comTorikeshi_, 2760, kButtonY, 1200, 420);
  PlaceTwips(comTouroku_, 4080, kButtonY, 1320, 420);
}

void ItemEditorPanel::connectControls() {
  connect(kindGroup_, &QButtonGroup::idClicked, this, &ItemEditorPanel::chooseKind);
  // A line is chosen by a click or by moving the selection with the keys.
  // Keyboard focus arriving on the list (Tab) makes a line current without
  // selecting it, and must not replace what the user typed in Text10.
  connect(list3_, &QListWidget::itemSelectionChanged, this, &ItemEditorPanel::chooseSelectedItem);
  connect(list3_, &QListWidget::itemClicked, this, &ItemEditorPanel::chooseItemClicked);
  // The two lists show one table: each follows the other's scrolling.
  connect(list3_->verticalScrollBar(), &QScrollBar::valueChanged, list4_->verticalScrollBar(), &QScrollBar::setValue);
  connect(list4_->verticalScrollBar(), &QScrollBar::valueChanged, list3_->verticalScrollBar(), &QScrollBar::setValue);
  connect(comTuika_, &QPushButton::clicked, this, &ItemEditorPanel::beginAdding);
  connect(comShusei_, &QPushButton::clicked, this, &ItemEditorPanel::beginChanging);
  connect(comTorikeshi_, &QPushButton::clicked, this, &ItemEditorPanel::cancel);
  connect(comTouroku_, &QPushButton::clicked, this, &ItemEditorPanel::registerItem);
  connect(taxGroup_, &QButtonGroup::idClicked, this, &ItemEditorPanel::chooseTaxMode);
  connect(settleGroup_, &QButtonGroup::idClicked, this, &ItemEditorPanel::chooseSettlement);
  connect(combo1_, &QComboBox::activated, this, &ItemEditorPanel::chooseClosingDay);
}

void ItemEditorPanel::chooseKind(int index) {
  list3_->clear();
  list4_->clear();
  kind_ = kKinds[index];
  label97_->setText(U(kCountCaptions[index]));

  KindItems read = ReadKindItems(buffers_, settings_.DataDir, kind_, settings_.TaxFactor);
  if (!read.usable && read.uneven && offerRepair())
    read = ReadKindItems(buffers_, settings_.DataDir, kind_, settings_.TaxFactor);
  if (!read.usable) {
    shown_.clear();
    label98_->clear();
    comTuika_->setEnabled(false);
    dialogs_.message(QString::fromStdString(read.problem), Buttons::Ok, Icon::Warning);
    return;
  }
  // A kind without files is shown without items (and clears the missing-file
  // flag, as its first registration will create the files).
  if (read.noFiles) settings_.FileMissing = 0;
  shown_ = read.items;
  showItems(shown_);
  comTuika_->setEnabled(true);
}

bool ItemEditorPanel::offerRepair() {
  const std::string kindName = KindDisplayName(kind_);
  KindRepair repair;
  try {
    repair = PlanKindRepair(settings_.DataDir, kind_);
  } catch (const std::exception&) {
    return false;  // a damaged file: the refusal that follows names it
  }
  if (repair.files.empty()) return true;  // whole again since the check
  if (dialogs_.message(QString::fromStdString(KindRepairQuestion(repair, kindName)), Buttons::OkCancel,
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
    dialogs_.message(QString::fromStdString("「" + kindName + "」の月ファイルをそろえ直せませんでした。\n") +
                         QString::fromUtf8(e.what()) + U("\n何も変更していません。"),
                     Buttons::Ok, Icon::Warning);
    return false;
  }
  return true;
}

void ItemEditorPanel::showItems(const std::vector<ItemLine>& items) {
  list3_->clear();
  list4_->clear();
  for (const ItemLine& item : items) {
    list3_->addItem(QString::fromStdString(item.name));
    list3_->item(list3_->count() - 1)->setToolTip(QString::fromStdString(item.name));  // a long name is cut
    list4_->addItem(QString::fromStdString(item.attr));
  }
  label98_->setText(QString::number(list3_->count()));
}

void ItemEditorPanel::chooseItemClicked(QListWidgetItem* item) { chooseItemRow(list3_->row(item)); }

int ItemEditorPanel::selectedRow() const {
  const QList<QListWidgetItem*> selected = list3_->selectedItems();
  return selected.isEmpty() ? -1 : list3_->row(selected.first());
}

void ItemEditorPanel::chooseSelectedItem() { chooseItemRow(selectedRow()); }

void ItemEditorPanel::chooseItemRow(int row) {
  if (row < 0 || row >= list3_->count()) return;
  list4_->setCurrentRow(row);
  text10_->setText(list3_->item(row)->text());
  text11_->setText(row < list4_->count() ? list4_->item(row)->text() : QString());
  comTuika_->setEnabled(false);
  comShusei_->setEnabled(true);
  comTorikeshi_->setEnabled(true);
}

void ItemEditorPanel::beginAdding() {
  // A kind that is full cannot take another item; say so before the user
  // composes one.
  if (static_cast<int>(shown_.size()) >= kMaxRows) {
    dialogs_.message(QString::fromStdString("「" + KindDisplayName(kind_) + "」の項目は " + std::to_string(kMaxRows) +
                                            " 件までしか登録できません。"),
                     Buttons::Ok, Icon::Warning);
    return;
  }
  comTorikeshi_->setEnabled(true);
  text10_->setFocus();
  enableComposing(true);
  comTuika_->setEnabled(false);
  editMode_ = 0;
}

void ItemEditorPanel::beginChanging() {
  enableComposing(true);
  text10_->setFocus();
  editMode_ = 1;
}

void ItemEditorPanel::enableComposing(bool enabled) {
  for (QRadioButton* b : option7_) b->setEnabled(enabled);
  for (QRadioButton* b : option8_) b->setEnabled(enabled);
}

void ItemEditorPanel::chooseTaxMode(int index) {
  taxModeChar_ = kTaxChars[index];
  text11_->setText(QString::fromStdString(taxModeChar_));
}

void ItemEditorPanel::chooseSettlement(int index) {
  if (index == 0) {
    settleChar_ = "掛";
    combo1_->setEnabled(true);
    text11_->setText(QString::fromStdString(taxModeChar_ + settleChar_));
    return;  // the closing day comes next; registering waits for it
  }
  settleChar_ = "現";
  closingDayText_ = kCashFiller;
  composeAttribute();
}

void ItemEditorPanel::chooseClosingDay(int index) {
  if (index < 0) return;
  closingDayText_ = Std(combo1_->itemText(index));
  composeAttribute();
}

void ItemEditorPanel::composeAttribute() {
  text11_->setText(QString::fromStdString(taxModeChar_ + settleChar_ + closingDayText_));
  comTouroku_->setEnabled(true);
}

void ItemEditorPanel::registerItem() {
  ItemChange change;
  change.mode = editMode_ == 1 ? ItemChange::Mode::Change : ItemChange::Mode::Add;
  change.row = selectedRow() + 1;  // the line selected at this moment (0: none)
  change.name = Std(text10_->text());
  change.attr = Std(text11_->text());

  const RegisterResult result = RegisterItem(buffers_, settings_.DataDir, kind_, settings_.TaxFactor, shown_, change);
  if (!result.written) {
    // Nothing was written: the editor stays as it is so the entry can be corrected.
    dialogs_.message(QString::fromStdString(result.problem), Buttons::Ok, Icon::Warning);
    return;
  }
  combo1_->setCurrentIndex(-1);
  settings_.FileMissing = 0;
  shown_ = result.items;
  showItems(shown_);
  if (!result.problem.empty()) dialogs_.message(QString::fromStdString(result.problem), Buttons::Ok, Icon::Warning);

  enableComposing(false);
  SetEnabled({combo1_, comTorikeshi_, comTouroku_, comShusei_}, false);
  text10_->clear();
  text11_->clear();
  editMode_ = 0;
}

void ItemEditorPanel::cancel() {
  list3_->clear();
  list4_->clear();
  text10_->clear();
  text11_->clear();
  label97_->clear();
  label98_->clear();
  combo1_->setCurrentIndex(-1);
  panel::UncheckAll(kindGroup_);
  enableComposing(false);
  SetEnabled({combo1_, comTuika_, comTorikeshi_, comTouroku_, comShusei_}, false);
}

}  // namespace tarvelo
