#pragma once

// Drives the main window as a person does: keys into fields, clicks on
// buttons, and reads back what the controls show.

#include <QtTest/QtTest>
#include <QtTest/qtestspontaneevent.h>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

#include "recording_services.h"
#include "ui/main_window.h"
#include "ui/accessibility.h"
#include "ui/application.h"
#include "ui/keyboard_friendly_style.h"
#include "ui/menu_bar_keys.h"

namespace vantorel::ui::testing {

class WindowDriver {
public:
    WindowDriver() : window(services) {
        window.show();
        QApplication::setActiveWindow(&window);
    }

    template <typename T = QWidget>
    T* element(const QString& name) {
        auto* found = window.findChild<T*>(name);
        if (found == nullptr) {
            qFatal("no element %s", qPrintable(name));
        }
        return found;
    }
    QLineEdit* field(const QString& name) { return element<QLineEdit>(name); }
    QString shown(const QString& name) {
        if (auto* label = window.findChild<QLabel*>(name)) {
            return label->text();
        }
        return field(name)->text();
    }

    void type(const QString& fieldName, const QString& keys) {
        QLineEdit* f = field(fieldName);
        f->setFocus();
        for (const QChar c : keys) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(f, c.toLatin1());
            } else {  // beyond what Qt Test can map to a key: the character alone
                QTest::sendKeyEvent(QTest::Click, f, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
        }
    }
    void key(const QString& fieldName, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(field(fieldName), key, modifiers);
    }
    void click(const QString& buttonName) { QTest::mouseClick(element<QPushButton>(buttonName), Qt::LeftButton); }
    void chooseCurrency(const QString& entry) {
        auto* list = element<QComboBox>("Combo1");
        list->setCurrentIndex(list->findText(entry));
    }
    void typeWorkedExample() {
        type("txtMoney", "1000000");
        type("txtYear", "1");
        type("txtRate", "5");
        type("txtKaisi", "120");
        type("txtOwari", "110");
    }
    QStringList results() {
        return {shown("kaisi"), shown("owari"), shown("ennitenkan"), shown("saeki"), shown("rimawari"),
                shown("tani1"), shown("tani2")};
    }

    // A lone Alt as the window system delivers it, time-stamped; the shortcut
    // check it makes is the window system's too, not Qt Test's own.
    static void loneAlt(QWidget* focus) {
        static ulong now = 1;
        QKeyEvent check(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);  // Alt down after it
        check.setTimestamp(++now);
        QSpontaneKeyEvent::setSpontaneous(&check);
        check.ignore();  // up to the window, unless a control takes it
        QApplication::instance()->notify(focus, &check);
        QTest::keyPress(focus, Qt::Key_Alt);
        QTest::keyRelease(QApplication::focusWidget() ? QApplication::focusWidget() : focus, Qt::Key_Alt);
    }

    // The program's style, keys and accessibility, set as main sets them,
    // before the window is built.
    struct ProgramStyle {
        ProgramStyle() {
            installKeyboardFriendlyStyle();
            installMenuBarKeys();
            installAccessibility();
        }
    } programStyle;
    RecordingDesktopServices services;
    MainWindow window;
};

}  // namespace vantorel::ui::testing
