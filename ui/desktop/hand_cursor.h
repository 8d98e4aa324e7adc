#pragma once

// The pointing hand over a link, its hot spot at the fingertip on every
// window system.

#include <QtGui/QCursor>

namespace vantorel::ui {

QCursor handCursor();

}  // namespace vantorel::ui
