#pragma once
// Form1, the start screen: the user opens the year folder in the folder list
// Dir1 (which records it in "tarvelo.ini") and clicks "開始", or clicks
// "新規" to record the current year. It never opens the main window itself:
// it asks for it with mainWindowRequested().
#include <QDate>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>

#include "platform/dialogs.h"

class QPushButton;

namespace tarvelo {

class DirListBox;

class StartScreen : public QWidget {
  Q_OBJECT
 public:
  using Today = std::function<QDate()>;

  // `appDir`: the program folder with a trailing '/', where "tarvelo.ini" is
  // written. `startFolder`: the folder Dir1 opens on (the current folder).
  // `today` gives the date that "新規" takes the year from.
  StartScreen(Dialogs& dialogs, const QString& appDir, const QString& startFolder,
              Today today = &QDate::currentDate, QWidget* parent = nullptr);
  ~StartScreen() override;

  // The year-folder test: the last four characters of `path` begin with "20".
  static bool IsYearFolderPath(const QString& path);
  // The last four characters of `path` (all of it when shorter).
  static QString LastFourCharacters(const QString& path);

 signals:
  // "開始" with a year folder, or "新規" after the current year was recorded.
  void mainWindowRequested();
  // "終了", or the window closed by the window system: the program ends
  // without opening the main window.
  void endProgramRequested();

 protected:
  // Closed by the window system (the screen itself has no close box): the
  // program ends, as it would otherwise run on without any window.
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void folderOpened(const QString& path);
  void startClicked();
  void secondButtonClicked();
  void writeSettings(const QString& yearFolder);

  Dialogs& dialogs_;
  QString appDir_;
  Today today_;
  QPixmap background_;
  DirListBox* dir1_;
  QPushButton* command1_;
  QPushButton* command2_;
  bool newYearMode_ = false;  // Command2 reads "新規"
};

}  // namespace tarvelo
