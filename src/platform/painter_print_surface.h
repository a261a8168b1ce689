#pragma once
// A print surface that draws with QPainter on a paint device: a printer, a
// PDF writer or, in tests, an image. Each twip coordinate is converted with
// the device's own DPI (twips x dpi / 1440) and fonts stay in points; the
// painter itself is never scaled, because a scaled painter would shrink
// point-sized text along with the coordinates.
#include <QFont>
#include <QPainter>

#include "platform/print_surface.h"

class QPaintDevice;

namespace tarvelo {

class PainterPrintSurface : public PrintSurface {
 public:
  // `device` must outlive the surface. Painting begins with the first drawing
  // operation after construction or after the last endDocument().
  explicit PainterPrintSurface(QPaintDevice* device);
  ~PainterPrintSurface() override;

  void setFontName(const QString& family) override;
  void setFontSize(double points) override;
  void setDrawWidth(int printerPixels) override;
  void print(const QString& text) override;
  void line(double x1, double y1, double x2, double y2) override;
  void rectangle(double x1, double y1, double x2, double y2) override;
  void windowImage(const QImage& image) override;
  bool endDocument() override;
  QString errorText() const override { return error_; }

  // Height of one printed line of the current font, in twips.
  double lineHeightTwips() const;

 protected:
  // Called after painting ended; a subclass checks that the job went out.
  virtual bool finishDocument() { return true; }
  void setErrorText(const QString& text) { error_ = text; }

 private:
  bool ensureBegun();
  QPointF toDevice(double x, double y) const;
  void applyPen();

  QPaintDevice* device_;
  QPainter painter_;
  QFont font_;
  int drawWidth_ = 1;
  bool failed_ = false;
  QString error_;
};

}  // namespace tarvelo
