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
class QLineEdit;
class QPushButton;
class QString;
class QWidget;

namespace tarvelo {

// Background and text colour of a label (its whole rectangle is filled).
void SetColours(QLabel* label, const QColor& background, const QColor& text);
// The colour of a label's text alone.
void SetTextColour(QLabel* label, const QColor& text);
// Background and text colour of a text box.
void SetBoxColours(QLineEdit* box, const QColor& background, const QColor& text);
// A frame drawn as a one-pixel `border`, filled with `fill` (nothing when
// `fill` is invalid).
void SetFrameLook(QFrame* frame, const QColor& border, const QColor& fill);

// A label (class QLabel) with a one-pixel border of `border` around it, its
// text kept `leftPadding` and `rightPadding` pixels inside the border.
QLabel* MakeBorderedLabel(QWidget* parent, const QString& text, const QColor& border, int leftPadding,
                          int rightPadding);

}  // namespace tarvelo
