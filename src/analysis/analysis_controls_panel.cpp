#include "analysis/analysis_controls_panel.h"

#include <QButtonGroup>
#include <QPushButton>

#include "platform/push_button.h"

namespace tarvelo {

QPushButton* MakeOptionButton(QWidget* parent, const QString& objectName, const QString& caption, double x,
                              double y, double width, double height) {
  QPushButton* button = MakeCommandButton(parent, objectName, caption, x, y, width, height);
  button->setCheckable(true);
  button->setStyleSheet(QStringLiteral(
      "QPushButton { padding: 0px; }"
      "QPushButton:checked { background-color: #1f4e8c; color: white; border: 1px solid #10284a; }"));
  return button;
}

void ClearOptionGroup(QButtonGroup* group) {
  group->setExclusive(false);
  for (QAbstractButton* b : group->buttons()) b->setChecked(false);
  group->setExclusive(true);
}

QString MonthCaption(int month) {
  QString digits = QString::number(month);
  for (QChar& c : digits) c = QChar(0xFF10 + (c.unicode() - u'0'));
  return digits + QString::fromUtf8("月");
}

}  // namespace tarvelo
