// Helper of cups_print_test.sh: prints the image of a small window on the
// default printer through the program's real print path, as "画面の印刷"
// does. Exit codes: 0 printed on a printer; 1 the print failed; 2 there was
// no default printer, so the page went to the PDF fallback instead.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPrinterInfo>
#include <QVBoxLayout>
#include <cstdio>

#include "platform/fonts.h"
#include "platform/print_surface.h"
#include "platform/window_image.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  tarvelo::InstallFontSubstitutions();
  if (argc < 2) {
    std::fprintf(stderr, "usage: cups_print_check <program folder>\n");
    return 1;
  }
  const QString appDir = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
  QDir().mkpath(appDir);

  QWidget window;
  window.setWindowTitle(QStringLiteral("Tarvelo"));
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel(QString::fromUtf8("画面の印刷の確認")));
  layout->addWidget(new QLabel(QString::fromUtf8("売上  1,234,567 円")));
  window.resize(480, 240);
  window.show();

  const QString printer = QPrinterInfo::defaultPrinterName();
  std::printf("default printer: %s\n", printer.isEmpty() ? "(none)" : printer.toLocal8Bit().constData());
  auto surface = tarvelo::MakeSystemPrintSurface(appDir, QString::fromUtf8("画面の印刷"));
  surface->windowImage(tarvelo::WindowImage(&window));
  if (!surface->endDocument()) {
    std::fprintf(stderr, "print failed: %s\n", surface->errorText().toLocal8Bit().constData());
    return 1;
  }
  if (QDir(appDir + QStringLiteral("prints")).exists()) {
    std::fprintf(stderr, "no printer was used: %s\n", surface->resultMessage().toLocal8Bit().constData());
    return 2;
  }
  return 0;
}
