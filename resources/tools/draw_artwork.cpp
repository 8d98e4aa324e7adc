// Draws Vantorel's artwork at 1x and 2x. Run it once after changing a design
// and commit the pictures it writes; the program carries the committed files as resources.
//
//   draw_artwork <output-folder>

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cstdio>
#include <functional>
#include <utility>

#include "ui/drawing/colours.h"
#include "ui/drawing/program_icon.h"

namespace {

using namespace vantorel::ui::colour;

// A banner is written as XPM, which the program includes as C source: the
// array is named after the file, "banner@2x.xpm" -> banner_2x_xpm.
bool save(const QImage& image, const QString& path) {
    if (path.endsWith(QLatin1String(".xpm"))) {
        QByteArray xpm;
        QBuffer buffer(&xpm);
        buffer.open(QIODevice::WriteOnly);
        image.convertToFormat(QImage::Format_RGB32).save(&buffer, "XPM");
        QString name = QFileInfo(path).completeBaseName();
        name.replace(QChar(u'@'), QChar(u'_')).replace(QChar(u'-'), QChar(u'_'));
        xpm.replace("static char *dummy[]={", "static const char* const " + name.toLatin1() + "_xpm[] = {");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.write(xpm) == xpm.size()) {
            return true;
        }
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Draws on a canvas of `pixels` at 1x, at the given scale.
bool draw(const QString& path, QSize pixels, qreal scale, const std::function<void(QPainter&)>& paint) {
    QImage image((QSizeF(pixels) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, scale > 1);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    paint(painter);
    painter.end();
    return save(image, path);
}

void paintTitle(QPainter& p, QSizeF size, const QColor& ground, const QColor& ink, int letterPixels) {
    p.fillRect(QRectF(QPointF(0, 0), size), ground);
    QFont font("DejaVu Serif");
    font.setBold(true);
    font.setItalic(true);
    font.setPixelSize(letterPixels);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(QRectF(QPointF(0, 0), size), Qt::AlignCenter, QStringLiteral("Vantorel"));
}

// A white pointing hand with a black outline; the fingertip is the hot spot (13, 9).
void paintHand(QPainter& p) {
    QPainterPath hand;
    hand.moveTo(11, 10);
    hand.cubicTo(11, 8, 15, 8, 15, 10);  // fingertip
    hand.lineTo(15, 17);
    hand.cubicTo(15, 15.5, 18, 15.5, 18, 17);
    hand.cubicTo(18, 15.5, 21, 15.5, 21, 17.5);
    hand.cubicTo(21, 16.5, 24, 16.5, 24, 18.5);
    hand.lineTo(24, 25);
    hand.cubicTo(24, 27, 23, 28, 22, 29);
    hand.lineTo(22, 31);
    hand.lineTo(12, 31);
    hand.lineTo(12, 29);
    hand.cubicTo(10, 27, 7, 23, 6, 21);  // heel of the hand
    hand.cubicTo(5, 19, 7, 18, 8.5, 19.5);
    hand.lineTo(11, 22);
    hand.closeSubpath();
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.translate(0.5, 0.5);
    p.drawPath(hand);
    p.drawLine(QPointF(18, 17), QPointF(18, 21));
    p.drawLine(QPointF(21, 17.5), QPointF(21, 21));
}

// The Windows .exe's icon: the icon's PNG files, each whole, behind an ICO
// directory (6 bytes, then 16 an entry; a width or height of 256 is written 0).
bool saveIco(const QString& dir, const QList<std::pair<int, QString>>& sizes, const QString& path) {
    QByteArray images;
    QByteArray directory;
    const auto put16 = [&](int v) { directory.append(char(v & 0xff)).append(char(v >> 8 & 0xff)); };
    const auto put32 = [&](qsizetype v) { put16(int(v & 0xffff)); put16(int(v >> 16 & 0xffff)); };
    put16(0);
    put16(1);
    put16(int(sizes.size()));
    const qsizetype start = 6 + 16 * sizes.size();
    for (const auto& [pixels, file] : sizes) {
        QFile png(dir + file);
        if (!png.open(QIODevice::ReadOnly)) {
            return false;
        }
        const QByteArray bytes = png.readAll();
        directory.append(char(pixels % 256)).append(char(pixels % 256)).append('\0').append('\0');
        put16(1);
        put16(32);
        put32(bytes.size());
        put32(start + images.size());
        images += bytes;
    }
    QFile ico(path);
    return ico.open(QIODevice::WriteOnly) && ico.write(directory + images) == directory.size() + images.size();
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_artwork <output-folder>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]) + '/';
    bool ok = true;
    for (int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png");
        ok &= save(vantorel::ui::drawProgramIcon(32 * scale), dir + "icon" + suffix);
        const QString banner = scale == 1 ? QStringLiteral(".xpm") : QStringLiteral("@2x.xpm");
        ok &= draw(dir + "banner" + banner, {146, 50}, scale, [](QPainter& p) {
            paintTitle(p, {146, 50}, kNavy, kYellow, 28);
        });
        ok &= draw(dir + "version-banner" + banner, {268, 29}, scale, [](QPainter& p) {
            paintTitle(p, {268, 29}, kGrey, kOlive, 22);
        });
        ok &= draw(dir + "hand" + suffix, {32, 32}, scale, paintHand);
    }
    // The window icon's and the desktop's other sizes, from the same design.
    for (int pixels : {16, 24, 48, 128, 256}) {
        ok &= save(vantorel::ui::drawProgramIcon(pixels), dir + QStringLiteral("icon-%1.png").arg(pixels));
    }
    ok &= saveIco(dir,
                  {{16, "icon-16.png"}, {24, "icon-24.png"}, {32, "icon.png"}, {48, "icon-48.png"},
                   {64, "icon@2x.png"}, {128, "icon-128.png"}, {256, "icon-256.png"}},
                  dir + "icon.ico");
    return ok ? 0 : 1;
}
