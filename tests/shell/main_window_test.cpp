// The main window: its layout, the load, the reset on every change of tab,
// the window print with its confirmation, the clock and the end of the program.
#include "shell/main_window.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <gtest/gtest.h>

#include <memory>

#include "entry/entry_tab.h"
#include "platform/recording_print_surface.h"
#include "platform/system_print_surface.h"
#include "platform/twips.h"
#include "shell/tab_control.h"
#include "tab/tab_page.h"
#include "shell_test_support.h"

namespace tarvelo {
namespace {

namespace fs = std::filesystem;
using Kind = RecordingPrintSurface::Kind;
using testing::AnswerAll;

// The exact prompt expected for the print question in the print-button tests.
const QString kPrintQuestion = QString::fromUtf8("画面の印刷を行います");

// A main window loaded on the sample year 2003, printing on recording surfaces.
class MainWindowTest : public ::testing::Test, public testing::TabDriver {
 protected:
  void SetUp() override {
    fixtures::CopySamples(program.path());
    AnswerAll(dialogs, kAnswerOk);
    open(surfaces.factory());
  }
  // Also called from a test body with another factory; that call replaces the window made in SetUp
  // and points the driver at the new window.
  void open(PrintSurfaceFactory factory) {
    window = std::make_unique<MainWindow>(dialogs, std::move(factory), program.appDir());
    ASSERT_TRUE(window->load()) << window->loadError().toStdString();
    testing::ShowAndWait(window.get());
    drive(window.get());
  }
  TabControl* tabs() { return window->tabs(); }
  // Switches tab as the user does, by clicking its caption.
  void showTab(int index) {
    QTabBar* bar = tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    ASSERT_EQ(tabs()->currentIndex(), index);
  }

