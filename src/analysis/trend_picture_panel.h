#pragma once
// Picture1: the white graph surface of the yearly trend tab, with its
// baseline Line16 and the month captions Label47(0..11). Bars are drawn into
// an image the surface keeps, so they stay through every repaint and appear in
// a print of the window; clearing erases the bars and keeps the baseline and
// the captions.
#include <QImage>
#include <QWidget>
#include <vector>

#include "analysis/trend_figures.h"

namespace tarvelo {

class TrendPicture : public QWidget {
  Q_OBJECT
 public:
  explicit TrendPicture(QWidget* parent = nullptr);

  // Erases the drawn bars.
  void clear();
  // Draws the bars (twips of the surface) over what is drawn already.
  void drawBars(const std::vector<TrendBar>& bars);
  // What has been drawn, in the surface's pixels.
  const QImage& drawing() const { return drawing_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Keeps the drawing the size of the surface (drawn bars kept).
  void fitDrawing();

  QImage drawing_;
};

}  // namespace tarvelo
