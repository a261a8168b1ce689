// Both analysis tabs inside the main window over the sample year: the reset
// on a change of tab empties them, and the window print carries the bars.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <gtest/gtest.h>

#include <memory>

#include "analysis/trend_figures.h"
#include "platform/recording_print_surface.h"
#include "platform/twips.h"
#include "shell/main_window.h"
#include "shell/shell_test_support.h"
#include "shell/tab_control.h"

namespace tarvelo {
namespace {

using testing::U;

class AnalysisWindowTest : public ::testing::Test, public testing::TabDriver {
 protected:
  // The sample files are copied before the window is made, and load() must succeed before anything
  // is shown. Every dialog is answered with OK, and every print surface the window asks for is
  // recorded in `surfaces`.
  void SetUp() override {
    fixtures::CopySamples(program.path());
    testing::AnswerAll(dialogs, kAnswerOk);
    window = std::make_unique<MainWindow>(dialogs, surfaces.factory(), program.appDir());
    ASSERT_TRUE(window->load()) << window->loadError().toStdString();
    testing::ShowAndWait(window.get());
    drive(window.get());
  }
  // Clicks the middle of the tab's rectangle on the bar as a user would, so the window's own
  // tab-change handling runs its reset. The assert then confirms that the click landed.
  void showTab(int index) {
    QTabBar* bar = window->tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    ASSERT_EQ(window->tabs()->currentIndex(), index);
  }
  void clickFirstItem() { clickLine(U("List2"), 0); }

  testing::ProgramFolder program;
  Dialogs dialogs;
  RecordingPrintSurfaces surfaces;
  std::unique_ptr<MainWindow> window;
};

// Both analysis tabs are filled first, so the emptied labels, list, command and options checked
// afterwards can only come from the reset that runs when the test goes to tab 0 and back.
TEST_F(AnalysisWindowTest, ChangingTabEmptiesBothAnalysisTabs) {
  showTab(1);
  click(U("Option3(4)"));
  ASSERT_FALSE(text(U("Label15")).isEmpty());
  showTab(2);
  click(U("Option4(0)"));
  clickFirstItem();
  ASSERT_FALSE(text(U("Label43")).isEmpty());

  showTab(0);
  showTab(1);
  EXPECT_EQ(text(U("Label15")), QString());
  EXPECT_EQ(text(U("Label14(309)")), QString());
  EXPECT_FALSE(checked(U("Option3(4)")));
  showTab(2);
  EXPECT_EQ(find<QListWidget>(U("List2"))->count(), 0);
  EXPECT_EQ(text(U("Label43")), QString());
  EXPECT_FALSE(enabled(U("Command11")));
  EXPECT_FALSE(checked(U("Option4(0)")));
}

// This sequence must produce exactly one print surface holding exactly one window image, and the
// bars are looked for in that image.
TEST_F(AnalysisWindowTest, WindowPrintCarriesTheBars) {
  showTab(2);
  click(U("Option4(0)"));
  click(U("Command11"));
  click(U("Command9"));
  ASSERT_EQ(surfaces.made.size(), 1u);
  const auto images = surfaces.made[0]->operationsOf(RecordingPrintSurface::Kind::WindowImage);
  ASSERT_EQ(images.size(), 1u);
  const QImage& printed = images[0].image;

  // Navy pixels inside the picture, above the baseline.
  QWidget* picture = find(U("Picture1"));
  // The image covers the whole window, so the picture's top-left corner is mapped into window
  // coordinates. The scan starts one pixel inside the left and top edges, stops one pixel short of
  // the right edge, and ends at the baseline converted from twips.
  const QPoint origin = picture->mapTo(window.get(), QPoint(0, 0));
  int navy = 0;
  for (int y = origin.y() + 1; y < origin.y() + TwipsToPixels(kTrendBaseline); ++y)
    for (int x = origin.x() + 1; x < origin.x() + picture->width() - 1; ++x)
      navy += printed.pixelColor(x, y) == QColor(0x00, 0x00, 0x80);
  EXPECT_GT(navy, 0);
}

}  // namespace
}  // namespace tarvelo
