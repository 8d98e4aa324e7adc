#pragma once

// What assistive technology is told of the program's own widgets beyond Qt's
// answers: a captioned panel is a group, a link label is a link, an entry
// field's text keeps the field's rules and tells where each character
// stands, the currency list reads as the entry it shows, and the announcer
// is a notification. The widgets know nothing of this (they give Qt only
// names and descriptions, as any widget may); one factory, installed once as
// the application is set up, makes an interface for each as it is first
// asked about, and every interface works its answers out on each call.

namespace vantorel::ui {

// Installs the factory; called once, before the first window is built.
void installAccessibility();

}  // namespace vantorel::ui
