#pragma once
// A print surface that keeps every operation with its arguments, for tests of
// printed pages: a test asserts texts and twip positions instead of pixels.
#include <QFont>
#include <QImage>
#include <QString>
#include <memory>
#include <vector>

#include "platform/print_surface.h"

namespace tarvelo {

class RecordingPrintSurface : public PrintSurface {
 public:
  enum class Kind { FontName, FontSize, DrawWidth, Print, Line, Rectangle, WindowImage, EndDocument };

  struct Operation {
    Kind kind = Kind::Print;
    QString text;          // FontName: the family; Print: the text
    double value = 0;      // FontSize: points; DrawWidth: pixels
    double x1 = 0, y1 = 0; // Print: the top-left; Line, Rectangle: first point; WindowImage: top-left
    double x2 = 0, y2 = 0; // Line, Rectangle: second point
    QString fontName;      // Print: the font in force
    double fontSize = 0;   // Print: its size in points
    int drawWidth = 1;     // Line, Rectangle: the width in force
    QImage image;          // WindowImage
  };

  RecordingPrintSurface();

  void setFontName(const QString& family) override;
  void setFontSize(double points) override;
  void setDrawWidth(int printerPixels) override;
  void print(const QString& text) override;
  void line(double x1, double y1, double x2, double y2) override;
  void rectangle(double x1, double y1, double x2, double y2) override;
  void windowImage(const QImage& image) override;
  bool endDocument() override;
  QString errorText() const override { return failure_; }

  // Makes every later endDocument fail with `errorText` (a failing printer).
  void failEndDocument(const QString& errorText) { failure_ = errorText; }

  const std::vector<Operation>& operations() const { return operations_; }
  // Documents ended successfully so far (each is one page).
  int documents() const { return documents_; }
  // The operations of the given kind, in order.
  std::vector<Operation> operationsOf(Kind kind) const;

  // Height of one line of the current font in twips, as print() advances it.
  double lineHeightTwips() const;

 private:
  Operation Shape(Kind kind, double x1, double y1, double x2, double y2) const;

  std::vector<Operation> operations_;
  QString fontName_;
  double fontSize_;
  int drawWidth_ = 1;
  int documents_ = 0;
  QString failure_;
};

// A factory for windows under test: every surface it makes is kept in `made`
// (owned by the window only while printing; the records stay shared).
struct RecordingPrintSurfaces {
  std::vector<std::shared_ptr<RecordingPrintSurface>> made;
  std::vector<QString> documentNames;
  QString failWith;  // when not empty, the surfaces fail at endDocument
  PrintSurfaceFactory factory();
};

}  // namespace tarvelo
