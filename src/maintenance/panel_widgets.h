#pragma once
// Small helpers the maintenance panels share for building their controls.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace tarvelo::panel {

// A child control with its objectName (e.g. "Text8(3)") and, when given, its text.
template <typename W>
W* Make(QWidget* parent, const QString& name, const QString& text = {}) {
  auto* w = new W(parent);
  w->setObjectName(name);
  if constexpr (requires { w->setText(text); }) {
    if (!text.isEmpty()) w->setText(text);
  }
  return w;
}

inline QString Indexed(const char* name, int index) {
  return QString::fromLatin1(name) + '(' + QString::number(index) + ')';
}

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The heading of a section: the screen font, bold and a little larger.
inline void MakeHeading(QLabel* label) {
  QFont font = label->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.2);
  label->setFont(font);
}

inline void SetTextColor(QWidget* w, const QColor& color) {
  QPalette palette = w->palette();
  palette.setColor(QPalette::WindowText, color);
  w->setPalette(palette);
}

// Every button of an exclusive group unselected (a plain exclusive group
// keeps one button checked).
inline void UncheckAll(QButtonGroup* group) {
  group->setExclusive(false);
  for (QAbstractButton* button : group->buttons()) button->setChecked(false);
  group->setExclusive(true);
}

}  // namespace tarvelo::panel
