/*
 * Creates and shapes child controls. Each Make function creates a widget under its parent, and
 * ShapeControl gives it its name, optional font and place. The function then applies the parts of
 * a Look that the control uses: alignment, border, padding, fill and text colour. A colour left
 * invalid in the Look leaves the widget's palette as it was. Two subclasses add a bordered label
 * and a checked option button drawn by hand. Every command and option button has auto-default
 * turned off.
 */
#include "platform/controls.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/twips.h"

namespace tarvelo {

namespace {

// No Q_OBJECT in the two classes below: each control stays a QLabel or a
// QPushButton to everyone who looks at it.

// A label with a one-pixel border around it.
class BorderedLabel : public QLabel {
 public:
  // This class is chosen by MakeLabel only when the Look's border colour is valid.
  BorderedLabel(const QString& text, QWidget* parent, const QColor& border) : QLabel(text, parent), border_(border) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    // The text is painted first and the border over it. Shrinking the rect by one keeps a
    // one-pixel pen inside the widget: a 100×20 label gets its lines at x 0 and 99 and y 0 and 19.
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(border_);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }

 private:
  QColor border_;
};

// A checkable button that shows dark blue with white text while it is down.
class OptionButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override {
    // Unchecked buttons are drawn by the style. Checked ones are drawn entirely here, so no style
    // elements such as a focus frame appear while checked.
    if (!isChecked()) {
      QPushButton::paintEvent(event);
      return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x1f, 0x4e, 0x8c));
    painter.setPen(QColor(0x10, 0x28, 0x4a));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(Qt::white);
    // TextShowMnemonic hides a single '&' and underlines the character after it, as a plain button
    // would.
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
  }
};

void SetColourOf(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
  // An invalid colour, as in a Look that sets none, leaves the palette untouched, so callers can
  // pass Look fields without testing them.
  if (!colour.isValid()) return;
  QPalette palette = w->palette();
  palette.setColor(role, colour);
  w->setPalette(palette);
}

QPushButton* ShapeButton(QPushButton* button, const QString& name, double x, double y, double width,
                         double height, const Look& look) {
  ShapeControl(button, name, x, y, width, height, look);
  // Without this, a button in a dialog could become the default and react to Enter while another
  // control has focus.
  button->setAutoDefault(false);
  if (look.fill.isValid()) SetButtonColour(button, look.fill);
  return button;
}

}  // namespace

QString IndexedName(const QString& name, int index) { return name + '(' + QString::number(index) + ')'; }

void ShapeControl(QWidget* control, const QString& name, double x, double y, double width, double height,
                  const Look& look) {
  control->setObjectName(name);
  // The font is set only when the Look has one; otherwise the control keeps the font it inherits
  // from its parent.
  if (look.font) control->setFont(*look.font);
  PlaceTwips(control, x, y, width, height);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, double x, double y, double width,
                  double height, const Look& look) {
  QLabel* label = look.border.isValid() ? new BorderedLabel(text, parent, look.border) : new QLabel(text, parent);
  ShapeControl(label, name, x, y, width, height, look);
  if (look.align) label->setAlignment(look.align);
  if (look.sunken) {
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
  }
  // The drawn border takes one pixel on each side, so it is added to the padding: padding
  // (4,0,4,0) with a border gives margins (5,1,5,1). Labels with neither keep their default
  // margins.
  const QMargins borderWidth = look.border.isValid() ? QMargins(1, 1, 1, 1) : QMargins();
  if (!look.padding.isNull() || look.border.isValid()) label->setContentsMargins(look.padding + borderWidth);
  if (look.fill.isValid()) {
    // A fill without a text colour keeps the label's current WindowText colour, so both colours
    // are passed together.
    const QColor text = look.text.isValid() ? look.text : label->palette().color(QPalette::WindowText);
    // fillRole decides which of the two colour helpers applies the fill and text colours.
    if (look.fillRole == Look::FillRole::Window)
      SetWindowColours(label, look.fill, text);
    else
      SetColours(label, look.fill, text);
  } else if (look.text.isValid())
    SetTextColour(label, look.text);
  return label;
}

void ShapeBox(QLineEdit* box, const QString& name, double x, double y, double width, double height,
              const Look& look) {
  ShapeControl(box, name, x, y, width, height, look);
  if (look.align) box->setAlignment(look.align);
  SetColourOf(box, QPalette::Base, look.fill);
  SetColourOf(box, QPalette::Text, look.text);
}

QListWidget* MakeList(QWidget* parent, const QString& name, double x, double y, double width, double height,
                      const Look& look) {
  auto* list = new QListWidget(parent);
  ShapeControl(list, name, x, y, width, height, look);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  SetColourOf(list, QPalette::Base, look.fill);
  SetColourOf(list, QPalette::Text, look.text);
  return list;
}

QPlainTextEdit* MakeTextView(QWidget* parent, const QString& name, double x, double y, double width, double height,
                             const Look& look) {
  auto* view = new QPlainTextEdit(parent);
  ShapeControl(view, name, x, y, width, height, look);
  view->setReadOnly(true);
  view->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The view is read-only but still selectable, so its text can be copied.
  view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  SetColourOf(view, QPalette::Base, look.fill);
  SetColourOf(view, QPalette::Text, look.text);
  return view;
}

void ShowLines(QPlainTextEdit* view, const std::vector<std::string>& lines) {
  QString text;
  // Lines are joined with '\n' and no trailing newline; an empty vector leaves the view empty.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += QLatin1Char('\n');
    text += QString::fromStdString(lines[i]);
  }
  view->setPlainText(text);
}

QPushButton* MakeCommandButton(QWidget* parent, const QString& name, const QString& caption, double x, double y,
                               double width, double height, const Look& look) {
  return ShapeButton(new QPushButton(caption, parent), name, x, y, width, height, look);
}

QPushButton* MakeOptionButton(QWidget* parent, const QString& name, const QString& caption, double x, double y,
                              double width, double height, const Look& look) {
  QPushButton* button = ShapeButton(new OptionButton(caption, parent), name, x, y, width, height, look);
  // Checkable is what lets OptionButton's paintEvent see the checked state.
  button->setCheckable(true);
  return button;
}

QRadioButton* MakeRadioButton(QWidget* parent, const QString& name, const QString& caption, double x, double y,
                              double width, double height) {
  auto* button = new QRadioButton(caption, parent);
  // Radio buttons take a default Look, so they keep the parent's font and colours.
  ShapeControl(button, name, x, y, width, height, {});
  return button;
}

void ClearOptionGroup(QButtonGroup* group) {
  // An exclusive group refuses to uncheck its checked button, so exclusivity is off while every
  // button is cleared. The group then stays exclusive with none checked.
  group->setExclusive(false);
  for (QAbstractButton* b : group->buttons()) b->setChecked(false);
  group->setExclusive(true);
}

QFrame* MakeFrame(QWidget* parent, const QString& name, double x, double y, double width, double height,
                  const Look& look) {
  auto* frame = new QFrame(parent);
  ShapeControl(frame, name, x, y, width, height, look);
  SetFrameLook(frame, look.border, look.fill);
  return frame;
}

}  // namespace tarvelo
