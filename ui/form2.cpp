#include "ui/form2.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QPushButton>

#include "ui/artwork.h"
#include "ui/desktop_services.h"
#include "ui/fonts.h"
#include "ui/widgets.h"

namespace vantorel::ui {

namespace {

constexpr qreal kLinkPoints = 9.75;
// Black on the fixed grey, whatever the desktop's scheme; the interface font
// is fixed too, so the version text fits its box whatever the desktop's font.
const LabelStyle kPlainOnGrey{colour::kGrey, colour::kBlack, kInterfacePoints};

}  // namespace

Form2::Form2(DesktopServices& services, QWidget& owner) : services_(services), owner_(&owner) {
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("バージョン情報"));
    // A fixed dialog border with neither minimize nor maximize box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips{0, 0, 6015, 1800}.toPixels().size());

    auto* Picture1 = new Panel(this, QStringLiteral("Picture1"), {0, 0, 6015, 1815}, colour::kGrey, Border::Single);
    auto* Picture3 = new Panel(Picture1, QStringLiteral("Picture3"), {240, 120, 495, 495}, colour::kGrey, Border::None);
    Picture3->setPicture(artwork(QStringLiteral("icon")));
    auto* Picture2 = new Panel(Picture1, QStringLiteral("Picture2"), {1080, 120, 3975, 375}, colour::kGrey, Border::None);
    Picture2->setPicture(artwork(QStringLiteral("version-banner")));
    auto* Label3 = new Label(Picture1, QStringLiteral("Label3"), {1080, 720, 735, 255}, QString::fromUtf8(kVersionText),
                             kPlainOnGrey);
    // Orca reads a dialog's loose labels on opening only from three words
    // up; with the name the banner above shows, the version is read too.
    Label3->setAccessibleName(QStringLiteral("Vantorel ") + Label3->text());
    new Label(Picture1, QStringLiteral("Label2"), {1920, 720, 3255, 255}, QString::fromUtf8(kCopyrightNotice),
              kPlainOnGrey);
    new Line(Picture1, QStringLiteral("Line1"), {120, 1080}, {5880, 1080}, QPalette::Dark);
    new Line(Picture1, QStringLiteral("Line2"), {120, 1095}, {5880, 1095}, QPalette::Light);

    Frame1 = new Frame(Picture1, QStringLiteral("Frame1"), {840, 1200, 3615, 495}, colour::kGrey);
    Label1 = new Label(Frame1, QStringLiteral("Label1"), {480, 120, 2895, 255}, QString::fromUtf8(kHomePage),
                       {colour::kGrey, colour::kLinkBlue, kLinkPoints});
    QFont underlined = Label1->font();
    underlined.setUnderline(true);
    Label1->setFont(underlined);
    Label1->setCursor(handCursor());
    Label1->makeLink();
    Label1->setAccessibleDescription(QStringLiteral("ホームページを開きます"));

    Command1 = makeButton(Picture1, QStringLiteral("Command1"), {4680, 1280, 1095, 375}, QStringLiteral("OK"),
                          kInterfacePoints);
    Command1->setAutoDefault(true);
    Command1->setDefault(true);

    connect(Frame1, &Frame::mouseMoved, this, &Form2::onFrame1MouseMove);
    connect(Label1, &Label::mouseMoved, this, &Form2::onLabel1MouseMove);
    connect(Label1, &Label::clicked, this, &Form2::onLabel1Click);
    connect(Command1, &QPushButton::clicked, this, &Form2::onCommand1Click);

    Command1->setFocus(Qt::TabFocusReason);
    onForm2Load();

    // Transient for the main window: kept with it and out of the task bar.
    // Not its child, which would make it share the main window's disabled state.
    winId();
    if (QWindow* ownerWindow = owner.window()->windowHandle()) {
        windowHandle()->setTransientParent(ownerWindow);
    }
}

void Form2::onForm2Load() {
    services_.keepAboveOthers(*this);
}

void Form2::onForm2Unload() {
    giveOwnerBack();
}

void Form2::giveOwnerBack() {
    if (owner_) {
        owner_->setEnabled(true);
    }
}

void Form2::onFrame1MouseMove() {
    Label1->setTextColour(colour::kLinkBlue);
}

void Form2::onLabel1MouseMove() {
    Label1->setTextColour(colour::kRed);
}

void Form2::onLabel1Click() {
    if (!services_.openWebPage(QUrl(QString::fromUtf8(kHomePage)))) {
        services_.beep();
    }
}

void Form2::onCommand1Click() {
    close();  // the unload handler gives the main window back
}

void Form2::closeEvent(QCloseEvent* event) {
    onForm2Unload();
    QDialog::closeEvent(event);
}

void Form2::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window as OK does, giving the main window back.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        onCommand1Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace vantorel::ui
