#include "platform/push_button.h"

#include <QPalette>

#include "platform/twips.h"

namespace tarvelo {

QPushButton* MakeCommandButton(QWidget* parent, const QString& objectName, const QString& caption, double x,
                               double y, double width, double height) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(objectName);
  button->setAutoDefault(false);
  PlaceTwips(button, x, y, width, height);
  return button;
}

void SetButtonColour(QPushButton* button, const QColor& colour) {
  QPalette palette = button->palette();
  palette.setColor(QPalette::Button, colour);
  button->setPalette(palette);
}

}  // namespace tarvelo
