/*
 * Pairs a list of items with a stacked editor area. The hint label is its first page, and each
 * kind maps to an editor page; showChosen switches to the chosen item's kind's editor or back to
 * the hint. setItems rebuilds the list with its signals blocked and restores the earlier choice by
 * equality. It emits itemChosen only when the chosen item changed.
 */
#include "settlement/item_picker.h"

#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>

#include "platform/controls.h"
#include "platform/twips.h"
#include "platform/utf8.h"
#include "platform/whole_rows.h"
#include "settlement/item_rows.h"

namespace tarvelo {

ItemPicker::ItemPicker(QWidget* parent, const QString& listName, const QRectF& listTwips, const QRectF& editorTwips,
                       const QString& hint)
    : QObject(parent),
      list_(MakeList(parent, listName, listTwips.x(), listTwips.y(), listTwips.width(), listTwips.height())),
      editors_(new QStackedWidget(parent)),
      hint_(new QLabel(hint, editors_)) {
  WholeRows::Keep(list_);
  PlaceTwips(editors_, editorTwips.x(), editorTwips.y(), editorTwips.width(), editorTwips.height());
  hint_->setWordWrap(true);
  hint_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  editors_->addWidget(hint_);
  connect(list_, &QListWidget::currentRowChanged, this, [this] {
    showChosen();
    emit itemChosen();
  });
}

void ItemPicker::setEditor(int kind, QWidget* editor) {
  // One editor may serve two kinds; it is added to the stack only once.
  if (editors_->indexOf(editor) < 0) editors_->addWidget(editor);
  editorOf_[static_cast<std::size_t>(kind)] = editor;
  showChosen();
}

void ItemPicker::setItems(const std::vector<ItemKey>& items) {
  const std::optional<ItemKey> before = chosen();
  {
    const QSignalBlocker quiet(list_);
    list_->clear();
    items_ = items;
    for (const ItemKey& item : items_) list_->addItem(Utf8(ItemRowText(item)));
    for (std::size_t i = 0; before && i < items_.size(); ++i)
      if (items_[i] == *before) list_->setCurrentRow(static_cast<int>(i));
  }
  showChosen();
  // If the chosen item is not among the new items, chosen() becomes empty, the hint shows, and the
  // window is told.
  if (chosen() != before) emit itemChosen();
}

std::optional<ItemKey> ItemPicker::chosen() const {
  const int row = list_->currentRow();
  // currentRow is -1 when no row is chosen.
  if (row < 0 || row >= static_cast<int>(items_.size())) return std::nullopt;
  return items_[static_cast<std::size_t>(row)];
}

void ItemPicker::showChosen() {
  const std::optional<ItemKey> item = chosen();
  // A kind given no editor falls back to the hint.
  QWidget* editor = item ? editorOf_[static_cast<std::size_t>(StatementKindOf(*item))] : nullptr;
  editors_->setCurrentWidget(editor ? editor : hint_);
}

}  // namespace tarvelo
