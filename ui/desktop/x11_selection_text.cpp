#include "ui/desktop/x11_selection_text.h"

namespace vantorel::ui {

namespace {

constexpr char kEscape = '\x1b';

SelectionText notText() {
    return {.outcome = SelectionText::Outcome::NotText, .text = {}};
}

// COMPOUND_TEXT starts with ASCII on the left half of the byte and Latin-1's
// upper half on the right; an escape sequence may name either again. Only
// tab and newline are allowed among the controls.
SelectionText readCompoundText(const QByteArray& bytes) {
    QString text;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == kEscape) {
            const QByteArray sequence = bytes.mid(i + 1, 2);
            if (sequence != "(B" && sequence != "-A") {
                return notText();
            }
            i += 2;
        } else if (byte == '\t' || byte == '\n' || (byte >= 0x20 && byte <= 0x7e) || byte >= 0xa0) {
            text.append(QChar(byte));
        } else {
            return notText();
        }
    }
    return {.outcome = SelectionText::Outcome::Text, .text = text};
}

}  // namespace

SelectionText readX11Text(X11TextType type, int format, QByteArray bytes) {
    if (format != 8) {
        return notText();
    }
    if (type == X11TextType::Utf8String) {
        return utf8SelectionText(bytes);
    }
    if (bytes.endsWith('\0')) {
        bytes.chop(1);
    }
    switch (type) {
    case X11TextType::Utf8String:
    case X11TextType::String:
    case X11TextType::Text: return {.outcome = SelectionText::Outcome::Text, .text = QString::fromLatin1(bytes)};
    case X11TextType::CompoundText: return readCompoundText(bytes);
    case X11TextType::Other: break;
    }
    return notText();
}

}  // namespace vantorel::ui
