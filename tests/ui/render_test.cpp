// Renders the real window on an X server (Xvfb in the test run) and checks
// the design's colours where the design puts them. With -save <path> it saves
// the worked example's picture there, for the README.

#include <QtGui/QImage>
#include <QtTest/QtTest>

#include "window_driver.h"

using vantorel::ui::testing::WindowDriver;

class RenderTest : public QObject {
    Q_OBJECT
private slots:
    void mainWindowShowsTheDesignColours_data();
    void mainWindowShowsTheDesignColours();
    void workedExampleRendersItsResults();
};

void RenderTest::mainWindowShowsTheDesignColours_data() {
    QTest::addColumn<QString>("element");
    QTest::addColumn<QPoint>("pixel");  // within the element
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("tolerance");  // per channel; the style shades buttons
    QTest::newRow("navy panel") << "Picture1" << QPoint(560, 200) << QColor(0x00, 0x00, 0x80) << 0;
    QTest::newRow("olive frame") << "Frame1" << QPoint(3, 200) << QColor(0x80, 0x80, 0x00) << 0;
    QTest::newRow("pink input panel") << "Picture4" << QPoint(420, 20) << QColor(0xFF, 0x80, 0x80) << 0;
    QTest::newRow("blue output panel") << "Picture5" << QPoint(420, 180) << QColor(0x80, 0x80, 0xFF) << 0;
    QTest::newRow("grey margin") << "client" << QPoint(3, 300) << QColor(0xC0, 0xC0, 0xC0) << 0;
    QTest::newRow("cream Execute button") << "Command1" << QPoint(8, 20) << QColor(0xFF, 0xFF, 0xC0) << 24;
    QTest::newRow("red staircase of the icon") << "Picture7" << QPoint(27, 25) << QColor(0xFF, 0x00, 0x00) << 0;
    QTest::newRow("yellow title of the banner") << "Picture8" << QPoint(40, 24) << QColor(0xFF, 0xFF, 0x00) << 0;
}

void RenderTest::mainWindowShowsTheDesignColours() {
    QFETCH(QString, element);
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);
    QFETCH(int, tolerance);

    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));

    const QImage image = ui.window.grab().toImage();
    const QPoint logical = ui.element(element)->mapTo(&ui.window, pixel);
    const QColor seen = image.pixelColor((QPointF(logical) * image.devicePixelRatio()).toPoint());
    const bool close = qAbs(seen.red() - colour.red()) <= tolerance &&
                       qAbs(seen.green() - colour.green()) <= tolerance &&
                       qAbs(seen.blue() - colour.blue()) <= tolerance;
    QVERIFY2(close, qPrintable(seen.name() + " where the design has " + colour.name()));
}

void RenderTest::workedExampleRendersItsResults() {
    WindowDriver ui;
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window));
    ui.typeWorkedExample();
    ui.click("Command1");
    QCOMPARE(ui.shown("saeki"), QStringLiteral("-37,500"));

    // Black digits on the cream value box, at the right-hand end where they align.
    auto* box = ui.element<QLabel>("ennitenkan");
    const QImage boxImage = box->grab().toImage();
    int inked = 0;
    for (int x = boxImage.width() / 2; x < boxImage.width() - 3; ++x) {
        for (int y = 3; y < boxImage.height() - 3; ++y) {
            inked += boxImage.pixelColor(x, y).lightness() < 100 ? 1 : 0;
        }
    }
    QVERIFY(inked > 20);

    const QStringList args = QCoreApplication::arguments();
    const qsizetype pathAt = args.indexOf(QStringLiteral("-save"));
    if (pathAt > 0 && pathAt + 1 < args.size()) {
        QVERIFY(ui.window.grab().save(args[pathAt + 1]));
    }
}

int main(int argc, char* argv[]) {
    // -save <path> is ours; keep it from Qt Test's own option parser.
    QApplication app(argc, argv);
    RenderTest test;
    QStringList args = app.arguments();
    if (const qsizetype pathAt = args.indexOf(QStringLiteral("-save")); pathAt > 0) {
        args.remove(pathAt, qMin<qsizetype>(2, args.size() - pathAt));
    }
    return QTest::qExec(&test, args);
}

#include "render_test.moc"
