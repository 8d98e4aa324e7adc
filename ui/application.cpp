/*
 * Gives the application its names and icon, then installs what acts on the whole program: Qt's
 * Japanese texts, the style, the menu bar's keys and the accessibility factory. The QApplication
 * must already exist, since qApp owns the translator.
 */
#include "ui/application.h"

#include <QtCore/QLibraryInfo>
#include <QtCore/QTranslator>
#include <QtWidgets/QApplication>

#include "ui/accessibility.h"
#include "ui/artwork.h"
#include "ui/keyboard_friendly_style.h"
#include "ui/menu_bar_keys.h"

namespace vantorel::ui {

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Vantorel"));
    QApplication::setApplicationVersion(QStringLiteral(VANTOREL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(VANTOREL_DESKTOP_ID));
    QApplication::setWindowIcon(programIcon());
    installQtJapaneseTexts();
    installKeyboardFriendlyStyle();
    installMenuBarKeys();
    installAccessibility();
}

bool installQtJapaneseTexts() {
    auto* translator = new QTranslator(qApp);
    // The locale is fixed, not the system's. On failure the translator is deleted and Qt's texts
    // stay untranslated; setUpApplication carries on regardless.
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace vantorel::ui
