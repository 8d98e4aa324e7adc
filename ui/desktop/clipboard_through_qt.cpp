/*
 * Reads text through QClipboard and sorts it into text, no answer or not text. What is on offer is
 * checked first, so that bytes are requested only from another program that offers text.
 */
#include "ui/desktop/clipboard_through_qt.h"

#include <QtCore/QMimeData>
#include <QtGui/QGuiApplication>

namespace vantorel::ui {

bool clipboardOffersText(QClipboard::Mode mode) {
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData(mode);
    return offered != nullptr && offered->hasText();
}

SelectionText clipboardTextThroughQt(QClipboard::Mode mode) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const bool own = mode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard();
    // With nothing on offer, text() is empty and the outcome is still Text.
    if (own || !clipboardOffersText(mode)) {
        return {.outcome = SelectionText::Outcome::Text, .text = clipboard->text(mode)};
    }
    const QMimeData* offered = clipboard->mimeData(mode);
    const QString utf8 = QStringLiteral("text/plain;charset=utf-8");
    const QByteArray bytes = offered->data(offered->hasFormat(utf8) ? utf8 : QStringLiteral("text/plain"));
    // Text was offered, so no bytes counts as no answer, even if the owner's text is really empty.
    if (bytes.isEmpty()) {
        return {.outcome = SelectionText::Outcome::NoAnswer, .text = {}};
    }
    return utf8SelectionText(bytes);
}

}  // namespace vantorel::ui
