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

class Form2 : public QDialog {
    Q_OBJECT
public:
    // `owner` is the window that was disabled to open this one; it is enabled
    // again when this window closes.
    Form2(DesktopServices& services, QWidget& owner);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onForm2Load();
    void onForm2Unload();
    void onFrame1MouseMove();
    void onLabel1MouseMove();
    void onLabel1Click();
    void onCommand1Click();
    void giveOwnerBack();

    DesktopServices& services_;
    QPointer<QWidget> owner_;
    Frame* Frame1 = nullptr;
    Label* Label1 = nullptr;
    QPushButton* Command1 = nullptr;
};

}  // namespace vantorel::ui
