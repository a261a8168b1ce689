// The one way controls are made: names of control arrays, what a Look gives
// a control, and option groups emptied without a click.
#include "platform/controls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/twips.h"

namespace tarvelo {
namespace {

// One row of the table: a control array's base name, an element index and the name that element
// must get.
struct IndexedNameCase {
  const char* name;
  int index;
  const char* expected;
};

class IndexedNameTest : public ::testing::TestWithParam<IndexedNameCase> {};

TEST_P(IndexedNameTest, NamesTheElementOfTheArray) {
  // The index follows the base name in parentheses, with no padding or separator: "Label14" and
  // 279 give "Label14(279)".
  EXPECT_EQ(IndexedName(QString::fromLatin1(GetParam().name), GetParam().index).toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Names, IndexedNameTest,
                         ::testing::Values(IndexedNameCase{"Text1", 0, "Text1(0)"},
                                           IndexedNameCase{"Label108", 27, "Label108(27)"},
                                           IndexedNameCase{"Label14", 279, "Label14(279)"}));

// How many pixels of `image` have exactly `colour`.
int Count(const QImage& image, const QColor& colour) {
  // Only pixels of exactly `colour` count. Blended pixels at the edges of glyphs do not, so a
  // count above a threshold means solid areas of that colour.
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
  return n;
}

TEST(MakeLabel, AWindowFillPaintsTheTextInTheLooksColour) {
  QWidget parent;
  // The four solid squares give enough red pixels to count. Pixel (0, 0) lies outside every glyph,
  // so it shows the Window-role fill.
  QLabel* label = MakeLabel(&parent, QStringLiteral("Label15"), QStringLiteral("■■■■"), 0, 0, 900, 300,
                            Look().withText(Qt::red).withFill(Qt::yellow, Look::FillRole::Window));
  const QImage image = label->grab().toImage();
  EXPECT_GT(Count(image, Qt::red), 20) << "the text";
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::yellow)) << "the background";
}

TEST(MakeLabel, KeepsItsTextInsideItsBorderAndPadding) {
  QWidget parent;
  QLabel* label = MakeLabel(&parent, QStringLiteral("Label106(0)"), {}, 1440, 720, 1650, 315,
                            Look().withBorder(Qt::black).withPadding(QMargins(2, 0, 4, 0)));
  EXPECT_EQ(label->objectName(), QStringLiteral("Label106(0)"));
  // Position and size are given in twips. The same twips through TwipsRect must give the same
  // pixel rectangle.
  EXPECT_EQ(label->geometry(), TwipsRect(1440, 720, 1650, 315));
  // The expected margins are the padding plus one pixel on each side for the border: left 2+1=3,
  // top 0+1=1, right 4+1=5, bottom 0+1=1.
  EXPECT_EQ(label->contentsMargins(), QMargins(3, 1, 5, 1));
}

TEST(MakeBox, TakesItsPlaceFontAlignmentAndColours) {
  QWidget parent;
  const QFont font(QStringLiteral("Sans"), 11);
  QLineEdit* box = MakeBox(&parent, QStringLiteral("Text6"), 1800, 5280, 1320, 315,
                           Look().withFont(font).withAlign(Qt::AlignRight).withText(Qt::blue).withFill(Qt::cyan));
  EXPECT_EQ(box->geometry(), TwipsRect(1800, 5280, 1320, 315));
  EXPECT_EQ(box->font().family(), font.family());
  // 11 is the point size given to the font, compared as a float point size.
  EXPECT_EQ(box->font().pointSizeF(), 11);
  EXPECT_EQ(box->alignment(), Qt::AlignRight);
  // Base is the role a QLineEdit fills its field with, and Text the role its text is drawn in.
  EXPECT_EQ(box->palette().color(QPalette::Base), QColor(Qt::cyan));
  EXPECT_EQ(box->palette().color(QPalette::Text), QColor(Qt::blue));
}

TEST(MakeTextView, ShowsLinesToSelectAndCopyButNotToChange) {
  QWidget parent;
  QPlainTextEdit* view = MakeTextView(&parent, QStringLiteral("ShohizeiRates"), 240, 900, 6600, 3260);
  EXPECT_EQ(view->geometry(), TwipsRect(240, 900, 6600, 3260));
  const QString lines = QString::fromUtf8("税率          10%\n売上    8,765,432");
  view->setPlainText(lines);
  view->setFocus();
  // Typing and Delete with focus on the view would change an editable text. The unchanged text
  // below shows the view refuses edits.
  QTest::keyClicks(view, QStringLiteral("12"));
  QTest::keyClick(view, Qt::Key_Delete);
  EXPECT_EQ(view->toPlainText(), lines);
  EXPECT_EQ(view->lineWrapMode(), QPlainTextEdit::NoWrap) << "a long line keeps its columns";
  // Although edits are refused, selecting all and copying must still put the whole text on the
  // clipboard.
  view->selectAll();
  view->copy();
  EXPECT_EQ(QApplication::clipboard()->text(), lines);
}

TEST(ClearOptionGroup, UnchecksEveryButtonWithoutAClickAndKeepsTheGroupExclusive) {
  QWidget parent;
  QButtonGroup group;
  for (int i = 0; i < 3; ++i)
    group.addButton(MakeOptionButton(&parent, IndexedName(QStringLiteral("Option3"), i), {}, 0, 0, 555, 315), i);
  group.button(1)->setChecked(true);
  // idClicked is counted so the test can show that clearing the group emits no click.
  QSignalSpy clicks(&group, &QButtonGroup::idClicked);

  ClearOptionGroup(&group);

  // An exclusive group normally keeps its checked button checked, so this shows the clear really
  // emptied it.
  for (QAbstractButton* button : group.buttons()) EXPECT_FALSE(button->isChecked());
  EXPECT_TRUE(group.exclusive());
  EXPECT_EQ(clicks.count(), 0);
  // Checking 2 and then 0 must leave only 0 checked, which proves exclusivity works again after
  // the clear.
  group.button(2)->setChecked(true);
  group.button(0)->setChecked(true);
  EXPECT_FALSE(group.button(2)->isChecked()) << "one choice at a time again";
}

}  // namespace
}  // namespace tarvelo