  testing::ProgramFolder program;
  Dialogs dialogs;
  RecordingPrintSurfaces surfaces;
  std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, IsAFixedWindowFilledByTheSixTabs) {
  EXPECT_EQ(window->objectName(), QStringLiteral("Form2"));
  // The title names the year worked on; the icon comes once the window is up.
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Tarvelo — 2003年度"));
  EXPECT_TRUE(QTest::qWaitFor([this] { return !window->windowIcon().isNull(); }));
  // The designed client size in twips, converted to pixels; fixed minimum and maximum sizes equal
  // to it make the window impossible to resize.
  const QSize client = TwipsSize(11550, 7935);
  EXPECT_EQ(window->size(), client);
  EXPECT_EQ(window->minimumSize(), client);  // movable, not resizable
  EXPECT_EQ(window->maximumSize(), client);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(tabs()->objectName(), QStringLiteral("SSTab1"));
  EXPECT_EQ(tabs()->geometry(), QRect(QPoint(0, 0), client));

  // The last caption ends in two spaces, and the comparison below is exact.
  const char* const captions[] = {"入力", "日計損益", "年間推移", "決算", "メンテナンス", "掛管理  "};
  ASSERT_EQ(tabs()->count(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(tabs()->tabText(i), QString::fromUtf8(captions[i])) << i;
  EXPECT_EQ(tabs()->currentIndex(), 0);
}

TEST_F(MainWindowTest, PagesCountTheirPositionsFromTheTopLeftOfTheTabControl) {
  // Every page covers the whole control; the tab strip stays above the
  // highest designed control (the header row of the daily table at 435).
  EXPECT_LT(tabs()->tabBar()->geometry().bottom(), TwipsToPixels(435));
  for (int i = 0; i < tabs()->count(); ++i) {
    showTab(i);
    QWidget* page = tabs()->widget(i);
    // Each page, mapped into the tab control's coordinates, must start at the control's top left
    // corner and match its size.
    EXPECT_EQ(QRect(page->mapTo(tabs(), QPoint(0, 0)), page->size()), tabs()->rect()) << "page " << i;
  }
  // The designed twip rectangles, converted to pixels, are compared against the button's geometry
  // inside its parent.
  EXPECT_EQ(find("Command16")->geometry(), TwipsRect(10200, 7550, 975, 315));
  EXPECT_EQ(find("Command9")->geometry(), TwipsRect(10080, 7440, 923, 338));
  for (const char* name : {"Command16", "Command9", "Command21"}) {
    QWidget* button = find(name);
    const QRect inWindow(button->mapTo(window.get(), QPoint(0, 0)), button->size());
    // The button is mapped into window coordinates, so it must lie within the fixed window, not
    // merely within its page.
    EXPECT_TRUE(window->rect().contains(inWindow)) << name;
  }
}

TEST_F(MainWindowTest, LoadTakesTheYearFolderFromTheSettingsFile) {
  const Settings& s = window->state().settings;
  EXPECT_EQ(s.AppDir, program.appDir().toStdString());
  EXPECT_EQ(s.YearFolder, "2003");
  EXPECT_EQ(s.DataDir, program.appDir().toStdString() + "2003/");
  EXPECT_EQ(s.FileMissing, 0);
  // Currency values are compared exactly, so the factor loaded from the 2003 sample must give the
  // same value as 1.05.
  EXPECT_EQ(s.TaxFactor, Currency::fromDouble(1.05));
}

TEST_F(MainWindowTest, EveryChangeOfTabResetsTheCreditModeAndThePrintButtonOfTheCreditTab) {
  showTab(5);
  auto* command21 = find<QPushButton>("Command21");
  EXPECT_FALSE(command21->isEnabled());  // until an item is shown
  MainState& state = window->state();
  // Page 0 is cast to the entry tab to reach the state it keeps next to the shared main state.
  EntryState& entry = static_cast<EntryTab*>(window->page(0))->entryState();

  // The order leaves the credit tab, comes back to it, then leaves again, so a reset is checked
  // both on leaving the credit tab and on arriving at it.
  for (const int next : {1, 5, 0}) {
    command21->setEnabled(true);
    entry.CreditMode = 1;
    state.SelRow = 7;
    entry.SelDay = 12;
    entry.EntryKind = "SHI";
    state.PrintAnswer = 2;
    showTab(next);
    EXPECT_FALSE(command21->isEnabled()) << "to tab " << next;
    EXPECT_EQ(entry.CreditMode, 0);
    // Shared values other than the credit mode keep what they held.
    EXPECT_EQ(state.SelRow, 7);
    EXPECT_EQ(entry.SelDay, 12);
    EXPECT_EQ(entry.EntryKind, "SHI");
    EXPECT_EQ(state.PrintAnswer, 2);
  }
}

struct PrintButtonCase {
  int tab;
  const char* button;
};

class PrintButtonTest : public MainWindowTest, public ::testing::WithParamInterface<PrintButtonCase> {
 protected:
  QPushButton* showButton() {
    showTab(GetParam().tab);
    auto* button = find<QPushButton>(GetParam().button);
    button->setEnabled(true);  // Command21 waits for an item otherwise
    return button;
  }
};

TEST_P(PrintButtonTest, CancelPrintsNothing) {
  QPushButton* button = showButton();
  // From this point every dialog is answered Cancel, so the print question gets Cancel.
  AnswerAll(dialogs, kAnswerCancel);
  QTest::mouseClick(button, Qt::LeftButton);

  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].prompt, kPrintQuestion);
  EXPECT_EQ(dialogs.shown()[0].buttons, Buttons::OkCancel);
  EXPECT_EQ(dialogs.shown()[0].icon, Icon::None);
  EXPECT_EQ(window->state().PrintAnswer, kAnswerCancel);
  // On Cancel no print surface is even created.
  EXPECT_TRUE(surfaces.made.empty());
  EXPECT_EQ(tabs()->currentIndex(), GetParam().tab);
}

TEST_P(PrintButtonTest, OkPrintsOnePageWithTheWindowAsShown) {
  QPushButton* button = showButton();
  QTest::mouseClick(button, Qt::LeftButton);

  EXPECT_EQ(window->state().PrintAnswer, kAnswerOk);
  ASSERT_EQ(surfaces.made.size(), 1u);
  const RecordingPrintSurface& page = *surfaces.made[0];
  ASSERT_EQ(page.operations().size(), 2u);
  EXPECT_EQ(page.operations()[0].kind, Kind::WindowImage);
  EXPECT_EQ(page.operations()[1].kind, Kind::EndDocument);
  EXPECT_EQ(page.documents(), 1);
  // The picture is the window with the tab that is showing.
  const QImage printed = page.operations()[0].image.convertToFormat(QImage::Format_RGB32);
  const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(printed.size(), shown.size());
  EXPECT_TRUE(printed == shown);
  EXPECT_EQ(dialogs.shown().size(), 1u);  // the question only
}

// Each case pairs a tab with its print button; tabs 3 and 4 have no case here.
INSTANTIATE_TEST_SUITE_P(Buttons, PrintButtonTest,
                         ::testing::Values(PrintButtonCase{0, "Command7"}, PrintButtonCase{1, "Command16"},
                                           PrintButtonCase{2, "Command9"}, PrintButtonCase{5, "Command21"}));

TEST_F(MainWindowTest, AFailedPrintIsToldInOneMessageAndChangesNothingElse) {
  // From here every surface the recorder makes fails with this text.
  surfaces.failWith = QString::fromUtf8("用紙がありません");
  showTab(1);
  click("Command16");

  ASSERT_EQ(dialogs.shown().size(), 2u);
  EXPECT_EQ(dialogs.shown()[1].icon, Icon::Warning);
  EXPECT_TRUE(dialogs.shown()[1].prompt.contains(QString::fromUtf8("用紙がありません")));
  // The question was answered OK before the print failed, and the failure leaves that answer as it
  // was.
  EXPECT_EQ(window->state().PrintAnswer, kAnswerOk);
  EXPECT_EQ(tabs()->currentIndex(), 1);
}

TEST_F(MainWindowTest, WithoutAPrinterTheWindowBecomesAOnePagePdfBesideTheProgram) {
  const QString folder = QString::fromStdString((program.path() / "prints").string());
  // The fixed time becomes the file name's prefix: 2004-03-15 09:30:12 gives 20040315-093012.
  const QDateTime when(QDate(2004, 3, 15), QTime(9, 30, 12));
  open([folder, when](const QString& name) { return MakePdfPrintSurface(folder, name, when); });
  showTab(2);
  click("Command9");

  const fs::path pdf = program.path() / "prints" / fs::path(u8"20040315-093012_画面の印刷.pdf");
  ASSERT_TRUE(fs::exists(pdf));
  const std::string bytes = fixtures::ReadBytes(pdf);
  // rfind from position 0 can only match at the start, so this checks that the file begins with
  // %PDF.
  EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
  // The [^s] keeps /Type /Pages, the page tree node, out of the count, so only page objects are
  // counted; a count of 1 means a one-page file.
  const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
  EXPECT_EQ(QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())).count(page), 1);
  ASSERT_EQ(dialogs.shown().size(), 2u);  // the question, then where the file is
  EXPECT_TRUE(dialogs.shown()[1].prompt.contains(QString::fromStdString(pdf.string())));
}

