#include "ui/desktop/hand_cursor.h"

#include <QtGui/QPixmap>

#include "ui/desktop/platform.h"
#include "ui/drawing/artwork.h"

namespace vantorel::ui {

QCursor handCursor() {
    const QPixmap hand = QPixmap::fromImage(artwork(QStringLiteral("hand")));
    QPointF fingertip(13, 9);
    // Qt's X11 backend hands the server the image in device pixels but the
    // hot spot unscaled, which puts the hot spot off the fingertip on a
    // high-density screen; there the hot spot must be in device pixels too.
    // Seen with Qt 6.4 and still so with 6.8.2 (checked 2027-01-04).
    if (onX11()) {
        fingertip *= hand.devicePixelRatio();
    }
    return QCursor(hand, qRound(fingertip.x()), qRound(fingertip.y()));
}

}  // namespace vantorel::ui
