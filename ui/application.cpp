#include "ui/application.h"

#include <QtCore/QLibraryInfo>
#include <QtCore/QTranslator>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleOption>

#include "ui/artwork.h"

namespace vantorel::ui {

namespace {

class KeyboardFriendlyStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        // A menu bar makes the arrow for its overflow button as it is built,
        // and Qt reads that file by asking every image format plugin, loading
        // all four at start for nothing. The menu bar here never overflows.
        if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
            return {};
        }
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && (option->state & State_HasFocus)) {
            // Two pixels of the button's text colour, inside its face: it reads
            // on the face as the caption does, on every scheme.
            const QRect ring = option->rect.adjusted(3, 3, -3, -3);
            painter->save();
            painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 2));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(QRectF(ring).adjusted(0.5, 0.5, -0.5, -0.5));
            painter->restore();
        }
    }
};

}  // namespace

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Vantorel"));
    QApplication::setApplicationVersion(QStringLiteral(VANTOREL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(VANTOREL_DESKTOP_ID));
    QApplication::setWindowIcon(programIcon());
    installQtJapaneseTexts();
    installKeyboardFriendlyStyle();
}

bool installQtJapaneseTexts() {
    auto* translator = new QTranslator(qApp);
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void installKeyboardFriendlyStyle() {
    if (dynamic_cast<KeyboardFriendlyStyle*>(QApplication::style()) == nullptr) {
        QApplication::setStyle(new KeyboardFriendlyStyle);
    }
}

}  // namespace vantorel::ui
