#include "analysis/analysis_controls_panel.h"

namespace tarvelo {

QString MonthCaption(int month) {
  QString digits = QString::number(month);
  for (QChar& c : digits) c = QChar(0xFF10 + (c.unicode() - u'0'));
  return digits + QString::fromUtf8("月");
}

}  // namespace tarvelo
