// The entry tab as the user sees it: every control inside the page and below
// the tab strip, no two controls on top of each other, no caption or figure
// cut off. With TARVELO_SCREENSHOT_DIR set, the filled tab is saved there as
// entry_tab.png for a look by eye.
#include <QDir>
#include <QFontMetrics>
#include <QFrame>
#include <QPixmap>

#include "entry_tab_harness.h"

namespace tarvelo::testing {
namespace {

// Width a text needs in a control, against the width the control offers it.
int Needed(const QWidget* w, const QString& text) { return w->fontMetrics().horizontalAdvance(text); }

int Offered(const QWidget* w) {
  if (auto* f = qobject_cast<const QFrame*>(w)) return f->contentsRect().width();
  if (qobject_cast<const QLineEdit*>(w)) return w->width() - 8;  // frame, padding and text margins
  return w->width() - 4;                                          // button bevel
}

class EntryLayoutTest : public EntryTabTest {
 protected:
  // A filled screen with long names and large figures.
  void fill() {
    writeMonth("M-12URI.DAT", {{"株式会社ｱｵﾊﾞ, 本社", "外掛月末", {{1, "123456789"}, {31, "-98765432"}}, {{25, "3000"}}},
                               {"①番館～カフェ", "内現**", {{4, "1050"}}, {{4, "1050"}}}});
    choose("売上", 12, 0, 28);
    typeLine(0, "12", "9876543");
    typeLine(1, "-2", "250");
  }
};

TEST_F(EntryLayoutTest, EveryControlFitsAndNothingOverlaps) {
  fill();
  const QRect page(QPoint(0, 0), TwipsSize(11550, 7935));
  const int tabStrip = TwipsToPixels(400);
  const QList<QWidget*> controls = tab_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (QWidget* w : controls) {
    if (w->isWindow() || w->objectName().isEmpty()) continue;
    EXPECT_TRUE(page.contains(w->geometry())) << w->objectName().toStdString();
    EXPECT_GE(w->y(), tabStrip) << w->objectName().toStdString();
  }

  // Siblings do not overlap; only the bar lies inside its frame.
  std::vector<QWidget*> groups = {tab_.get(), find<QWidget>("Frame1"), find<QWidget>("Frame2")};
  for (QWidget* parent : groups) {
    const QList<QWidget*> kids = parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (int i = 0; i < kids.size(); ++i)
      for (int j = i + 1; j < kids.size(); ++j) {
        const QString a = kids[i]->objectName(), b = kids[j]->objectName();
        if (a.isEmpty() || b.isEmpty() || (a + b).contains("Shape4")) continue;
        EXPECT_FALSE(kids[i]->geometry().intersects(kids[j]->geometry())) << a.toStdString() << " / " << b.toStdString();
      }
  }

  for (QWidget* w : tab_->findChildren<QWidget*>()) {
    const QString shown = ShownText(w).value_or(QString());
    if (shown.isEmpty()) continue;
    EXPECT_LE(Needed(w, shown), Offered(w)) << w->objectName().toStdString() << ": " << shown.toStdString();
  }

  const QByteArray dir = qgetenv("TARVELO_SCREENSHOT_DIR");
  if (!dir.isEmpty()) tab_->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath("entry_tab.png"));
}

}  // namespace
}  // namespace tarvelo::testing
