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

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

class AnalysisWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixtures::CopySamples(program.path());
    testing::AnswerAll(dialogs, kAnswerOk);
    window = std::make_unique<MainWindow>(dialogs, surfaces.factory(), program.appDir());
    ASSERT_TRUE(window->load()) << window->loadError().toStdString();
    testing::ShowAndWait(window.get());
  }
  void showTab(int index) {
    QTabBar* bar = window->tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    ASSERT_EQ(window->tabs()->currentIndex(), index);
  }
  template <typename T = QWidget>
  T& get(const QString& name) {
    T* w = window->findChild<T*>(name);
    if (w == nullptr) throw std::logic_error("no control " + name.toStdString());
    return *w;
  }
  void click(const QString& name) { QTest::mouseClick(&get<QAbstractButton>(name), Qt::LeftButton); }
  void clickFirstItem() {
    QListWidget& list = get<QListWidget>(U("List2"));
    ASSERT_GT(list.count(), 0);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
  }

  testing::ProgramFolder program;
  Dialogs dialogs;
  RecordingPrintSurfaces surfaces;
  std::unique_ptr<MainWindow> window;
};

TEST_F(AnalysisWindowTest, ChangingTabEmptiesBothAnalysisTabs) {
  showTab(1);
  click(U("Option3(4)"));
  ASSERT_FALSE(get<QLabel>(U("Label15")).text().isEmpty());
  showTab(2);
  click(U("Option4(0)"));
  clickFirstItem();
  ASSERT_FALSE(get<QLabel>(U("Label43")).text().isEmpty());

  showTab(0);
  showTab(1);
  EXPECT_EQ(get<QLabel>(U("Label15")).text(), QString());
  EXPECT_EQ(get<QLabel>(U("Label14(309)")).text(), QString());
  EXPECT_FALSE(get<QAbstractButton>(U("Option3(4)")).isChecked());
  showTab(2);
  EXPECT_EQ(get<QListWidget>(U("List2")).count(), 0);
  EXPECT_EQ(get<QLabel>(U("Label43")).text(), QString());
  EXPECT_FALSE(get(U("Command11")).isEnabled());
  EXPECT_FALSE(get<QAbstractButton>(U("Option4(0)")).isChecked());
}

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
  QWidget& picture = get(U("Picture1"));
  const QPoint origin = picture.mapTo(window.get(), QPoint(0, 0));
  int navy = 0;
  for (int y = origin.y() + 1; y < origin.y() + TwipsToPixels(kTrendBaseline); ++y)
    for (int x = origin.x() + 1; x < origin.x() + picture.width() - 1; ++x)
      navy += printed.pixelColor(x, y) == QColor(0x00, 0x00, 0x80);
  EXPECT_GT(navy, 0);
}

}  // namespace
}  // namespace tarvelo
