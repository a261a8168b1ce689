// Draws Tarvelo's own pictures: the start screen's background (640 x 477)
// and the program icon (256 x 256). Run once after changing the design:
//   cmake --build <build> --target tarvelo_art && <build>/scripts/art/tarvelo_art assets
// The start screen's folder list and buttons stand in the lower right
// quarter, so the design keeps that area quiet.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

namespace {

const QColor kPaper(0xF6, 0xF2, 0xE9);
const QColor kInk(0x2E, 0x4A, 0x45);
const QColor kLeaf(0x6F, 0x9A, 0x86);
const QColor kGold(0xC9, 0xA2, 0x5B);

// A book of accounts seen from the front, with ruled lines; used by both pictures.
void DrawLedger(QPainter& p, const QRectF& r) {
  p.save();
  const double w = r.width();
  QPainterPath cover;
  cover.addRoundedRect(r, w * 0.06, w * 0.06);
  p.fillPath(cover, kInk);
  const QRectF page = r.adjusted(w * 0.12, w * 0.08, -w * 0.08, -w * 0.08);
  QPainterPath pagePath;
  pagePath.addRoundedRect(page, w * 0.03, w * 0.03);
  p.fillPath(pagePath, kPaper);
  p.setPen(QPen(kLeaf, std::max(1.0, w * 0.025)));
  for (int i = 1; i <= 4; ++i) {
    const double y = page.top() + page.height() * i / 5.5;
    p.drawLine(QPointF(page.left() + page.width() * 0.12, y), QPointF(page.right() - page.width() * 0.12, y));
  }
  // A rising line of figures across the page.
  p.setPen(QPen(kGold, std::max(1.5, w * 0.05), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath trend;
  trend.moveTo(page.left() + page.width() * 0.15, page.bottom() - page.height() * 0.15);
  trend.lineTo(page.left() + page.width() * 0.42, page.bottom() - page.height() * 0.38);
  trend.lineTo(page.left() + page.width() * 0.60, page.bottom() - page.height() * 0.30);
  trend.lineTo(page.right() - page.width() * 0.15, page.top() + page.height() * 0.22);
  p.drawPath(trend);
  // The spine.
  p.fillRect(QRectF(r.left() + w * 0.03, r.top() + w * 0.08, w * 0.05, r.height() - w * 0.16), kGold);
  p.restore();
}

QImage Background() {
  QImage image(640, 477, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);

  QLinearGradient sky(0, 0, 0, 477);
  sky.setColorAt(0, QColor(0xE9, 0xF1, 0xEC));
  sky.setColorAt(1, kPaper);
  p.fillRect(image.rect(), sky);

  // Soft rolling hills along the bottom.
  for (int layer = 0; layer < 3; ++layer) {
    QPainterPath hill;
    const double base = 380 + layer * 28;
    hill.moveTo(0, base);
    hill.cubicTo(180, base - 60 + layer * 10, 420, base + 40, 640, base - 10 - layer * 12);
    hill.lineTo(640, 477);
    hill.lineTo(0, 477);
    hill.closeSubpath();
    QColor c = kLeaf;
    c.setAlpha(60 + layer * 45);
    p.fillPath(hill, c);
  }
  // A warm sun behind the title.
  QRadialGradient sun(500, 110, 120);
  sun.setColorAt(0, QColor(0xF3, 0xD9, 0xA4, 170));
  sun.setColorAt(1, QColor(0xF3, 0xD9, 0xA4, 0));
  p.fillRect(image.rect(), sun);

  DrawLedger(p, QRectF(58, 70, 96, 120));

  p.setPen(kInk);
  QFont title(QStringLiteral("IPAPMincho"));
  title.setPixelSize(64);
  title.setLetterSpacing(QFont::AbsoluteSpacing, 3);
  p.setFont(title);
  p.drawText(QPointF(180, 150), QStringLiteral("Tarvelo"));

  QFont subtitle(QStringLiteral("IPAPMincho"));
  subtitle.setPixelSize(20);
  p.setFont(subtitle);
  p.drawText(QPointF(184, 190), QString::fromUtf8("売上・仕入・経費の帳簿"));
  p.setPen(QPen(kGold, 2));
  p.drawLine(QPointF(184, 206), QPointF(430, 206));

  // A quiet caption over the folder list.
  QFont small(QStringLiteral("IPAPGothic"));
  small.setPixelSize(13);
  p.setFont(small);
  p.setPen(kInk);
  p.drawText(QRectF(400, 288, 210, 20), Qt::AlignRight | Qt::AlignVCenter,
             QString::fromUtf8("年度のフォルダーを選んでください"));
  return image;
}

QImage Icon() {
  QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawLedger(p, QRectF(28, 12, 200, 232));
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  const bool ok = Background().save(folder + QStringLiteral("/start_background.png")) &&
                  Icon().save(folder + QStringLiteral("/tarvelo.png"));
  if (!ok) std::fprintf(stderr, "could not write the pictures into %s\n", argv[1]);
  return ok ? 0 : 1;
}
