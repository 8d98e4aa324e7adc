// On Windows a desktop is always there: nothing is held back, and Qt's
// messages go where they always go.

#include "app/desktop_required.h"

namespace vantorel::app {

DesktopRequired::DesktopRequired() = default;
DesktopRequired::~DesktopRequired() = default;

}  // namespace vantorel::app
