#include "ui/drawing/keyboard_friendly_style.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleOption>

#include "ui/drawing/contrast.h"

namespace vantorel::ui {

namespace {

class KeyboardFriendlyStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        // A menu bar makes the arrow for its overflow button as it is built,
        // and Qt reads that file by asking every image format plugin, loading
        // all four at start for nothing. The menu bar here never overflows.
        // Seen with Qt 6.4; Qt 6.8.2 still loads them, 2.3 M instructions of
        // a start (bench/startup_instructions.sh, checked 2027-01-04).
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
        if (element == CE_MenuBarItem && (option->state & State_Selected) && widget != nullptr && widget->hasFocus()) {
            drawKeyboardMenuBarItem(*qstyleoption_cast<const QStyleOptionMenuItem*>(option), painter);
            return;
        }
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

private:
    // The menu bar holds the focus only while it is worked from the keyboard
    // (F10, a lone Alt). Its item is then drawn highlighted, as an open menu's
    // is; Fusion alone would draw it as at rest. The scheme's highlight is
    // deepened, if need be, until its text reads on it as text should; where
    // it then hardly stands out from the bar, the bar's own text colour fills it.
    void drawKeyboardMenuBarItem(const QStyleOptionMenuItem& option, QPainter* painter) const {
        const QColor bar = option.palette.color(QPalette::Window);
        QColor fill = option.palette.color(QPalette::Highlight);
        QColor text = option.palette.color(QPalette::HighlightedText);
        const bool lightText = luminance(text) > luminance(fill);
        for (int step = 0; step < 8 && contrast(text, fill) < kTextContrast; ++step) {
            fill = lightText ? fill.darker(110) : fill.lighter(110);
        }
        if (contrast(fill, bar) < kHighlightContrast || contrast(text, fill) < kTextContrast) {
            fill = option.palette.color(QPalette::WindowText);
            text = bar;
        }
        QPalette palette = option.palette;
        palette.setColor(QPalette::HighlightedText, text);
        painter->fillRect(option.rect, fill);
        proxy()->drawItemText(painter, option.rect,
                              Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine, palette,
                              true, option.text, QPalette::HighlightedText);
    }

    static constexpr double kHighlightContrast = 3.0;  // against the bar
    static constexpr double kTextContrast = 4.5;       // the item's text on it
};

}  // namespace

void installKeyboardFriendlyStyle(const QString& base) {
    if (dynamic_cast<KeyboardFriendlyStyle*>(QApplication::style()) != nullptr) {
        return;
    }
    QApplication::setStyle(base.isEmpty() ? new KeyboardFriendlyStyle : new KeyboardFriendlyStyle(base));
}

}  // namespace vantorel::ui
