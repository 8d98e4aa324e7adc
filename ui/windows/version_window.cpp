#include "ui/windows/version_window.h"

#include <algorithm>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtWidgets/QPushButton>

#include "ui/accessibility/announcer.h"
#include "ui/desktop/desktop_services.h"
#include "ui/desktop/fixed_size.h"
#include "ui/desktop/fonts.h"
#include "ui/desktop/hand_cursor.h"
#include "ui/desktop/never_minimized.h"
#include "ui/drawing/artwork.h"
#include "ui/drawing/colours.h"
#include "ui/drawing/flash.h"
#include "ui/elements/button.h"
#include "ui/elements/frame.h"
#include "ui/elements/label.h"
#include "ui/elements/line.h"
#include "ui/elements/panel.h"

namespace vantorel::ui {

const char kCopyrightNotice[] = "Copyright © 2026 Vantorel";
const char kVersionText[] = "Ver " VANTOREL_VERSION;

namespace {

constexpr qreal kLinkPoints = 9.75;
// Black on the fixed grey, whatever the desktop's scheme; the interface font
// is fixed too, so the version text fits its box whatever the desktop's font.
const LabelStyle kPlainOnGrey{colour::kGrey, colour::kBlack, kInterfacePoints};

// Empty unless a packager built the program with an address of its own.
constexpr char kGivenHomePage[] = VANTOREL_HOME_PAGE;
// Where the documentation page lies from the program's own folder.
constexpr char kDocumentationFromProgram[] = "../share/vantorel/vantorel.html";

}  // namespace

QUrl homePageAddress() {
    if (kGivenHomePage[0] != '\0') {
        return QUrl(QString::fromUtf8(kGivenHomePage));
    }
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return QUrl::fromLocalFile(QDir::cleanPath(programFolder.absoluteFilePath(QLatin1String(kDocumentationFromProgram))));
}

QString shownAddress(const QUrl& address) {
    return address.isLocalFile() ? QDir::toNativeSeparators(address.toLocalFile()) : address.toString();
}

QString elidedAddress(const QString& address, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(address) <= width) {
        return address;
    }
    const qsizetype cut = std::max(address.lastIndexOf(u'/'), address.lastIndexOf(QDir::separator()));
    const QString name = cut >= 0 ? address.mid(cut) : QString();
    const int left = width - metrics.horizontalAdvance(name);
    const QString folders = metrics.elidedText(address.left(cut), Qt::ElideMiddle, left);
    if (cut <= 0 || folders.isEmpty() || metrics.horizontalAdvance(folders + name) > width) {
        return metrics.elidedText(address, Qt::ElideMiddle, width);  // the name alone does not fit
    }
    return folders + name;
}

VersionWindow::VersionWindow(DesktopServices& services, QWidget* parent)
    : QDialog(parent), services_(services) {
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("バージョン情報"));
    // A fixed dialog border with neither minimize nor maximize box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    keepFixedSize(*this, Twips{0, 0, 6015, 1800}.toPixels().size());

    auto* background = new Panel(this, QStringLiteral("Picture1"), {0, 0, 6015, 1815}, colour::kGrey, Border::Single);
    auto* iconPicture = new Panel(background, QStringLiteral("Picture3"), {240, 120, 495, 495}, colour::kGrey, Border::None);
    iconPicture->setPicture(artwork(QStringLiteral("icon")));
    auto* bannerPicture = new Panel(background, QStringLiteral("Picture2"), {1080, 120, 3975, 375}, colour::kGrey, Border::None);
    bannerPicture->setPicture(artwork(QStringLiteral("version-banner")));
    auto* versionLabel = new Label(background, QStringLiteral("Label3"), {1080, 720, 735, 255}, QString::fromUtf8(kVersionText),
                             kPlainOnGrey);
    // Orca reads a dialog's loose labels on opening only from three words
    // up; with the name the banner above shows, the version is read too.
    // Seen with Orca 43 on Qt 6.4, and still so with Orca 48 on Qt 6.8.2
    // (checked 2027-01-04).
    versionLabel->setAccessibleName(QStringLiteral("Vantorel ") + versionLabel->text());
    new Label(background, QStringLiteral("Label2"), {1920, 720, 3255, 255}, QString::fromUtf8(kCopyrightNotice),
              kPlainOnGrey);
    new Line(background, QStringLiteral("Line1"), {120, 1080}, {5880, 1080}, QPalette::Dark);
    new Line(background, QStringLiteral("Line2"), {120, 1095}, {5880, 1095}, QPalette::Light);

    auto* linkFrame = new Frame(background, QStringLiteral("Frame1"), {840, 1200, 3615, 495}, colour::kGrey);
    const QString address = shownAddress(homePageAddress());
    homePageLink_ = new Label(linkFrame, QStringLiteral("Label1"), {480, 120, 2895, 255}, address,
                       {colour::kGrey, colour::kLinkBlue, kLinkPoints});
    QFont underlined = homePageLink_->font();
    underlined.setUnderline(true);
    homePageLink_->setFont(underlined);
    // A long path (a build folder's) is shortened in the middle with an
    // ellipsis, never cut; the whole address is the tooltip and the name
    // assistive technology reads.
    homePageLink_->setText(elidedAddress(address, QFontMetrics(underlined), homePageLink_->contentsRect().width()));
    homePageLink_->setToolTip(address);
    homePageLink_->setAccessibleName(address);
    homePageLink_->setCursor(handCursor());
    homePageLink_->makeLink();
    homePageLink_->setAccessibleDescription(kGivenHomePage[0] != '\0' ? QStringLiteral("ホームページを開きます")
                                                                     : QStringLiteral("説明書を開きます"));

    okButton_ = makeButton(background, QStringLiteral("Command1"), {4680, 1280, 1095, 375}, QStringLiteral("OK"),
                          kInterfacePoints);
    okButton_->setAutoDefault(true);
    okButton_->setDefault(true);

    connect(linkFrame, &Frame::mouseMoved, this, &VersionWindow::onLinkFrameHovered);
    connect(homePageLink_, &Label::mouseMoved, this, &VersionWindow::onLinkHovered);
    connect(homePageLink_, &Label::clicked, this, &VersionWindow::openHomePage);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    announcer_ = new Announcer(background);
    flash_ = new RefusalFlash(this, services_);

    okButton_->setFocus(Qt::TabFocusReason);
    keepAboveOthers();
    // It blocks the main window, so it never goes out of sight alone: that
    // would leave a disabled main window with nothing on screen to close.
    keepFromStayingMinimized(*this);
}

void VersionWindow::keepAboveOthers() {
    services_.keepAboveOthers(*this);
}

void VersionWindow::onLinkFrameHovered() {
    homePageLink_->setTextColour(colour::kLinkBlue);
}

void VersionWindow::onLinkHovered() {
    homePageLink_->setTextColour(colour::kRed);
}

void VersionWindow::openHomePage() {
    services_.openWebPage(homePageAddress(), [window = QPointer<VersionWindow>(this)] {
        if (window) {
            window->refuseOpening();
        }
    });
}

void VersionWindow::refuseOpening() {
    services_.beep();
    flash_->flash(*homePageLink_);
    announcer_->announce(QStringLiteral("ブラウザーを起動できませんでした"));
}

}  // namespace vantorel::ui
