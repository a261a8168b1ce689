/*
 * Builds the screens' buttons: each is created on the parent, named, kept from becoming an
 * auto-default button and placed in twips through PlaceTwips. Option buttons are also checkable
 * and paint themselves while checked.
 */
#include "platform/push_button.h"

#include <QButtonGroup>
#include <QPainter>
#include <QPalette>

#include "platform/twips.h"

namespace tarvelo {

namespace {

// No Q_OBJECT: the control stays a QPushButton to everyone who looks at it.
class OptionButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override {
    // Unchecked, the style paints the button as usual; checked, the whole rectangle is painted
    // here, without the style or the palette.
    if (!isChecked()) {
      QPushButton::paintEvent(event);
      return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x1f, 0x4e, 0x8c));
    painter.setPen(QColor(0x10, 0x28, 0x4a));
    // adjusted(0, 0, -1, -1) keeps the right and bottom edges of the one-pixel border inside the
    // widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
  }
};

}  // namespace

QPushButton* MakeCommandButton(QWidget* parent, const QString& objectName, const QString& caption, double x,
                               double y, double width, double height) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(objectName);
  button->setAutoDefault(false);
  PlaceTwips(button, x, y, width, height);
  return button;
}

QPushButton* MakeOptionButton(QWidget* parent, const QString& objectName, const QString& caption, double x,
                              double y, double width, double height) {
  auto* button = new OptionButton(caption, parent);
  button->setObjectName(objectName);
  button->setAutoDefault(false);
  button->setCheckable(true);
  PlaceTwips(button, x, y, width, height);
  return button;
}

void ClearOptionGroup(QButtonGroup* group) {
  // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while all
  // of them are cleared. setChecked emits toggled but not clicked.
  group->setExclusive(false);
  for (QAbstractButton* b : group->buttons()) b->setChecked(false);
  group->setExclusive(true);
}

void SetButtonColour(QPushButton* button, const QColor& colour) {
  // Only the Button role is replaced; the other roles are kept from the button's current palette.
  QPalette palette = button->palette();
  palette.setColor(QPalette::Button, colour);
  button->setPalette(palette);
}

}  // namespace tarvelo
