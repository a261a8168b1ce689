#pragma once
// The drawing surface of a printed page. Coordinates are twips from the top
// left of the printable area; fonts are in points.
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace tarvelo {

class PrintSurface {
 public:
  virtual ~PrintSurface() = default;

  virtual void setFontName(const QString& family) = 0;
  virtual void setFontSize(double points) = 0;
  void setCurrentX(double twips) { currentX_ = twips; }
  void setCurrentY(double twips) { currentY_ = twips; }
  double currentX() const { return currentX_; }
  double currentY() const { return currentY_; }
  virtual void setDrawWidth(int printerPixels) = 0;

  // Prints the text with its top-left at (CurrentX, CurrentY), then ends the
  // line: CurrentX returns to 0 and CurrentY moves down one line height.
  virtual void print(const QString& text) = 0;
  // A straight line; the current position is left at the end point.
  virtual void line(double x1, double y1, double x2, double y2) = 0;
  // An outline rectangle between two opposite corners.
  virtual void rectangle(double x1, double y1, double x2, double y2) = 0;
  // An image of a window drawn on the page (scaled to the page width when wider).
  virtual void windowImage(const QImage& image) = 0;
  // Sends the page drawn since the last end to the printer. Returns false and
  // sets errorText() when the page could not be output.
  virtual bool endDocument() = 0;

  // After a successful endDocument: a message for the user (e.g. where a PDF
  // was written), or empty.
  virtual QString resultMessage() const { return {}; }
  virtual QString errorText() const { return {}; }

 protected:
  double currentX_ = 0;
  double currentY_ = 0;
};

// The surface for real printing: the default printer through Qt's print
// support without a dialog, or, when no printer is installed, a PDF named by
// date, time and `documentName` in the folder "prints" of `appDir`.
std::unique_ptr<PrintSurface> MakeSystemPrintSurface(const QString& appDir, const QString& documentName);

// Makes the surface of one printed document; the windows receive one in their
// constructors (tests pass one that returns recording surfaces).
using PrintSurfaceFactory = std::function<std::unique_ptr<PrintSurface>(const QString& documentName)>;
// MakeSystemPrintSurface for the program folder `appDir`.
PrintSurfaceFactory SystemPrintSurfaceFactory(const QString& appDir);

}  // namespace tarvelo
