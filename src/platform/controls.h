#pragma once
// The one way the tabs make their controls: each at its designed rectangle in
// twips, with its designed object name and caption, and the font and colours
// of a Look. A tab gathers the pointers it keeps in a struct filled by its
// Build*Controls() function, and connects them itself.
//
// The controls keep Qt's own classes (QLabel, QLineEdit, QListWidget,
// QPushButton, ...), so whoever looks at them sees the usual widgets. The
// colour setters of looks.h come along for a look that changes later.
#include <QColor>
#include <QFont>
#include <QMargins>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "platform/looks.h"

class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace tarvelo {

// "Text1(0)": the object name of element `index` of the control array `name`.
QString IndexedName(const QString& name, int index);

// How a control is drawn beyond its place and caption, e.g.
// Look().withFont(font).withAlign(Qt::AlignRight | Qt::AlignVCenter). Whatever
// is left unset keeps what the control has by default; what a class has no
// use for is passed over.
struct Look {
  // How a label takes its fill (see looks.h): through its Base colour, so
  // that its frame keeps the usual shading, or through its Window colour.
  enum class FillRole { Base, Window };

  std::optional<QFont> font;
  Qt::Alignment align;  // of the text: labels and boxes
  QColor text;          // the text's colour
  QColor fill;          // the background: labels, boxes, lists, push buttons, frames
  FillRole fillRole = FillRole::Base;
  QColor border;        // a one-pixel border: labels, frames
  QMargins padding;     // labels: room between the edge (or the border) and the text
  bool sunken = false;  // labels: a sunken panel around the text

  Look& withFont(const QFont& f) { font = f; return *this; }
  Look& withAlign(Qt::Alignment a) { align = a; return *this; }
  Look& withText(const QColor& c) { text = c; return *this; }
  Look& withFill(const QColor& c, FillRole role = FillRole::Base) { fill = c; fillRole = role; return *this; }
  Look& withBorder(const QColor& c) { border = c; return *this; }
  Look& withPadding(const QMargins& m) { padding = m; return *this; }
  Look& withSunkenFrame() { sunken = true; return *this; }
};

// A label (QLabel) showing `text`.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, double x, double y, double width,
                  double height, const Look& look = {});

// A text box. `Box` may be a QLineEdit of the program's own.
void ShapeBox(QLineEdit* box, const QString& name, double x, double y, double width, double height,
              const Look& look);
template <typename Box = QLineEdit>
Box* MakeBox(QWidget* parent, const QString& name, double x, double y, double width, double height,
             const Look& look = {}) {
  auto* box = new Box(parent);
  ShapeBox(box, name, x, y, width, height, look);
  return box;
}

// A list of lines (QListWidget) that takes one line at a time.
QListWidget* MakeList(QWidget* parent, const QString& name, double x, double y, double width, double height,
                      const Look& look = {});

// Lines of text that the user can read, select and copy but not change
// (QPlainTextEdit, read-only), kept as they are: no line is wrapped, so the
// columns of a table in a fixed-pitch `look.font` stay in line.
QPlainTextEdit* MakeTextView(QWidget* parent, const QString& name, double x, double y, double width, double height,
                             const Look& look = {});
// Shows `lines` (UTF-8) in a text view, one under the other.
void ShowLines(QPlainTextEdit* view, const std::vector<std::string>& lines);

// A command button.
QPushButton* MakeCommandButton(QWidget* parent, const QString& name, const QString& caption, double x, double y,
                               double width, double height, const Look& look = {});
// A checkable button that stands for one choice of a group (a day, a month, a
// kind): while it is down it shows dark blue with white text.
QPushButton* MakeOptionButton(QWidget* parent, const QString& name, const QString& caption, double x, double y,
                              double width, double height, const Look& look = {});
// A round option button (QRadioButton) with its caption beside it.
QRadioButton* MakeRadioButton(QWidget* parent, const QString& name, const QString& caption, double x, double y,
                              double width, double height);
// Every button of an exclusive group of option buttons unchecked (which the
// group otherwise refuses), without raising a click.
void ClearOptionGroup(QButtonGroup* group);

// A rectangle drawn as a one-pixel `look.border`, filled with `look.fill`
// (nothing when that is unset).
QFrame* MakeFrame(QWidget* parent, const QString& name, double x, double y, double width, double height,
                  const Look& look);

// A control of any other class (a combo box, a tool button, a group box, a
// control of the program's own), named, placed and given `look.font`.
void ShapeControl(QWidget* control, const QString& name, double x, double y, double width, double height,
                  const Look& look);
template <typename Control>
Control* MakeControl(QWidget* parent, const QString& name, double x, double y, double width, double height,
                     const Look& look = {}) {
  auto* control = new Control(parent);
  ShapeControl(control, name, x, y, width, height, look);
  return control;
}

}  // namespace tarvelo
