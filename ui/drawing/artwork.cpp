#include "ui/drawing/artwork.h"

#include <algorithm>

#include <QtGui/QGuiApplication>
#include <QtGui/QIconEngine>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include "ui/drawing/program_icon.h"

#include "resources/banner.xpm"
#include "resources/banner@2x.xpm"
#include "resources/version-banner.xpm"
#include "resources/version-banner@2x.xpm"

namespace vantorel::ui {

namespace {

// The program's icon at any size, drawn when asked for and kept nowhere: the
// same drawing as the pictures the desktop installs.
class DrawnIcon : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->drawImage(rect, drawProgramIcon(std::min(rect.width(), rect.height())));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        return QPixmap::fromImage(drawProgramIcon(std::min(size.width(), size.height())));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int pixels : kProgramIconSizes) {
            sizes.append(QSize(pixels, pixels));
        }
        return sizes;
    }
    QIconEngine* clone() const override { return new DrawnIcon; }
    QString key() const override { return QStringLiteral("vantorel-drawn"); }
};

}  // namespace

QImage artworkAt(const QString& name, int density) {
    // The banners are compiled in as XPM, which QImage reads itself: any
    // picture file read through QImageReader, whatever its format, has Qt
    // scan the image format plugins first (2 ms of the main window's start).
    const bool dense = density == 2;
    QImage picture;
    if (name == QLatin1String("icon")) {
        picture = drawProgramIcon(32 * density);
    } else if (name == QLatin1String("banner")) {
        picture = QImage(dense ? banner_2x_xpm : banner_xpm);
    } else if (name == QLatin1String("version-banner")) {
        picture = QImage(dense ? version_banner_2x_xpm : version_banner_xpm);
    } else {
        // The hand cursor, read only once the version window opens.
        QImageReader reader(QStringLiteral(":/artwork/%1%2.png").arg(name, dense ? "@2x" : ""), "png");
        reader.setAutoDetectImageFormat(false);
        picture = reader.read();
    }
    if (!picture.isNull()) {
        picture.setDevicePixelRatio(density);
    }
    return picture;
}

QImage artwork(const QString& name) {
    const bool dense = qApp != nullptr && qApp->devicePixelRatio() > 1.0;
    return artworkAt(name, dense ? 2 : 1);
}

QIcon programIcon() {
    return QIcon(new DrawnIcon);
}

}  // namespace vantorel::ui
