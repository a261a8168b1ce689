#include "shell/main_window.h"

#include <QCloseEvent>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <exception>

#include "analysis/daily_profit_tab.h"
#include "analysis/trend_tab.h"
#include "core/error.h"
#include "credit/credit_tab.h"
#include "entry/entry_tab.h"
#include "ledger/settings.h"
#include "maintenance/maintenance_tab.h"
#include "platform/print_document.h"
#include "platform/resources.h"
#include "platform/twips.h"
#include "platform/window_image.h"
#include "settlement/settlement_tab.h"
#include "shell/tab_control.h"

namespace tarvelo {

namespace {
constexpr double kClientWidthTwips = 11550;
constexpr double kClientHeightTwips = 7935;
}  // namespace

MainWindow::MainWindow(Dialogs& dialogs, PrintSurfaceFactory printSurfaces, const QString& appDir,
                       QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      dialogs_(dialogs),
      printSurfaces_(std::move(printSurfaces)),
      appDir_(appDir),
      tabs_(new TabControl(this)) {
  EnsureResources();
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Tarvelo"));
  // The designed client area; the window can be moved, not resized.
  setFixedSize(TwipsSize(kClientWidthTwips, kClientHeightTwips));
  PlaceTwips(tabs_, 0, 0, kClientWidthTwips, kClientHeightTwips);

  pages_ = {new EntryTab(state_, dialogs_, printSurfaces_), new DailyProfitTab(state_, dialogs_),
            new TrendTab(state_, dialogs_),   new SettlementTab(state_, dialogs_, printSurfaces_),
            new MaintenanceTab(state_, dialogs_), new CreditTab(state_, dialogs_)};
  const char* const captions[kTabCount] = {"入力", "日計損益", "年間推移", "決算", "メンテナンス", "掛管理  "};
  for (int i = 0; i < kTabCount; ++i) {
    tabs_->addTab(pages_[i], QString::fromUtf8(captions[i]));
    connect(pages_[i], &TabPage::printWindowRequested, this, &MainWindow::GamenCopy);
    connect(pages_[i], &TabPage::endProgramRequested, this, &MainWindow::endProgramRequested);
  }
  tabs_->setCurrentIndex(0);
  connect(tabs_, &QTabWidget::currentChanged, this, &MainWindow::resetAllTabs);
}

MainWindow::~MainWindow() = default;

bool MainWindow::load() {
  try {
    state_.settings = LoadSettings(appDir_.toStdString());
  } catch (const std::exception& e) {
    loadError_ = QString::fromUtf8(e.what());
    return false;
  }
  // The year worked on, so that a user with two years in mind knows where a
  // posting goes.
  setWindowTitle(QString::fromUtf8("Tarvelo — %1年度").arg(QString::fromStdString(state_.settings.YearFolder)));
  for (TabPage* page : pages_) page->settingsLoaded();
  return true;
}

void MainWindow::resetAllTabs() {
  // Step by step across all pages, so the designed order of the whole reset
  // holds whichever page owns a control.
  for (ResetStep step : kResetOrder) {
    for (TabPage* page : pages_) page->resetStep(step);
  }
}

void MainWindow::GamenCopy() {
  state_.PrintAnswer = static_cast<std::int16_t>(dialogs_.message(QString::fromUtf8("画面の印刷を行います"), Buttons::OkCancel));
  if (state_.PrintAnswer != kAnswerOk) return;

  const QImage image = WindowImage(this);
  PrintDocument(dialogs_, printSurfaces_, QString::fromUtf8("画面の印刷"),
                [&image](PrintSurface& surface) { surface.windowImage(image); });
}

void MainWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  // The icon is read once the window is on screen, so that reading it does
  // not delay the window.
  if (iconSet_) return;
  iconSet_ = true;
  QTimer::singleShot(0, this, [this] {
    setWindowIcon(QIcon(QPixmap::fromImage(ResourceImage(QStringLiteral(":/tarvelo.png")))));
  });
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  emit endProgramRequested();
}

}  // namespace tarvelo
