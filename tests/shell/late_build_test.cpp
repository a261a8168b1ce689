// Pages build their controls when first shown. A page built late must equal
// one built at start and reset on every change of tab since: same controls,
// texts, states and positions after the same clicks.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/recording_print_surface.h"
#include "shell/main_window.h"
#include "shell/tab_control.h"
#include "tab/tab_page.h"
#include "shell_test_support.h"

namespace tarvelo {
namespace {

// What a user can see of one control.
struct ControlView {
  // Every field takes part in the defaulted equality below, so two snapshots differ if any one of
  // them differs, down to the font string or the style sheet.
  QString name;
  QString className;
  QString text;
  QStringList lines;
  bool enabled = false;
  bool visible = false;
  bool checked = false;
  QRect geometry;
  QString font;
  QString styleSheet;
  bool operator==(const ControlView&) const = default;
};

// Google Test finds this overload by argument-dependent lookup and uses it to print a differing
// ControlView; it prints the number of list rows rather than the rows, and leaves out the style
// sheet.
void PrintTo(const ControlView& c, std::ostream* os) {
  *os << c.name.toStdString() << " (" << c.className.toStdString() << ") text=\"" << c.text.toStdString()
      << "\" lines=" << c.lines.size() << " enabled=" << c.enabled << " visible=" << c.visible
      << " checked=" << c.checked << " at " << c.geometry.x() << "," << c.geometry.y() << " "
      << c.geometry.width() << "x" << c.geometry.height() << " font=" << c.font.toStdString();
}

// The first cast that matches wins; any other class, list widgets included, gives an empty string,
// and a combo box gives only its current text, not its items.
QString TextOf(const QWidget* w) {
  if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(w)) return edit->text();
  if (auto* combo = qobject_cast<const QComboBox*>(w)) return combo->currentText();
  return {};
}

// Rows of a list widget in display order; empty for any other class, so this field only tells
// lists apart.
QStringList LinesOf(const QWidget* w) {
  QStringList out;
  if (auto* list = qobject_cast<const QListWidget*>(w)) {
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  }
  return out;
}

// findChildren searches recursively, so controls inside frames are included, and vector equality
// depends on order: the late build must create its named controls in the same order as the early
// one.
std::vector<ControlView> Snapshot(const QWidget* page) {
  std::vector<ControlView> out;
  for (const QWidget* w : page->findChildren<QWidget*>()) {
    if (w->objectName().isEmpty()) continue;  // Qt's own inner widgets
    ControlView c;
    c.name = w->objectName();
    c.className = QString::fromLatin1(w->metaObject()->className());
    // The clock ticks between the two snapshots; its labels are compared
    // for everything but their text.
    const bool clock = c.name == QLatin1String("Label5") || c.name == QLatin1String("Label6");
    c.text = clock ? QString() : TextOf(w);
    c.lines = LinesOf(w);
    c.enabled = w->isEnabled();
    // Visibility is taken relative to the page rather than the screen, so the answer does not
    // depend on whether the page's tab is the one on view.
    c.visible = w->isVisibleTo(page);
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) c.checked = button->isChecked();
    // Position is measured from the page's top left rather than from the parent, so a control
    // keeps its place in the comparison wherever it sits in nesting.
    c.geometry = QRect(w->mapTo(page, QPoint(0, 0)), w->size());
    c.font = w->font().toString();
    c.styleSheet = w->styleSheet();
    out.push_back(c);
  }
  return out;
}

class LateBuildTest : public ::testing::Test {
 protected:
  // The early window is built completely before either window is shown, and the late window is
  // left to build on demand; both load the same copied samples, and every dialog is answered OK.
  void SetUp() override {
    fixtures::CopySamples(program.path());
    testing::AnswerAll(dialogs, kAnswerOk);
    early = open();
    for (int i = 0; i < MainWindow::kTabCount; ++i) early->page(i)->ensureBuilt();
    late = open();
    testing::ShowAndWait(early.get());
    testing::ShowAndWait(late.get());
  }

  std::unique_ptr<MainWindow> open() {
    auto window = std::make_unique<MainWindow>(dialogs, surfaces.factory(), program.appDir());
    // EXPECT rather than ASSERT, because fatal assertions only work in functions returning void; a
    // failed load is reported and the window is still returned.
    EXPECT_TRUE(window->load()) << window->loadError().toStdString();
    return window;
  }

  static void showTab(MainWindow& window, int index) {
    QTabBar* bar = window.tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    ASSERT_EQ(window.tabs()->currentIndex(), index);
  }

  testing::ProgramFolder program;
  Dialogs dialogs;
  RecordingPrintSurfaces surfaces;
  std::unique_ptr<MainWindow> early;
  std::unique_ptr<MainWindow> late;
};

TEST_F(LateBuildTest, OnlyThePageOnViewIsBuiltAtStart) {
  EXPECT_TRUE(late->page(0)->isBuilt());
  for (int i = 1; i < MainWindow::kTabCount; ++i) {
    EXPECT_FALSE(late->page(i)->isBuilt()) << "page " << i;
    EXPECT_TRUE(late->page(i)->findChildren<QWidget*>().isEmpty()) << "page " << i;
  }
}

TEST_F(LateBuildTest, APageBuiltOnItsFirstShowEqualsOneBuiltAtStart) {
  // Every tab is reached at least once, some from different tabs and twice.
  for (const int tab : {4, 0, 2, 5, 1, 3, 0, 5, 4}) {
    showTab(*early, tab);
    showTab(*late, tab);
    for (int i = 0; i < MainWindow::kTabCount; ++i) {
      // Pages the late window has not reached yet are skipped; once a page is built, it is
      // compared again after each later change of tab, so it must also keep matching through every
      // reset.
      if (!late->page(i)->isBuilt()) continue;
      const std::vector<ControlView> expected = Snapshot(early->page(i));
      EXPECT_EQ(Snapshot(late->page(i)), expected) << "page " << i << " after the change to tab " << tab;
    }
  }
}

}  // namespace
}  // namespace tarvelo
