/*
 * Builds a scrolling list of name-and-drop-down rows, laid out in twips. setItems replaces the
 * whole row widget, adds a kind label whenever the kind changes, and keeps items_ and choices_
 * index for index. setChoices refills those same drop-downs in place. Fills run with signals
 * blocked, and only a user's pick emits chosen. An event filter passes wheel turns over unfocused
 * drop-downs to the list's scroll bar.
 */
#include "settlement/item_choice_list.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>

#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "platform/utf8.h"
#include "settlement/item_rows.h"

namespace tarvelo {

namespace {

// A row in twips: the name on the left, the drop-down on the right; room on
// the right for the scroll bar.
constexpr double kKindRowHeight = 330;
constexpr double kRowHeight = 360;
constexpr double kChoiceHeight = 330;
constexpr double kMargin = 90;
constexpr double kScrollBarRoom = 330;
constexpr double kNameShare = 0.48;

void FillChoices(QComboBox* combo, const std::vector<std::string>& choices, const std::string& chosen) {
  // Refilling emits none of the drop-down's own signals while the current text is rebuilt.
  const QSignalBlocker quiet(combo);
  combo->clear();
  for (const std::string& choice : choices) combo->addItem(Utf8(choice));
  // findText gives -1 when the chosen heading is not among the choices, which leaves the drop-down
  // blank.
  combo->setCurrentIndex(combo->findText(Utf8(chosen)));
}

}  // namespace

ItemChoiceList::ItemChoiceList(QWidget* parent, const QString& areaName, const QString& choiceName,
                               const QRectF& twips)
    : QObject(parent),
      area_(MakeControl<QScrollArea>(parent, areaName, twips.x(), twips.y(), twips.width(), twips.height())),
      choiceName_(choiceName),
      width_(twips.width() - kScrollBarRoom) {
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  area_->setWidgetResizable(false);
}

void ItemChoiceList::setItems(const std::vector<ItemKey>& items, const ChoicesOf& choicesOf,
                              const ChosenOf& chosenOf) {
  items_ = items;
  choices_.clear();
  auto* rows = new QWidget;
  // Example with width_ 4000: the name takes (4000 - 270) × 0.48 = 1790.4, so the drop-down starts
  // at 180 + 1790.4 = 1970.4 and is 4000 - 90 - 1970.4 = 1939.6 wide.
  const double nameWidth = (width_ - 3 * kMargin) * kNameShare;
  const double choiceX = 2 * kMargin + nameWidth;
  const double choiceWidth = width_ - kMargin - choiceX;
  double y = kMargin;
  // -1 matches no kind, so the first item always gets its kind's label. Items must come grouped by
  // kind, or a label repeats.
  int kindShown = -1;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const ItemKey& item = items_[i];
    const int kind = StatementKindOf(item);
    if (kind != kindShown) {
      MakeLabel(rows, IndexedName(choiceName_ + QStringLiteral("Kind"), kind), Utf8(KindWord(kind)), kMargin, y,
                width_ - 2 * kMargin, kKindRowHeight,
                Look().withFont(ScreenFont(true)).withAlign(Qt::AlignLeft | Qt::AlignVCenter));
      y += kKindRowHeight;
      kindShown = kind;
    }
    const QString name = Utf8(item.name);
    QLabel* label = MakeLabel(rows, IndexedName(choiceName_ + QStringLiteral("Name"), static_cast<int>(i)), name,
                              kMargin * 2, y, nameWidth - kMargin, kChoiceHeight,
                              Look().withAlign(Qt::AlignLeft | Qt::AlignVCenter));
    label->setToolTip(name);
    auto* combo =
        MakeControl<QComboBox>(rows, IndexedName(choiceName_, static_cast<int>(i)), choiceX, y, choiceWidth, kChoiceHeight);
    combo->setAccessibleName(name);
    // Strong focus comes from a click or Tab, not the wheel, so a wheel turn alone never gives the
    // drop-down the focus the filter checks.
    combo->setFocusPolicy(Qt::StrongFocus);
    combo->installEventFilter(this);
    label->setBuddy(combo);
    FillChoices(combo, choicesOf(item), chosenOf(item));
    connect(combo, &QComboBox::activated, this, [this, i, combo](int index) { emit chosen(i, combo->itemText(index)); });
    choices_.push_back(combo);
    y += kRowHeight;
  }
  rows->resize(TwipsSize(width_, y + kMargin));
  area_->setWidget(rows);  // the rows shown before are deleted
}

void ItemChoiceList::setChoices(const ChoicesOf& choicesOf, const ChosenOf& chosenOf) {
  // This relies on choices_ still matching items_ from the last setItems, index for index.
  for (std::size_t i = 0; i < items_.size(); ++i) FillChoices(choices_[i], choicesOf(items_[i]), chosenOf(items_[i]));
}

bool ItemChoiceList::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    auto* combo = qobject_cast<QComboBox*>(watched);
    // A focused drop-down keeps its wheel turns and changes its choice. Returning true keeps an
    // unfocused one from seeing the turn.
    if (combo && !combo->hasFocus()) {
      QCoreApplication::sendEvent(area_->verticalScrollBar(), event);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tarvelo
