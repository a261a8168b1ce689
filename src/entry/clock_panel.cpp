#include "entry/clock_panel.h"

#include <QDateTime>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "platform/fonts.h"
#include "platform/looks.h"
#include "platform/twips.h"

namespace tarvelo {

namespace {

QLabel* ClockLabel(QWidget* page, const char* name, double x, double y, double w, double h) {
  auto* l = new QLabel(page);
  l->setObjectName(QString::fromLatin1(name));
  l->setAlignment(Qt::AlignCenter);
  l->setFont(JapaneseFont(QString::fromUtf8("ＭＳ Ｐゴシック"), 11));
  SetColours(l, QColor(0x00, 0x4d, 0x1a), QColor(0xff, 0xff, 0xc0));
  PlaceTwips(l, x, y, w, h);
  return l;
}

}  // namespace

ClockPanel::ClockPanel(QWidget* page)
    : QObject(page),
      date_(ClockLabel(page, "Label5", 8700, 480, 1380, 300)),
      time_(ClockLabel(page, "Label6", 10140, 480, 1200, 300)),
      timer_(new QTimer(page)) {
  timer_->setObjectName(QStringLiteral("Timer1"));
  timer_->setInterval(100);
  connect(timer_, &QTimer::timeout, this, &ClockPanel::tick);
  timer_->start();
  tick();
}

void ClockPanel::show(const QDateTime& now) {
  date_->setText(now.toString(QStringLiteral("yyyy/MM/dd")));
  time_->setText(now.toString(QStringLiteral("H:mm:ss")));
}

void ClockPanel::tick() { show(QDateTime::currentDateTime()); }

}  // namespace tarvelo
