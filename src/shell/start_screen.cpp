#include "shell/start_screen.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <exception>

#include "core/messages.h"
#include "ledger/settings.h"
#include "platform/controls.h"
#include "platform/dir_list_box.h"
#include "platform/fonts.h"
#include "platform/resources.h"
#include "platform/twips.h"

namespace tarvelo {

namespace {
constexpr double kWidthTwips = 9615;
constexpr double kHeightTwips = 7125;
constexpr const char* kBackground = ":/start_background.png";

const QString& EndCaption() {
  static const QString caption = QString::fromUtf8("終了");
  return caption;
}
const QString& NewCaption() {
  static const QString caption = QString::fromUtf8("新規");
  return caption;
}

// Whether the program folder holds a folder that "開始" takes for a year
// (hidden folders, such as a new year being built, are not listed).
bool HoldsYearFolder(const QString& appDir) {
  const QStringList folders = QDir(appDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  return std::any_of(folders.begin(), folders.end(), &StartScreen::IsYearFolderPath);
}
}  // namespace

StartScreen::StartScreen(Dialogs& dialogs, const QString& appDir, const QString& startFolder, Today today,
                         QWidget* parent)
    // No border, no title bar, no entry in the task bar.
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      dialogs_(dialogs),
      appDir_(appDir),
      today_(std::move(today)),
      dir1_(new DirListBox(this)) {
  EnsureResources();
  background_ = QPixmap::fromImage(ResourceImage(QString::fromLatin1(kBackground)));
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Tarvelo"));
  setFixedSize(TwipsSize(kWidthTwips, kHeightTwips));

  dir1_->setObjectName(QStringLiteral("Dir1"));
  PlaceTwips(dir1_, 7080, 4680, 2055, 1560);
  QPalette listPalette = dir1_->palette();
  listPalette.setColor(QPalette::Base, QColor(224, 224, 224));
  dir1_->setPalette(listPalette);

  const QFont buttonFont = JapaneseFont(QString::fromUtf8("ＭＳ Ｐ明朝"), 11.25);
  command1_ = MakeCommandButton(this, QStringLiteral("Command1"), QString::fromUtf8("開始"), 7200, 6360, 735, 375);
  command2_ = MakeCommandButton(this, QStringLiteral("Command2"), EndCaption(), 8280, 6360, 735, 375);
  for (QPushButton* button : {command1_, command2_}) {
    button->setFont(buttonFont);
    SetButtonColour(button, QColor(0xF4, 0xF1, 0xE8));
  }

  // The picture asks for a year folder; in a program folder that holds none
  // yet there is nothing to choose, so a line beside the list says how to
  // begin.
  if (!HoldsYearFolder(appDir)) {
    MakeLabel(this, QStringLiteral("StartHint"), QString::fromStdString(FirstStartHint()), 480, 4680, 6480, 330,
              Look()
                  .withFont(JapaneseFont(QString::fromUtf8("ＭＳ Ｐゴシック"), 10.5))
                  .withAlign(Qt::AlignRight | Qt::AlignVCenter)
                  .withText(QColor(0x2E, 0x4A, 0x40)));
  }

  // Open the start folder before listening, so that opening the window does
  // not count as a change and does not rewrite the settings file.
  dir1_->setPath(startFolder);
  connect(dir1_, &DirListBox::pathChanged, this, &StartScreen::folderOpened);
  connect(command1_, &QPushButton::clicked, this, &StartScreen::startClicked);
  connect(command2_, &QPushButton::clicked, this, &StartScreen::secondButtonClicked);
}

StartScreen::~StartScreen() = default;

QString StartScreen::LastFourCharacters(const QString& path) {
  // Characters, not UTF-16 units: a folder name may hold characters outside
  // the basic plane.
  const QList<uint> chars = path.toUcs4();
  const qsizetype first = std::max<qsizetype>(0, chars.size() - 4);
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()) + first, chars.size() - first);
}

bool StartScreen::IsYearFolderPath(const QString& path) {
  return LastFourCharacters(path).startsWith(QLatin1String("20"));
}

void StartScreen::writeSettings(const QString& yearFolder) {
  WriteSettingsFile(appDir_.toStdString(), yearFolder.toStdString());
}

void StartScreen::folderOpened(const QString& path) {
  // A failure to record the folder is ignored: the user sees nothing.
  try {
    writeSettings(LastFourCharacters(path));
  } catch (const std::exception&) {
  }
}

void StartScreen::startClicked() {
  if (IsYearFolderPath(dir1_->path())) {
    emit mainWindowRequested();
    return;
  }
  dialogs_.message(QString::fromUtf8("フォルダーが選択されていません"));
  newYearMode_ = true;
  command2_->setText(NewCaption());
}

void StartScreen::secondButtonClicked() {
  if (!newYearMode_) {
    emit endProgramRequested();
    return;
  }
  const QString year = today_().toString(QStringLiteral("yyyy"));
  try {
    writeSettings(year);
  } catch (const std::exception& e) {
    // The main window would open the year recorded before: say why it cannot
    // open the new one instead.
    dialogs_.message(QString::fromStdString(YearNotRecorded(year.toStdString(), e.what())), Buttons::Ok,
                     Icon::Warning);
    return;
  }
  emit mainWindowRequested();
}

void StartScreen::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  emit endProgramRequested();
}

void StartScreen::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  if (background_.isNull())
    painter.fillRect(rect(), QColor(0xF4, 0xF1, 0xE8));
  else
    painter.drawPixmap(rect(), background_);
}

void StartScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = geometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
}

}  // namespace tarvelo
