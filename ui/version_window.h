#pragma once

// The version window: icon, title banner, version, copyright notice and a
// link to the home page. It stays above all other windows and gives the main
// window back when it closes, by OK or by its close box.

#include <QtCore/QPointer>
#include <QtWidgets/QDialog>

class QPushButton;

namespace vantorel::ui {

class DesktopServices;
class Frame;
class Label;

inline constexpr char kHomePage[] = VANTOREL_HOME_PAGE;
inline constexpr char kCopyrightNotice[] = "Copyright © 2026 Vantorel";
inline constexpr char kVersionText[] = "Ver " VANTOREL_VERSION;

class VersionWindow : public QDialog {
    Q_OBJECT
public:
    // `owner` is the window that was disabled to open this one; it is enabled
    // again when this window closes.
    VersionWindow(DesktopServices& services, QWidget& owner);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void keepAboveOthers();
    void onClosed();
    void onLinkFrameHovered();
    void onLinkHovered();
    void openHomePage();
    void onOkClicked();
    void giveOwnerBack();

    DesktopServices& services_;
    QPointer<QWidget> owner_;
    Frame* linkFrame_ = nullptr;
    Label* homePageLink_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

}  // namespace vantorel::ui
