#pragma once

// Qt ends a program that finds no display to open with an abort and a core
// dump, after a page of English about platform plugins. Started from a text
// console, over ssh or in a container, Vantorel says instead, in one
// sentence, that it needs a graphical desktop, and ends with status 1.

#include <QtCore/QtGlobal>

#include <string_view>

namespace vantorel::app {

// The sentence, in Japanese where the messages locale is Japanese and in
// English otherwise. The locale is the first of LC_ALL, LC_MESSAGES and LANG
// that is set and not empty, as POSIX orders them (null for one not set):
//   ("ja_JP.UTF-8", nullptr, "C")  -> Japanese
//   (nullptr, nullptr, "C.UTF-8")  -> English
std::string_view noDesktopSentence(const char* lcAll, const char* lcMessages, const char* lang);

// Held while the application object is made, which is where Qt opens the
// display: a fatal error from Qt then prints the sentence where no display
// answers, and Qt's own reason otherwise, and ends the program with status
// 1. Qt's other messages meanwhile, and those of the window system's own
// libraries, are held back and passed on in order once the display is open,
// so they are neither lost nor printed above the sentence. One at a time.
class DesktopRequired {
public:
    DesktopRequired();
    ~DesktopRequired();
    DesktopRequired(const DesktopRequired&) = delete;
    DesktopRequired& operator=(const DesktopRequired&) = delete;

private:
    QtMessageHandler previous_ = nullptr;
};

}  // namespace vantorel::app