TEST_F(MainWindowTest, EndButtonsAndTheCloseBoxEndTheProgram) {
  QSignalSpy ends(window.get(), &MainWindow::endProgramRequested);
  showTab(4);
  EXPECT_FALSE(find("Command19")->isVisible());  // until a year-end rollover completed
  showTab(0);
  click("Command8");
  EXPECT_EQ(ends.count(), 1);
  EXPECT_TRUE(dialogs.shown().empty());  // no question
  // Clearing the spy lets the count below show the close box alone.
  ends.clear();
  window->close();
  EXPECT_EQ(ends.count(), 1);
}

TEST_F(MainWindowTest, TheClockShowsDateAndTimeAndRunsOnOtherTabs) {
  auto* date = find<QLabel>("Label5");
  auto* time = find<QLabel>("Label6");

  // Dates read before and after the wait cover a test that runs across midnight.
  const QString before = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
  QTest::qWait(150);
  const QString after = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
  EXPECT_TRUE(date->text() == before || date->text() == after) << date->text().toStdString();
  // Hours have no leading zero and run from 0 to 23; minutes and seconds have two digits each.
  const QRegularExpression hms(QStringLiteral("^([0-9]|1[0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]$"));
  EXPECT_TRUE(hms.match(time->text()).hasMatch()) << time->text().toStdString();

  showTab(3);
  const QString shown = time->text();
  // A change in the time text within 2.5 seconds shows that the clock keeps ticking while tab 3 is
  // on view.
  EXPECT_TRUE(QTest::qWaitFor([&] { return time->text() != shown; }, 2500)) << "the clock stopped";
  EXPECT_TRUE(hms.match(time->text()).hasMatch()) << time->text().toStdString();
}

}  // namespace
}  // namespace tarvelo
