/*
 * Sets the designed colours through each widget's own palette. A copy of the palette is changed
 * and set back, so roles not named keep their values; for labels and frames, the background role
 * and autofill decide which colour fills the rectangle.
 */
#include "platform/looks.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace tarvelo {

void SetColours(QLabel* label, const QColor& background, const QColor& text) {
  // The fill takes the Base role: the style shades a label's own frame from
  // Window, which keeps its usual colour.
  QPalette palette = label->palette();
  palette.setColor(QPalette::Base, background);
  palette.setColor(QPalette::WindowText, text);
  label->setPalette(palette);
  // With Base as background role, the autofill below paints from Base and not from Window.
  label->setBackgroundRole(QPalette::Base);
  // Without autofill a label paints no background of its own, so the colour set above would not
  // show.
  label->setAutoFillBackground(true);
}

void SetWindowColours(QLabel* label, const QColor& background, const QColor& text) {
  QPalette palette = label->palette();
  // Window is a label's usual background role, so autofill fills from this colour without a change
  // of role.
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::WindowText, text);
  label->setPalette(palette);
  label->setAutoFillBackground(true);
}

void SetTextColour(QLabel* label, const QColor& text) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, text);
  label->setPalette(palette);
}

void SetFrameLook(QFrame* frame, const QColor& border, const QColor& fill) {
  // A Plain box draws its lines in the WindowText colour, so the border colour goes in that role
  // below.
  frame->setFrameStyle(QFrame::Box | QFrame::Plain);
  frame->setLineWidth(1);
  QPalette palette = frame->palette();
  palette.setColor(QPalette::WindowText, border);
  if (fill.isValid()) palette.setColor(QPalette::Window, fill);
  frame->setPalette(palette);
  // With an invalid fill, autofill is turned off and the frame shows what lies behind it; a Window
  // colour from an earlier call stays in the palette unused.
  frame->setAutoFillBackground(fill.isValid());
}

void SetButtonColour(QPushButton* button, const QColor& colour) {
  QPalette palette = button->palette();
  palette.setColor(QPalette::Button, colour);
  button->setPalette(palette);
}

}  // namespace tarvelo
