// Takes the screenshots of the package's metadata and of the README from the
// real windows, drawn offscreen over the sample year folder 2003:
//   cmake --build <build> --target tarvelo_screenshots
//   QT_QPA_PLATFORM=offscreen <build>/packaging/screenshots/tarvelo_screenshots
//       tests/fixtures/samples packaging/screenshots
// Writes start-screen.png, main-window.png (the entry tab with May's sales of
// one customer and a day's figures in the calculator), settlement.png,
// consumption-tax.png, income-statement.png and maintenance.png.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <iterator>
#include <utility>
#include <filesystem>

#include "platform/dialogs.h"
#include "platform/font_set.h"
#include "platform/fonts.h"
#include "platform/recording_print_surface.h"
#include "shell/main_window.h"
#include "shell/start_screen.h"
#include "shell/tab_control.h"

namespace {

using namespace tarvelo;

template <typename T>
T* Find(QWidget* root, const QString& name) {
  T* w = root->findChild<T*>(name);
  if (!w) {
    std::fprintf(stderr, "no control %s\n", qPrintable(name));
    std::exit(1);
  }
  return w;
}

void Click(QWidget* root, const QString& name) {
  QTest::mouseClick(Find<QAbstractButton>(root, name), Qt::LeftButton);
}

void Save(QWidget* window, const QString& file) {
  QApplication::processEvents();
  if (!window->grab().save(file)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    std::exit(1);
  }
  std::printf("%s\n", qPrintable(file));
}

// Types a figure into a box of the calculator and presses Enter.
void Type(QWidget* root, const QString& name, const QString& figure) {
  auto* box = Find<QLineEdit>(root, name);
  box->setFocus();
  QTest::keyClicks(box, figure);
  QTest::keyClick(box, Qt::Key_Return);
}

void ShowTab(MainWindow& window, int index) {
  QTabBar* bar = window.tabs()->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

}  // namespace

int main(int argc, char** argv) {
  UseProgramFontSet();
  QApplication app(argc, argv);
  InstallFontSubstitutions();
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <sample program folder> <output folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path samples = argv[1];
  const QString out = QDir(QString::fromLocal8Bit(argv[2])).absolutePath() + QLatin1Char('/');

  // A program folder of its own, so that nothing in the samples changes.
  QTemporaryDir temp;
  const std::filesystem::path program = std::filesystem::path(temp.path().toStdString()) / "Tarvelo";
  std::filesystem::create_directories(program);
  std::filesystem::copy(samples / "2003", program / "2003", std::filesystem::copy_options::recursive);
  std::filesystem::copy_file(samples / "tarvelo.ini", program / "tarvelo.ini");
  const QString appDir = QString::fromStdString(program.string() + "/");
  // The folder lists that open on the current folder show the program folder,
  // as when the program is started from its menu entry.
  QDir::setCurrent(QString::fromStdString(program.string()));

  Dialogs dialogs;
  dialogs.setScriptedAnswerer([](const Dialogs::Shown&) { return kAnswerCancel; });
  RecordingPrintSurfaces surfaces;

  {
    StartScreen start(dialogs, appDir, QString::fromStdString(program.string()));
    start.show();
    (void)QTest::qWaitForWindowExposed(&start);
    Save(&start, out + QStringLiteral("start-screen.png"));
  }

  MainWindow window(dialogs, surfaces.factory(), appDir);
  if (!window.load()) {
    std::fprintf(stderr, "%s\n", qPrintable(window.loadError()));
    return 1;
  }
  window.show();
  (void)QTest::qWaitForWindowExposed(&window);

  // The entry tab: May's sales, the first customer, the 10th chosen.
  Click(&window, QStringLiteral("Command1"));
  Click(&window, QStringLiteral("Option1(4)"));
  auto* items = Find<QListWidget>(&window, QStringLiteral("List1"));
  if (items->count() > 0) {
    QListWidgetItem* item = items->item(0);
    QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, items->visualItemRect(item).center());
  }
  Click(&window, QStringLiteral("Option2(9)"));
  // Two lines of the day's sales in the calculator, not yet posted.
  Type(&window, QStringLiteral("Text4(0)"), QStringLiteral("3"));
  Type(&window, QStringLiteral("Text5(0)"), QStringLiteral("1200"));
  Type(&window, QStringLiteral("Text4(1)"), QStringLiteral("2"));
  Type(&window, QStringLiteral("Text5(1)"), QStringLiteral("850"));
  Save(&window, out + QStringLiteral("main-window.png"));

  ShowTab(window, 3);
  Click(&window, QStringLiteral("Command12"));
  Save(&window, out + QStringLiteral("settlement.png"));

  // The two windows of the year for the tax office, opened from that tab.
  const std::pair<const char*, const char*> yearWindows[] = {{"ComShohizei", "Shohizei"}, {"ComShushi", "Shushi"}};
  const char* const yearWindowFiles[] = {"consumption-tax.png", "income-statement.png"};
  for (std::size_t i = 0; i < std::size(yearWindows); ++i) {
    Click(&window, QString::fromLatin1(yearWindows[i].first));
    QWidget* yearWindow = Find<QWidget>(&window, QString::fromLatin1(yearWindows[i].second));
    (void)QTest::qWaitForWindowExposed(yearWindow);
    Save(yearWindow, out + QString::fromLatin1(yearWindowFiles[i]));
    yearWindow->close();
  }

  // The maintenance tab with the sales items listed.
  ShowTab(window, 4);
  Click(&window, QStringLiteral("Option6(0)"));
  Save(&window, out + QStringLiteral("maintenance.png"));
  return 0;
}
