#include "analysis/analysis_controls_panel.h"

#include <QButtonGroup>
#include <QPushButton>

#include "platform/push_button.h"

namespace tarvelo {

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
