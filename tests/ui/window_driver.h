#pragma once

// Drives the main window as a person does: keys into fields, clicks on
// buttons, and reads back what the controls show.

#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

#include "recording_services.h"
#include "worked_example.h"
#include "ui/windows/main_window.h"
#include "ui/windows/version_window.h"
#include "ui/windows/application.h"
#include "ui/desktop/menu_bar_keys.h"

namespace vantorel::ui::testing {

class WindowDriver {
public:
    // The window keeps the real time, or `clock`'s where given.
    explicit WindowDriver(ManualClock* clock = nullptr) : services(clock), window(services) {
        window.show();
        if (!activate(window)) {
            qFatal("the main window did not become active");
        }
    }

    // Makes a shown window the active one, as a click on it would, and waits
    // until the window system says so. Wayland leaves that to the compositor
    // alone: there a window on screen is all a program can ask for.
    [[nodiscard]] static bool activate(QWidget& shownWindow) {
        shownWindow.activateWindow();
        if (QGuiApplication::platformName() == QLatin1String("wayland")) {
            return QTest::qWaitForWindowExposed(&shownWindow);
        }
        return QTest::qWaitForWindowActive(&shownWindow);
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
    // The menu item, as a click on it; the version window opens once the
    // event loop turns.
    VersionWindow* openVersionWindow() {
        window.findChild<QAction*>("Info")->trigger();
        if (!QTest::qWaitFor([this] { return window.versionWindow() != nullptr; })) {
            qFatal("the version window did not open");
        }
        return window.versionWindow();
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

    // The widget's context menu, opened as a right click opens it; the menu
    // still open, or null.
    static QMenu* openContextMenu(QWidget* widget) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(widget, &event);
        QMenu* menu = nullptr;
        for (QMenu* candidate : widget->findChildren<QMenu*>()) {
            if (candidate->isVisible()) {
                menu = candidate;
            }
        }
        return menu;
    }
    static QAction* actionNamed(QMenu* menu, const QString& name) {
        return menu == nullptr ? nullptr : menu->findChild<QAction*>(name);
    }
    // An entry of a menu opened afresh (earlier menus gone), as it stands
    // when the menu opens.
    static QAction* freshContextMenuAction(QWidget* widget, const char* name) {
        for (QMenu* open : widget->findChildren<QMenu*>()) {
            delete open;
        }
        QAction* action = actionNamed(openContextMenu(widget), QLatin1String(name));
        if (action == nullptr) {
            qFatal("no context menu entry %s", name);
        }
        return action;
    }
    // Right-clicks the widget and chooses the entry of that name; false when
    // the menu does not offer it enabled.
    static bool chooseFromContextMenu(QWidget* widget, const QString& name) {
        QMenu* menu = openContextMenu(widget);
        QAction* action = actionNamed(menu, name);
        if (action == nullptr || !action->isEnabled()) {
            qWarning("no enabled action %s (%s)", qPrintable(name), action ? "disabled" : "absent");
            return false;
        }
        action->trigger();
        menu->close();
        return true;
    }

    // The program set up as main sets it up, before the first window is built.
    struct ProgramSetUp {
        ProgramSetUp() { [[maybe_unused]] static const bool once = (setUpApplication(), true); }
    } programSetUp;
    RecordingDesktopServices services;
    MainWindow window;
};

}  // namespace vantorel::ui::testing
