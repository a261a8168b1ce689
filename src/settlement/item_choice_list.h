#pragma once
// One drop-down per item of the three kinds, each beside the item's name,
// under the word of its kind ("売上", "仕入", "経費"), in a list that scrolls
// for a year of many items: the way a window sets one choice for each item
// at a glance (the heading of the income statement form). The drop-downs
// are named Name(i), i from 0 in the order of the items. A turn of the mouse
// wheel over a drop-down the user has not clicked scrolls the list and
// changes no choice.
#include <QObject>
#include <QRectF>
#include <functional>
#include <string>
#include <vector>

#include "ledger/kind.h"

class QComboBox;
class QScrollArea;
class QWidget;

namespace tarvelo {

class ItemChoiceList : public QObject {
  Q_OBJECT
 public:
  // The list `areaName` at `twips` of `parent`; its drop-downs `choiceName(i)`.
  ItemChoiceList(QWidget* parent, const QString& areaName, const QString& choiceName, const QRectF& twips);

  using ChoicesOf = std::function<std::vector<std::string>(const ItemKey&)>;
  using ChosenOf = std::function<std::string(const ItemKey&)>;

  // A row for each of `items` (kinds in the order of ItemsOfBooks), its
  // drop-down offering `choicesOf(item)` with `chosenOf(item)` chosen.
  void setItems(const std::vector<ItemKey>& items, const ChoicesOf& choicesOf, const ChosenOf& chosenOf);
  // The drop-downs offer `choicesOf` again, each keeping `chosenOf`.
  void setChoices(const ChoicesOf& choicesOf, const ChosenOf& chosenOf);

  const std::vector<ItemKey>& items() const { return items_; }
  QComboBox* choice(std::size_t i) const { return choices_[i]; }
  QScrollArea* area() const { return area_; }

 signals:
  // The user chose `text` for item `index`.
  void chosen(std::size_t index, const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QScrollArea* area_;
  QString choiceName_;
  double width_;  // of a row, in twips
  std::vector<ItemKey> items_;
  std::vector<QComboBox*> choices_;
};

}  // namespace tarvelo
