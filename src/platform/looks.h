#pragma once
// The designed colours and borders of the controls, given through palettes
// and a little painting of their own. Qt would also take them as style
// sheets, but it parses a sheet for every control given one and polishes
// every such control through the style-sheet style: with the dozens of like
// boxes and buttons of a page, that made the entry page take three times as
// long to appear.
#include <QColor>

class QFrame;
class QLabel;
class QPushButton;

namespace tarvelo {

// Background and text colour of a label (its whole rectangle is filled),
// given through its Base colour: a frame of the label keeps its usual
// shading. The label then paints its text in its Text colour, which this
// leaves as it is (black), not in `text`.
void SetColours(QLabel* label, const QColor& background, const QColor& text);
// The same through the Window colour: the label paints its text in `text`,
// and a frame of the label is shaded from the background.
void SetWindowColours(QLabel* label, const QColor& background, const QColor& text);
// The colour of a label's text alone.
void SetTextColour(QLabel* label, const QColor& text);
// A frame drawn as a one-pixel `border`, filled with `fill` (nothing when
// `fill` is invalid).
void SetFrameLook(QFrame* frame, const QColor& border, const QColor& fill);
// Gives `button` a background colour of its own (the designed "graphical" look).
void SetButtonColour(QPushButton* button, const QColor& colour);

}  // namespace tarvelo
