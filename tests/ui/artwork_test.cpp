// The program's pictures: what it shows is what the desktop installs.

#include <QtTest/QtTest>

#include "ui/windows/application.h"
#include "ui/desktop/hand_cursor.h"
#include "ui/drawing/artwork.h"
#include "ui/windows/version_window.h"
#include "window_driver.h"

using vantorel::ui::testing::WindowDriver;

namespace {

// The directory macro must expand to a quoted literal, since it is joined to the rest at compile
// time; arg() later puts a file name in place of %1.
const QString kCommitted = QStringLiteral(VANTOREL_RESOURCES_DIR "/%1");

// QCOMPARE also reports images as different when just their density or pixel format differs. Both
// are made equal here, so that what remains to compare is the pixels, transparency included.
QImage plain(QImage image) {
    image.setDevicePixelRatio(1.0);
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class ArtworkTest : public QObject {
    Q_OBJECT
private slots:
    void picturesComeAtTheirSizeAndDensity_data();
    void picturesComeAtTheirSizeAndDensity();
    void iconIsDrawnAsInstalledAtEverySize();
    void bothWindowsShowTheProgramIcon();
    void handPointsWithItsFingertip();
};

// A dense row expects twice the width and height of its plain one, 146 by 50 becoming 292 by 100.
// An empty file name marks a picture that must not exist.
void ArtworkTest::picturesComeAtTheirSizeAndDensity_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("density");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");  // in device pixels
    QTest::newRow("icon") << "icon" << 1 << "icon.png" << QSize(32, 32);
    QTest::newRow("icon, dense") << "icon" << 2 << "icon@2x.png" << QSize(64, 64);
    QTest::newRow("banner") << "banner" << 1 << "banner.xpm" << QSize(146, 50);
    QTest::newRow("banner, dense") << "banner" << 2 << "banner@2x.xpm" << QSize(292, 100);
    QTest::newRow("version banner") << "version-banner" << 1 << "version-banner.xpm" << QSize(268, 29);
    QTest::newRow("version banner, dense") << "version-banner" << 2 << "version-banner@2x.xpm" << QSize(536, 58);
    QTest::newRow("hand") << "hand" << 1 << "hand.png" << QSize(32, 32);
    QTest::newRow("hand, dense") << "hand" << 2 << "hand@2x.png" << QSize(64, 64);
    QTest::newRow("no such picture") << "nothing" << 1 << "" << QSize();
}

void ArtworkTest::picturesComeAtTheirSizeAndDensity() {
    QFETCH(QString, name);
    QFETCH(int, density);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    const QImage shown = vantorel::ui::artworkAt(name, density);
    if (file.isEmpty()) {
        QVERIFY(shown.isNull());
        // Going on would fail: a null image has size 0 by 0, but the row's QSize() is -1 by -1.
        return;
    }
    QCOMPARE(shown.size(), size);
    // With the density set, 64 device pixels at 2 still take up 32 on screen.
    QCOMPARE(shown.devicePixelRatio(), qreal(density));
    // The icon is drawn as the program runs; it must be the picture the
    // desktop installs. The other pictures are the committed files themselves.
    if (name == QLatin1String("icon")) {
        QCOMPARE(plain(shown), plain(QImage(kCommitted.arg(file))));
    }
}

void ArtworkTest::iconIsDrawnAsInstalledAtEverySize() {
    const QIcon icon = vantorel::ui::programIcon();
    const QList<QSize> offered = icon.availableSizes();
    // Compared as sets, because the order in which the icon lists its sizes doesn't matter. A size
    // added to the icon must be added here and needs a committed file as well.
    QCOMPARE(QSet<QSize>(offered.begin(), offered.end()),
             (QSet<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
    for (const QSize& size : offered) {
        const int pixels = size.width();
        const QString file = pixels == 32 ? QStringLiteral("icon") : pixels == 64 ? QStringLiteral("icon@2x")
                                                                   : QStringLiteral("icon-%1").arg(pixels);
        // A ratio of 1.0 is passed so that the pixmap has exactly the size asked for, whatever the
        // screen's density.
        QCOMPARE(plain(icon.pixmap(size, 1.0).toImage()), plain(QImage(kCommitted.arg(file + ".png"))));
    }
}

void ArtworkTest::bothWindowsShowTheProgramIcon() {
    vantorel::ui::setUpApplication();
    WindowDriver ui;
    vantorel::ui::showMainWindow(ui.window);
    ui.openVersionWindow();
    // Ends the test here if no version window opened, before the loop below uses the pointer.
    QVERIFY(ui.window.versionWindow() != nullptr);
    // The casts give both windows one common type, which the braced list needs.
    for (QWidget* window : {static_cast<QWidget*>(&ui.window), static_cast<QWidget*>(ui.window.versionWindow())}) {
        QCOMPARE(plain(window->windowIcon().pixmap(QSize(48, 48), 1.0).toImage()),
                 plain(QImage(kCommitted.arg(QStringLiteral("icon-48.png")))));
    }
}

// The point is counted from the picture's top left corner; a hand redrawn with its fingertip
// elsewhere needs a new hot spot and a new value here.
void ArtworkTest::handPointsWithItsFingertip() {
    QCOMPARE(vantorel::ui::handCursor().hotSpot(), QPoint(13, 9));
}

// Creates the application object before the slots run; the pixmaps, cursor and windows above can't
// be made without it.
QTEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
