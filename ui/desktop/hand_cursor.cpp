#include "ui/desktop/hand_cursor.h"

#include <QtGui/QPixmap>

#include "ui/desktop/platform.h"
#include "ui/drawing/artwork.h"

namespace vantorel::ui {

QCursor handCursor() {
    const QPixmap hand = QPixmap::fromImage(artwork(QStringLiteral("hand")));
    QPointF fingertip(13, 9);
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // Qt 6.4's X11 backend hands the server the image in device pixels but the
    // hot spot unscaled, which puts the hot spot off the fingertip on a
    // high-density screen; there the hot spot must be in device pixels too.
    // Seen with 6.4, the version Debian 12 ships; re-check when raising this bound.
    if (onX11()) {
        fingertip *= hand.devicePixelRatio();
    }
#endif
    return QCursor(hand, qRound(fingertip.x()), qRound(fingertip.y()));
}

}  // namespace vantorel::ui
