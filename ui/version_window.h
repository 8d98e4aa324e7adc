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

inline constexpr char kHomePage[] = VANTOREL_HOME_PAGE;
inline constexpr char kCopyrightNotice[] = "Copyright © 2026 Vantorel";
inline constexpr char kVersionText[] = "Ver " VANTOREL_VERSION;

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
