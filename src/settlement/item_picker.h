#pragma once
// The items of the three kinds in one list, and beside it the editor of the
// chosen item's kind: the way a window sets something per item (the
// consumption tax's class or registration, the income statement's heading).
// The window gives one editor per kind (one editor may serve two kinds),
// fills it when an item is chosen and keeps what the user sets there.
#include <QObject>
#include <QRectF>
#include <array>
#include <optional>
#include <vector>

#include "ledger/kind.h"
#include "settlement/statement.h"

class QLabel;
class QListWidget;
class QStackedWidget;
class QWidget;

namespace tarvelo {

class ItemPicker : public QObject {
  Q_OBJECT
 public:
  // The list `listName` and the place of the editors, in twips of `parent`.
  // Until an item is chosen the place shows `hint`.
  ItemPicker(QWidget* parent, const QString& listName, const QRectF& listTwips, const QRectF& editorTwips,
             const QString& hint);

  // The editor of items of `kind` (kSalesKind ...), made a child of the
  // editors' place.
  void setEditor(int kind, QWidget* editor);
  // The rows of `items`; the item chosen stays chosen while it is among them.
  void setItems(const std::vector<ItemKey>& items);
  std::optional<ItemKey> chosen() const;

  QListWidget* list() const { return list_; }

 signals:
  // The user chose another item: its kind's editor is on view, to be filled.
  void itemChosen();

 private:
  void showChosen();

  QListWidget* list_;
  QStackedWidget* editors_;
  QLabel* hint_;
  std::array<QWidget*, kStatementKinds> editorOf_{};
  std::vector<ItemKey> items_;
};

}  // namespace tarvelo
