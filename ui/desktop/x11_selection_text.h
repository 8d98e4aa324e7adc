#pragma once

// Reads the property an X11 selection owner wrote for a paste. The owner
// names the property's type; what it holds is text only as bytes (format 8)
// of one of the text types:
//
//   UTF8_STRING    UTF-8, which must be valid:  "1,000"            -> 1,000
//                                               "\xff" "10000"     -> NotText
//   STRING, TEXT   Latin-1 (a type of TEXT is an old owner's way
//                  of saying STRING):           "\xa5" "500"       -> ¥500
//   COMPOUND_TEXT  where it holds ASCII and Latin-1 only, the two sets it
//                  starts with; any other set (JIS X 0208, say) -> NotText
//
// One NUL at the end, which some owners add, is not part of the text. A
// property of 16- or 32-bit items, or of any other type, is NotText.

#include <QtCore/QByteArray>

#include "ui/desktop/selection_text.h"

namespace vantorel::ui {

enum class X11TextType { Utf8String, String, Text, CompoundText, Other };

SelectionText readX11Text(X11TextType type, int format, QByteArray bytes);

}  // namespace vantorel::ui
