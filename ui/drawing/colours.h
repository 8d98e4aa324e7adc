#pragma once

// The program's colours, shared by the windows and the artwork.

#include <QtGui/QColor>

namespace vantorel::ui::colour {

inline const QColor kGrey{0xC0, 0xC0, 0xC0};
inline const QColor kNavy{0x00, 0x00, 0x80};
inline const QColor kOlive{0x80, 0x80, 0x00};
inline const QColor kPink{0xFF, 0x80, 0x80};
inline const QColor kBlue{0x80, 0x80, 0xFF};
inline const QColor kCream{0xFF, 0xFF, 0xC0};
inline const QColor kRed{0xFF, 0x00, 0x00};
inline const QColor kDarkRed{0x80, 0x00, 0x00};
inline const QColor kYellow{0xFF, 0xFF, 0x00};
inline const QColor kLinkBlue{0x00, 0x00, 0xFF};
inline const QColor kBlack{0x00, 0x00, 0x00};
// Results that no longer answer the inputs: still readable on the cream boxes
// (a contrast of 5.2), plainly lighter than the black of current ones.
inline const QColor kStaleGrey{0x6B, 0x6B, 0x6B};

}  // namespace vantorel::ui::colour
