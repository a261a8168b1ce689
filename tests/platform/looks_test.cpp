// The designed colours of labels, frames and option buttons, as painted.
#include "platform/looks.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/controls.h"

namespace tarvelo {
namespace {

// One control to paint: `name` becomes the test's suffix, `make` builds the control, and two
// sampled pixels give its expected colours.
struct LookCase {
  const char* name;
  // Makes the control (60 x 20 pixels) on the parent.
  std::function<QWidget*(QWidget*)> make;
  QColor edge;    // the pixel in the middle of the top edge
  QColor inside;  // the pixel two in from the top left corner
};

class LookTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(LookTest, PaintsTheDesignedColours) {
  auto parent = std::make_unique<QWidget>();
  QWidget* control = GetParam().make(parent.get());
  // At 60 × 20, pixel (30, 0) is the middle of the top edge and (2, 2) is just inside any
  // one-pixel border.
  control->setGeometry(0, 0, 60, 20);
  const QImage image = control->grab().toImage();
  // Colours are compared as "#rrggbb" text from `name()`. This ignores alpha and shows readable
  // values on failure.
  EXPECT_EQ(image.pixelColor(30, 0).name().toStdString(), GetParam().edge.name().toStdString());
  EXPECT_EQ(image.pixelColor(2, 2).name().toStdString(), GetParam().inside.name().toStdString());
}

QPushButton* OptionButton(QWidget* parent, bool checked) {
  // The 900 × 300 twips given here are replaced by the test's setGeometry. Only the button's look
  // matters.
  QPushButton* button = MakeOptionButton(parent, QStringLiteral("Option1(0)"), QStringLiteral("1"), 0, 0, 900, 300);
  button->setChecked(checked);
  return button;
}

INSTANTIATE_TEST_SUITE_P(
    Controls, LookTest,
    ::testing::Values(
        LookCase{"BorderedLabel",
                 [](QWidget* parent) {
                   // The border colour is expected on the edge and the fill inside. The right-hand
                   // padding does not reach either sampled pixel.
                   return MakeLabel(parent, {}, {}, 0, 0, 900, 300,
                                    Look()
                                        .withText(Qt::black)
                                        .withFill(QColor(0xee, 0xf2, 0xf7))
                                        .withBorder(QColor(0xb5, 0xc0, 0xd0))
                                        .withPadding(QMargins(0, 0, 4, 0)));
                 },
                 QColor(0xb5, 0xc0, 0xd0), QColor(0xee, 0xf2, 0xf7)},
        LookCase{"ColouredLabel",
                 [](QWidget* parent) {
                   auto* label = new QLabel(parent);
                   // Both sampled pixels are expected in the first colour given. On this empty
                   // label that colour covers the edge as well as the inside, and the second
                   // colour shows in neither pixel.
                   SetColours(label, QColor(0x00, 0x4d, 0x1a), QColor(0xff, 0xff, 0xc0));
                   return label;
                 },
                 QColor(0x00, 0x4d, 0x1a), QColor(0x00, 0x4d, 0x1a)},
        LookCase{"FilledFrame",
                 [](QWidget* parent) {
                   auto* frame = new QFrame(parent);
                   // The first colour is expected on the frame's edge and the second inside it.
                   SetFrameLook(frame, Qt::black, QColor(0x2e, 0x6f, 0xc0));
                   return frame;
                 },
                 Qt::black, QColor(0x2e, 0x6f, 0xc0)},
        LookCase{"CheckedOptionButton", [](QWidget* parent) { return OptionButton(parent, true); },
                 QColor(0x10, 0x28, 0x4a), QColor(0x1f, 0x4e, 0x8c)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OptionButtonLook, AnUncheckedButtonKeepsTheStyleOfTheOtherButtons) {
  QWidget parent;
  QPushButton* option = OptionButton(&parent, false);
  auto* plain = new QPushButton(QStringLiteral("1"), &parent);
  // Auto-default is turned off so the plain button is drawn as an ordinary button, with nothing
  // extra for default-button status.
  plain->setAutoDefault(false);
  plain->setGeometry(option->geometry());
  // The images must match in size, format and every pixel. The unchecked option button may differ
  // in no way from the plain one.
  EXPECT_EQ(option->grab().toImage(), plain->grab().toImage());
}

TEST(TextColour, ColoursTheTextAlone) {
  QLabel label(QStringLiteral("■■■■"));
  SetTextColour(&label, Qt::red);
  label.resize(60, 20);
  const QImage image = label.grab().toImage();
  int red = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) red += image.pixelColor(x, y) == QColor(Qt::red);
  EXPECT_GT(red, 20);
  // Pixel (59, 0) lies in the background at the top edge. It must not turn red, so only the glyphs
  // take the colour.
  EXPECT_NE(image.pixelColor(59, 0), QColor(Qt::red)) << "the background stays as it was";
}

}  // namespace
}  // namespace tarvelo
