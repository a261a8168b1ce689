#include "platform/looks.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>

namespace tarvelo {

namespace {

// No Q_OBJECT: the control stays a QLabel to everyone who looks at it.
class BorderedLabel : public QLabel {
 public:
  BorderedLabel(const QString& text, QWidget* parent, const QColor& border) : QLabel(text, parent), border_(border) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(border_);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }

 private:
  QColor border_;
};

}  // namespace

void SetColours(QLabel* label, const QColor& background, const QColor& text) {
  // The fill takes the Base role: the style shades a label's own frame from
  // Window, which keeps its usual colour.
  QPalette palette = label->palette();
  palette.setColor(QPalette::Base, background);
  palette.setColor(QPalette::WindowText, text);
  label->setPalette(palette);
  label->setBackgroundRole(QPalette::Base);
  label->setAutoFillBackground(true);
}

void SetTextColour(QLabel* label, const QColor& text) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, text);
  label->setPalette(palette);
}

void SetBoxColours(QLineEdit* box, const QColor& background, const QColor& text) {
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, background);
  palette.setColor(QPalette::Text, text);
  box->setPalette(palette);
}

void SetFrameLook(QFrame* frame, const QColor& border, const QColor& fill) {
  frame->setFrameStyle(QFrame::Box | QFrame::Plain);
  frame->setLineWidth(1);
  QPalette palette = frame->palette();
  palette.setColor(QPalette::WindowText, border);
  if (fill.isValid()) palette.setColor(QPalette::Window, fill);
  frame->setPalette(palette);
  frame->setAutoFillBackground(fill.isValid());
}

QLabel* MakeBorderedLabel(QWidget* parent, const QString& text, const QColor& border, int leftPadding,
                          int rightPadding) {
  auto* label = new BorderedLabel(text, parent, border);
  label->setContentsMargins(1 + leftPadding, 1, 1 + rightPadding, 1);
  return label;
}

}  // namespace tarvelo
