/*
 * Records each surface call as an Operation, in order. It keeps its own font, width and position,
 * so that print and line move CurrentX and CurrentY as the painting surface does, and it measures
 * line heights on a 1440-dpi image. RecordingPrintSurfaces gives the window a SharedSurface for
 * each document: the window owns that wrapper, while the recording behind it stays shared with the
 * test through made.
 */
#include "platform/recording_print_surface.h"

#include <QFontMetricsF>

#include "platform/fonts.h"

namespace tarvelo {

namespace {
constexpr double kTwipsPerInch = 1440.0;
constexpr double kDefaultPoints = 9;

// Hands the window a surface whose records stay with the test.
class SharedSurface : public PrintSurface {
 public:
  explicit SharedSurface(std::shared_ptr<RecordingPrintSurface> target) : target_(std::move(target)) {}
  // The font and width setters leave the position alone, so they need no sync.
  void setFontName(const QString& family) override { target_->setFontName(family); }
  void setFontSize(double points) override { target_->setFontSize(points); }
  void setDrawWidth(int pixels) override { target_->setDrawWidth(pixels); }
  void print(const QString& text) override { sync(); target_->print(text); back(); }
  void line(double x1, double y1, double x2, double y2) override { sync(); target_->line(x1, y1, x2, y2); back(); }
  void rectangle(double x1, double y1, double x2, double y2) override { sync(); target_->rectangle(x1, y1, x2, y2); back(); }
  void windowImage(const QImage& image) override { sync(); target_->windowImage(image); back(); }
  bool endDocument() override { sync(); const bool ok = target_->endDocument(); back(); return ok; }
  QString resultMessage() const override { return target_->resultMessage(); }
  QString errorText() const override { return target_->errorText(); }

 private:
  // Example: the window sets CurrentY to 720 on the wrapper; sync puts 720 in the recording, print
  // records y1 = 720 and moves it down one line, and back copies that new Y to the wrapper.
  void sync() { target_->setCurrentX(currentX_); target_->setCurrentY(currentY_); }
  void back() { currentX_ = target_->currentX(); currentY_ = target_->currentY(); }
  std::shared_ptr<RecordingPrintSurface> target_;
};
}  // namespace

namespace {
RecordingPrintSurface::Operation Op(RecordingPrintSurface::Kind kind) {
  RecordingPrintSurface::Operation op;
  op.kind = kind;
  return op;
}
}  // namespace

RecordingPrintSurface::RecordingPrintSurface()
    : fontName_(QString::fromUtf8("ＭＳ 明朝")), fontSize_(kDefaultPoints) {}

void RecordingPrintSurface::setFontName(const QString& family) {
  fontName_ = family;
  Operation op = Op(Kind::FontName);
  op.text = family;
  operations_.push_back(op);
}

void RecordingPrintSurface::setFontSize(double points) {
  fontSize_ = points;
  Operation op = Op(Kind::FontSize);
  op.value = points;
  operations_.push_back(op);
}

void RecordingPrintSurface::setDrawWidth(int printerPixels) {
  drawWidth_ = printerPixels;
  Operation op = Op(Kind::DrawWidth);
  op.value = printerPixels;
  operations_.push_back(op);
}

RecordingPrintSurface::Operation RecordingPrintSurface::Shape(Kind kind, double x1, double y1, double x2,
                                                              double y2) const {
  Operation op = Op(kind);
  op.x1 = x1;
  op.y1 = y1;
  op.x2 = x2;
  op.y2 = y2;
  // Each shape carries the width in force when it was recorded, so a test can check widths without
  // replaying the DrawWidth operations.
  op.drawWidth = drawWidth_;
  return op;
}

double RecordingPrintSurface::lineHeightTwips() const {
  // Measured as on a 1440-dpi device, so one device pixel is one twip.
  QImage device(1, 1, QImage::Format_Mono);
  // 1440 / 0.0254 is about 56693 dots per meter, that is 1440 dpi, so a height in device pixels is
  // already in twips; a 9 pt em is 9 x 20 = 180 twips.
  device.setDotsPerMeterX(qRound(kTwipsPerInch / 0.0254));
  device.setDotsPerMeterY(qRound(kTwipsPerInch / 0.0254));
  return QFontMetricsF(QFont(JapaneseFont(fontName_, fontSize_), &device), &device).height();
}

void RecordingPrintSurface::print(const QString& text) {
  Operation op = Op(Kind::Print);
  op.text = text;
  op.x1 = currentX_;
  op.y1 = currentY_;
  op.fontName = fontName_;
  op.fontSize = fontSize_;
  operations_.push_back(op);
  currentX_ = 0;
  currentY_ += lineHeightTwips();
}

void RecordingPrintSurface::line(double x1, double y1, double x2, double y2) {
  operations_.push_back(Shape(Kind::Line, x1, y1, x2, y2));
  currentX_ = x2;
  currentY_ = y2;
}

void RecordingPrintSurface::rectangle(double x1, double y1, double x2, double y2) {
  // As on the painting surface, a rectangle leaves the current position where it was.
  operations_.push_back(Shape(Kind::Rectangle, x1, y1, x2, y2));
}

void RecordingPrintSurface::windowImage(const QImage& image) {
  Operation op = Op(Kind::WindowImage);
  op.x1 = currentX_;
  op.y1 = currentY_;
  op.image = image;
  operations_.push_back(op);
}

bool RecordingPrintSurface::endDocument() {
  operations_.push_back(Op(Kind::EndDocument));
  currentX_ = 0;
  currentY_ = 0;
  // The EndDocument record and the position reset happen before the failure check, so a failed end
  // is still recorded, and documents_ counts only ends that succeed.
  if (!failure_.isEmpty()) return false;
  ++documents_;
  return true;
}

std::vector<RecordingPrintSurface::Operation> RecordingPrintSurface::operationsOf(Kind kind) const {
  std::vector<Operation> result;
  for (const Operation& op : operations_)
    if (op.kind == kind) result.push_back(op);
  return result;
}

PrintSurfaceFactory RecordingPrintSurfaces::factory() {
  // The lambda captures this, so the RecordingPrintSurfaces must outlive every use of the factory.
  return [this](const QString& documentName) -> std::unique_ptr<PrintSurface> {
    auto surface = std::make_shared<RecordingPrintSurface>();
    // failWith is read as each surface is made, so a change to it affects only the surfaces made
    // after it.
    if (!failWith.isEmpty()) surface->failEndDocument(failWith);
    made.push_back(surface);
    documentNames.push_back(documentName);
    return std::make_unique<SharedSurface>(surface);
  };
}

}  // namespace tarvelo
