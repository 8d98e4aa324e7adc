/*
 * Decodes strictly: one malformed sequence rejects the whole text.
 */
#include "ui/desktop/selection_text.h"

#include <QtCore/QStringDecoder>

namespace vantorel::ui {

SelectionText utf8SelectionText(QByteArray bytes) {
    if (bytes.endsWith('\0')) {
        bytes.chop(1);
    }
    // Stateless makes a sequence cut short at the end count as an error too.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError()) {
        return {.outcome = SelectionText::Outcome::NotText, .text = {}};
    }
    return {.outcome = SelectionText::Outcome::Text, .text = text};
}

}  // namespace vantorel::ui
