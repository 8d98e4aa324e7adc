// On Windows a desktop is always there: nothing is held back, and Qt's
// messages go where they always go.

#include "app/desktop_required.h"

namespace vantorel::app {

struct DesktopRequired::Held {};

DesktopRequired::DesktopRequired() = default;
DesktopRequired::~DesktopRequired() = default;

}  // namespace vantorel::app
