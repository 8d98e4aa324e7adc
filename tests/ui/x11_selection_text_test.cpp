// What an X11 owner's property makes of a paste, read without a display.

#include <QtTest/QtTest>

#include "ui/desktop/x11_selection_text.h"

using vantorel::ui::readX11Text;
using vantorel::ui::SelectionText;
using vantorel::ui::X11TextType;

Q_DECLARE_METATYPE(X11TextType)

class X11SelectionTextTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs the two slots by the "_data" suffix and runs the test once for each row.
    void propertiesAreTextOrRefused_data();
    void propertiesAreTextOrRefused();
};

void X11SelectionTextTest::propertiesAreTextOrRefused_data() {
    QTest::addColumn<X11TextType>("type");
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("isText");
    QTest::addColumn<QString>("text");
    using enum X11TextType;
    // The full-width digits and comma are expected back as they came: reading does not normalise
    // them.
    QTest::newRow("UTF-8") << Utf8String << 8 << QByteArray("１，０００円") << true << "１，０００円";
    // The literal is split because a hex escape takes every hex digit that follows: unsplit,
    // "\xbf5" would be one value too large for a byte.
    QTest::newRow("UTF-8 with a byte-order mark") << Utf8String << 8 << QByteArray("\xef\xbb\xbf" "5") << true << "5";
    // The length 3 keeps the NUL in the property; without it QByteArray would stop at "12" and the
    // row would test nothing new.
    QTest::newRow("UTF-8 ending in a NUL") << Utf8String << 8 << QByteArray("12\0", 3) << true << "12";
    QTest::newRow("broken UTF-8") << Utf8String << 8 << QByteArray("\xff" "10000") << false << "";
    // 円 is E5 86 86 in UTF-8; its last byte is missing here.
    QTest::newRow("UTF-8 cut inside a character") << Utf8String << 8 << QByteArray("5\xe5\x86") << false << "";
    QTest::newRow("Latin-1 yen sign") << String << 8 << QByteArray("\xa5" "500") << true << "¥500";
    QTest::newRow("TEXT written as TEXT, read as Latin-1") << Text << 8 << QByteArray("7") << true << "7";
    // ESC ( B names ASCII for the left half, and those three bytes must not reach the text.
    QTest::newRow("COMPOUND_TEXT, ASCII named again") << CompoundText << 8 << QByteArray("\x1b(B1,000") << true
                                                      << "1,000";
    QTest::newRow("COMPOUND_TEXT, Latin-1's right half") << CompoundText << 8 << QByteArray("\xa5" "5") << true
                                                         << "¥5";
    QTest::newRow("COMPOUND_TEXT in JIS X 0208") << CompoundText << 8 << QByteArray("\x1b$)B\xa3\xb1") << false << "";
    QTest::newRow("COMPOUND_TEXT with a control byte") << CompoundText << 8 << QByteArray("1\x07") << false << "";
    QTest::newRow("16-bit items") << Utf8String << 16 << QByteArray("1\0" "0\0", 4) << false << "";
    QTest::newRow("another type") << Other << 8 << QByteArray("5") << false << "";
}

void X11SelectionTextTest::propertiesAreTextOrRefused() {
    QFETCH(X11TextType, type);
    QFETCH(int, format);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, isText);
    QFETCH(QString, text);
    const SelectionText read = readX11Text(type, format, bytes);
    QCOMPARE(read.outcome == SelectionText::Outcome::Text, isText);
    // Not the first check repeated: there is also a NoAnswer outcome, and a refused row that came
    // back with it would pass above and fail here.
    QCOMPARE(read.outcome == SelectionText::Outcome::NotText, !isText);
    QCOMPARE(read.text, text);
}

// No QApplication, no display: the reading needs neither.
QTEST_APPLESS_MAIN(X11SelectionTextTest)
#include "x11_selection_text_test.moc"
