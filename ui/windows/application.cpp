#include "ui/windows/application.h"

#include <QtCore/QDir>
#include <QtCore/QLibraryInfo>
#include <QtCore/QTranslator>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include "ui/accessibility/accessibility.h"
#include "ui/drawing/artwork.h"
#include "ui/desktop/fonts.h"
#include "ui/desktop/menu_bar_keys.h"
#include "ui/desktop/platform.h"
#include "ui/drawing/keyboard_friendly_style.h"

namespace vantorel::ui {

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Vantorel"));
    QApplication::setApplicationVersion(QStringLiteral(VANTOREL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(VANTOREL_DESKTOP_ID));
    installQtJapaneseTexts();
    setUpFonts();
    installKeyboardFriendlyStyle(paletteFollowingStyle());
    installAccessibility();
    keepLoneAltToOnePress();
}

void showMainWindow(QWidget& window) {
    window.show();
    // Given once the window exists, Qt's window-system backend draws the icon's
    // sizes once; given before, it draws every size as it makes the window and
    // again as the widget hands it over (3.7 ms of start-up with Qt 6.4; 5.9 M
    // of 127 M instructions with Qt 6.8.2, bench/startup_instructions.sh,
    // checked 2027-01-04).
    QApplication::setWindowIcon(programIcon());
}

bool installQtJapaneseTexts() {
    // Inside the program where it carries them itself, never from
    // the folders of the machine it was built on; elsewhere the system's Qt
    // has them.
    const QString builtIn = QStringLiteral(":/translations");
    const QString folder = QDir(builtIn).exists() ? builtIn : QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* translator = new QTranslator(qApp);
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                          folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace vantorel::ui
