#pragma once

// The version window: icon, title banner, version, copyright notice and a
// link to the home page. It stays above all other windows. Opened with
// open(), it is modal to the window that opens it, its parent, which Qt
// blocks meanwhile; OK accepts it, Escape and its close box reject it.

#include <QtCore/QUrl>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QDialog>

class QPushButton;

namespace vantorel::ui {

class Announcer;
class DesktopServices;
class Label;
class RefusalFlash;

// Defined with the build's version, in version_window.cpp only.
extern const char kCopyrightNotice[];
extern const char kVersionText[];

// The link's address: the home page a packager gave the build, or else the
// program's own documentation, installed with it in share/vantorel of the
// same prefix (and made there in a build tree too).
QUrl homePageAddress();
// The address as the link shows it: a page on this computer by its path, as
// the system writes paths (QDir's native separators).
QString shownAddress(const QUrl& address);
// The address shortened to `width` as drawn with `metrics`: the folders
// elided in the middle, the page's own name kept whole where it fits.
QString elidedAddress(const QString& address, const QFontMetrics& metrics, int width);

class VersionWindow : public QDialog {
    Q_OBJECT
public:
    VersionWindow(DesktopServices& services, QWidget* parent);

private:
    void keepAboveOthers();
    void onLinkFrameHovered();
    void onLinkHovered();
    void openHomePage();

    // No browser could be started: the beep, a flash of the link and a sentence.
    void refuseOpening();

    DesktopServices& services_;
    Announcer* announcer_ = nullptr;
    RefusalFlash* flash_ = nullptr;
    Label* homePageLink_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

}  // namespace vantorel::ui
