#pragma once

// The version window: icon, title banner, version, copyright notice and a
// link to the home page. It stays above all other windows. Opened with
// open(), it is modal to the window that opens it, its parent; OK accepts
// it, Escape and its close box reject it, and either way `finished` tells
// the parent it is gone.

#include <QtWidgets/QDialog>

class QPushButton;

namespace vantorel::ui {

class DesktopServices;
class Label;

// Defined with the build's version and home page, in version_window.cpp only.
extern const char kHomePage[];
extern const char kCopyrightNotice[];
extern const char kVersionText[];

class VersionWindow : public QDialog {
    Q_OBJECT
public:
    VersionWindow(DesktopServices& services, QWidget* parent);

private:
    void keepAboveOthers();
    void onLinkFrameHovered();
    void onLinkHovered();
    void openHomePage();

    DesktopServices& services_;
    Label* homePageLink_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

}  // namespace vantorel::ui
