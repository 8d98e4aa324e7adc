// The main window's elements: places, sizes, texts, looks, focus order and
// the names screen readers use.

#include "ui/main_window.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>

#include "core/mask.h"
#include "core/pasted_text.h"
#include "core/simulation.h"
#include "ui/entry_field.h"
#include "ui/version_window.h"
#include "ui/announcer.h"
#include "ui/artwork.h"
#include "ui/fixed_size.h"
#include "ui/fonts.h"
#include "ui/result_box.h"

namespace vantorel::ui {

namespace {

// Sizes in points. The window's own font is set from kCaptionPoints too, so a label at that size
// finds its font already right and takeFont leaves it alone. The currency list is given its 12 as
// a literal, so a change here doesn't reach it.
constexpr qreal kCaptionPoints = 12;
constexpr qreal kValuePoints = 14.25;
constexpr qreal kUnitPoints = 12;
constexpr qreal kButtonPoints = 12;

// The first colour is the background and the second the text. Each caption style repeats the
// ground of the panel its captions lie on, pink for input and blue for output, so a caption shows
// as bare text. If a panel's colour changes, its style has to change with it.
const LabelStyle kInputCaption{colour::kPink, colour::kBlack, kCaptionPoints};
const LabelStyle kOutputCaption{colour::kBlue, colour::kRed, kCaptionPoints};
// The boxes fix their cream background, so they fix a text colour that reads
// on it too, whatever the desktop's colour scheme.
const LabelStyle kValueBox{colour::kCream, colour::kBlack, kValuePoints, Border::Single, Qt::AlignRight};
// Units start at the left edge of their box, next to the amount, while the values above are set to
// the right so that their last digits line up.
const LabelStyle kUnitBox{colour::kCream, colour::kBlack, kUnitPoints, Border::Single, Qt::AlignLeft};

// The entries keep the order of CurrencyUnitTable, so the row number in the list is also the row
// number in the table. The length is passed along with the pointer, so the name needs no
// terminating null.
QStringList currencyEntries() {
    QStringList entries;
    for (const CurrencyUnit& entry : CurrencyUnitTable) {
        entries << QString::fromUtf8(entry.currency.data(), static_cast<qsizetype>(entry.currency.size()));
    }
    return entries;
}

// The design's colours while the control is enabled; disabled, it looks as
// the desktop's scheme draws a disabled control.
void setEnabledColours(QWidget& control, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours) {
    // Starts from a copy of the control's present palette, so the Disabled group and the roles not
    // named in `colours` keep what they had.
    QPalette palette = control.palette();
    for (const auto& [role, colour] : colours) {
        // Active and Inactive are set alike, or the control would change colour whenever its
        // window lost the focus.
        palette.setColor(QPalette::Active, role, colour);
        palette.setColor(QPalette::Inactive, role, colour);
    }
    control.setPalette(palette);
}

// Makes a label and, when `buddy` is given, ties it to the control it names. Captions of a whole
// group and fixed units pass none. The label belongs to its parent `in`, so callers may ignore the
// returned pointer.
Label* caption(QWidget* in, const QString& name, Twips place, const QString& text, const LabelStyle& style,
               QWidget* buddy = nullptr) {
    auto* label = new Label(in, name, place, text, style);
    if (buddy != nullptr) {
        label->setBuddy(buddy);
    }
    return label;
}

}  // namespace

// The order of the steps matters. The build functions fill in the member pointers, which are null
// until then; setFocusOrder and describeForAssistiveTechnology dereference them, so they have to
// come after. selectFirstCurrency runs last, when the controls exist and connectHandlers has run.
// Widgets made with `new` here are owned by their Qt parents and need no delete.
MainWindow::MainWindow(DesktopServices& services) : services_(services) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vantorel"));
    // A fixed single border with a minimize box and no maximize box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // Most of the window's texts are at the captions' size: set before the
    // controls are made, each takes it as it is made, not as a change.
    setFont(designFont(kCaptionPoints));
    // The menu bar states no font: it takes the interface font, as the
    // version window's texts do, not whatever the desktop's font is.
    menuBar()->setFont(designFont(kInterfacePoints));
    // The action sits on the bar itself and not in a menu, so one click triggers it.
    versionMenuItem_ = menuBar()->addAction(QStringLiteral("バージョン情報"));
    versionMenuItem_->setObjectName(QStringLiteral("Info"));

    // A Twips value is left, top, width, height. It is converted to pixels and counted from the
    // parent's top left corner or, in a parent that is a QFrame, from inside its border. Giving a
    // panel a border therefore shifts everything placed in it.
    auto* client = new Panel(this, QStringLiteral("client"), {0, 0, 10725, 7830}, colour::kGrey, Border::None);
    // The main window's layout would otherwise stretch the central widget with the window, while
    // the children have fixed places and would not follow.
    client->setFixedSize(client->size());
    setCentralWidget(client);

    auto* navyPanel = new Panel(client, QStringLiteral("Picture1"), {120, 0, 10515, 7755}, colour::kNavy, Border::Single);
    auto* oliveFrame = new Frame(navyPanel, QStringLiteral("Frame1"), {120, 120, 7815, 7455}, colour::kOlive);
    buildInputPanel(oliveFrame);
    buildOutputPanel(oliveFrame);

    // A panel draws its picture unscaled from its top left corner and clips it to its contents, so
    // an artwork larger than this place is cut off, not shrunk. The navy ground matches the panel
    // behind it and hides any part the picture leaves free.
    auto* bannerPicture = new Panel(navyPanel, QStringLiteral("Picture8"), {8040, 240, 2175, 735}, colour::kNavy, Border::None);
    bannerPicture->setPicture(artwork(QStringLiteral("banner")));
    auto* iconPicture = new Panel(navyPanel, QStringLiteral("Picture7"), {9000, 1080, 495, 495}, colour::kNavy, Border::None);
    iconPicture->setPicture(artwork(QStringLiteral("icon")));
    buildCommands(navyPanel);

    keepFixedSize(*this);
    announcer_ = new Announcer(navyPanel);
    connectHandlers();
    setFocusOrder();
    describeForAssistiveTechnology();
    selectFirstCurrency();
}

// Fills in currencyList_ and the six entry fields. The two group panels are made before the table
// because its rows point to them as parents.
void MainWindow::buildInputPanel(QWidget* oliveFrame) {
    auto* inputPanel = new Panel(oliveFrame, QStringLiteral("Picture4"), {120, 120, 7575, 4215}, colour::kPink, Border::None);

    currencyList_ = makeChoiceList(inputPanel, QStringLiteral("Combo1"), {2760, 220, 2655, 360}, currencyEntries(), 12);
    currencyList_->setToolTip(QStringLiteral("通貨名を選択して下さい。"));
    caption(inputPanel, QStringLiteral("Label13"), {240, 360, 1215, 255}, QStringLiteral("通貨名"), kInputCaption, currencyList_);

    caption(inputPanel, QStringLiteral("Label2"), {240, 1440, 1215, 255}, QStringLiteral("期間"), kInputCaption);
    // The visible caption lies outside the group and has no buddy. setGroupCaption gives the panel
    // the same words as its accessible name, which also turns it from a plain pane into a grouping
    // for a screen reader. The exchange rate group below works the same way.
    auto* periodGroup = new Panel(inputPanel, QStringLiteral("Picture2"), {1680, 1200, 5415, 1095}, colour::kPink, Border::Single);
    periodGroup->setToolTip(QStringLiteral("年数及び日数を入力して下さい。片方又は、両方でもｏｋです。"));
    periodGroup->setGroupCaption(QStringLiteral("期間"));
    caption(inputPanel, QStringLiteral("Label4"), {240, 3120, 975, 255}, QStringLiteral("為替相場"), kInputCaption);
    auto* exchangeRateGroup = new Panel(inputPanel, QStringLiteral("Picture6"), {1680, 2880, 5415, 1095}, colour::kPink, Border::Single);
    exchangeRateGroup->setToolTip(QStringLiteral("始めと終わりの為替相場を入力して下さい。"));
    exchangeRateGroup->setGroupCaption(QStringLiteral("為替相場"));

    // Each entry field with its caption on the left and its unit on the right.
    const struct {
        // A pointer to member, so that one loop can store each new field in its own member of the
        // window.
        EntryField* MainWindow::*field;
        QWidget* in;
        const char* name;
        // Counted from the row's own parent `in`, not from the input panel. That is why the years
        // and the start rate can both have {1080, 120, 2655, 345}: they lie in different groups.
        Twips place;
        // A limit in characters, not in value. The principal's 15 are just enough for
        // 100,000,000,000 with its three commas. The three for the days would still let 999
        // through, so the limit of 365 named in the tooltip needs a check of the value elsewhere.
        int maxLength;
        char16_t (*keyPress)(char16_t);
        std::string_view mask;  // empty: not normalised
        std::string (*readPaste)(std::string_view);
        // The texts in the table are plain char strings that the loop decodes with fromUtf8, so
        // this source has to stay in UTF-8.
        const char* tooltip;
        const char* captionName;
        Twips captionPlace;
        const char* captionText;
        const char* unitName;
        Twips unitPlace;
        const char* unitText;
    } rows[] = {
        {&MainWindow::principalField_, inputPanel, "txtMoney", {2760, 720, 2655, 345}, 15, acceptDigits,
         MaskPrincipalEntry, plainPastedAmount, "当初元金を入力して下さい。最大一千億円迄入力出来ます。",
         "Label1", {240, 840, 1215, 255}, "当初元金", "Label5", {5520, 840, 375, 255}, "円"},
        {&MainWindow::yearsField_, periodGroup, "txtYear", {1080, 120, 2655, 345}, 2, acceptDigits,
         MaskYearsEntry, plainPastedNumber, "最長99年迄入力出来ます。",
         "Label7(2)", {120, 240, 615, 255}, "年数", "Label7(0)", {3840, 240, 255, 255}, "年"},
        {&MainWindow::daysField_, periodGroup, "txtNitsu", {1080, 600, 2655, 345}, 3, acceptDigits,
         MaskDaysEntry, plainPastedNumber, "最長365日迄入力出来ます。",
         "Label7(3)", {120, 720, 615, 255}, "日数", "Label7(1)", {3840, 720, 255, 255}, "日"},
        {&MainWindow::rateField_, inputPanel, "txtRate", {2760, 2400, 2655, 345}, 6, acceptDigitsAndPoint,
         {}, plainPastedNumber, "年利率を入力して下さい。最高999％迄入力出来ます。",
         "Label3", {240, 2520, 855, 255}, "年利率", "Label6", {5520, 2520, 255, 255}, "％"},
        {&MainWindow::startRateField_, exchangeRateGroup, "txtKaisi", {1080, 120, 2655, 345}, 6, acceptDigitsAndPoint,
         {}, plainPastedNumber, "最高999円迄入力出来ます。",
         "Label18", {120, 240, 855, 255}, "開始時", "Label10", {3840, 240, 375, 255}, "円"},
        {&MainWindow::endRateField_, exchangeRateGroup, "txtOwari", {1080, 600, 2655, 345}, 6, acceptDigitsAndPoint,
         {}, plainPastedNumber, "最高999円迄入力出来ます。",
         "Label9", {120, 600, 855, 255}, "終了時", "Label11", {3840, 720, 375, 255}, "円"},
    };
    for (const auto& row : rows) {
        // The lambda copies the function pointer and not a reference to the row, because the field
        // keeps its rules after this local table is gone. The temporary std::string lives until
        // `read` has returned, so the view passed to it stays valid during the call.
        const auto readPaste = [read = row.readPaste](const QString& pasted) {
            return QString::fromStdString(read(pasted.toStdString()));
        };
        // The third member, the change handler, starts empty. Principal, years and days get one
        // below from their mask; the three rates have an empty mask and keep no handler.
        EntryField::Rules rules{row.maxLength, row.keyPress, {}, readPaste};
        if (!row.mask.empty()) {
            rules.change = normaliseWith(row.mask);
        }
        auto* field = new EntryField(row.in, QString::fromUtf8(row.name), row.place, kValuePoints, std::move(rules));
        field->setToolTip(QString::fromUtf8(row.tooltip));
        // Only the caption on the left gets the field as its buddy. The unit on the right is made
        // without one, or it would compete for the field's accessible name.
        caption(row.in, QString::fromUtf8(row.captionName), row.captionPlace, QString::fromUtf8(row.captionText),
                kInputCaption, field);
        caption(row.in, QString::fromUtf8(row.unitName), row.unitPlace, QString::fromUtf8(row.unitText), kInputCaption);
        this->*row.field = field;
    }
}

// Makes the five result boxes and the two unit boxes, all of them empty at first. The foreign
// amounts have a box for their unit because it depends on the currency; yen and percent never
// change and are plain captions.
void MainWindow::buildOutputPanel(QWidget* oliveFrame) {
    auto* outputPanel = new Panel(oliveFrame, QStringLiteral("Picture5"), {120, 4440, 7575, 2895}, colour::kBlue, Border::None);

    caption(outputPanel, QStringLiteral("Label19"), {240, 360, 1215, 255}, QStringLiteral("外貨に転換"), kOutputCaption);
    auto* foreignAmountGroup = new Panel(outputPanel, QStringLiteral("Picture3"), {1680, 120, 5415, 1095}, colour::kBlue, Border::Single);
    foreignAmountGroup->setToolTip(QStringLiteral("外貨に転換して表示します。"));
    foreignAmountGroup->setGroupCaption(QStringLiteral("外貨に転換"));
    // The group starts at 1680 and the box at 1080 inside it, which makes 2760, the left edge of
    // the three boxes placed straight on the panel further down. Apart from the group's border,
    // all five value boxes line up, so move them together.
    foreignAtStartBox_ = new ResultBox(foreignAmountGroup, QStringLiteral("kaisi"), {1080, 120, 2655, 345}, kValueBox);
    foreignAtStartBox_->setToolTip(QStringLiteral("当初元金を開始時の為替相場で転換しています。"));
    caption(foreignAmountGroup, QStringLiteral("Label20"), {120, 240, 855, 255}, QStringLiteral("開始時"), kOutputCaption,
            foreignAtStartBox_);
    startUnitBox_ = new ResultBox(foreignAmountGroup, QStringLiteral("tani1"), {3960, 120, 1095, 345}, kUnitBox);
    startUnitBox_->setToolTip(QStringLiteral("該当する外貨の単位となります。"));
    foreignAtEndBox_ = new ResultBox(foreignAmountGroup, QStringLiteral("owari"), {1080, 600, 2655, 345}, kValueBox);
    foreignAtEndBox_->setToolTip(QStringLiteral("利息の付いた外貨です。単利で計算しています。"));
    caption(foreignAmountGroup, QStringLiteral("Label21"), {120, 720, 855, 255}, QStringLiteral("終了時"), kOutputCaption,
            foreignAtEndBox_);
    endUnitBox_ = new ResultBox(foreignAmountGroup, QStringLiteral("tani2"), {3960, 600, 1095, 345}, kUnitBox);
    endUnitBox_->setToolTip(QStringLiteral("該当する外貨の単位となります。"));

    // The boxes outside the group follow each other at a step of 480 twips: 1320, 1800, 2280. Each
    // caption and unit starts 120 below the top of its box, so a box that moves has to take both
    // along.
    yenAtEndBox_ = new ResultBox(outputPanel, QStringLiteral("ennitenkan"), {2760, 1320, 2655, 345}, kValueBox);
    yenAtEndBox_->setToolTip(QStringLiteral("運用終了時の円に転換します。"));
    caption(outputPanel, QStringLiteral("Label8"), {240, 1440, 1215, 255}, QStringLiteral("円に転換"), kOutputCaption,
            yenAtEndBox_);
    caption(outputPanel, QStringLiteral("Label12"), {5520, 1440, 255, 255}, QStringLiteral("円"), kOutputCaption);

    gainBox_ = new ResultBox(outputPanel, QStringLiteral("saeki"), {2760, 1800, 2655, 345}, kValueBox);
    gainBox_->setToolTip(QStringLiteral("当初元金と運用後の、円に転換分との差額を表示します。"));
    caption(outputPanel, QStringLiteral("Label16"), {240, 1920, 1215, 255}, QStringLiteral("運用差益"), kOutputCaption,
            gainBox_);
    caption(outputPanel, QStringLiteral("Label17"), {5520, 1920, 255, 255}, QStringLiteral("円"), kOutputCaption);

    yieldBox_ = new ResultBox(outputPanel, QStringLiteral("rimawari"), {2760, 2280, 2655, 345}, kValueBox);
    yieldBox_->setToolTip(QStringLiteral("実質利回りを表示します"));
    caption(outputPanel, QStringLiteral("Label14"), {240, 2400, 1215, 255}, QStringLiteral("実質利回り"), kOutputCaption,
            yieldBox_);
    caption(outputPanel, QStringLiteral("Label15"), {5520, 2400, 255, 255}, QStringLiteral("％"), kOutputCaption);
}

void MainWindow::buildCommands(QWidget* navyPanel) {
    // Made before the buttons, so that it lies beneath them: a later sibling is stacked on top. It
    // draws an outline only and lets the mouse through. Its parent owns it, so the pointer isn't
    // kept.
    new Shape(navyPanel, QStringLiteral("Shape1"), {8280, 5400, 1859, 2055}, colour::kRed);
    quitButton_ = makeButton(navyPanel, QStringLiteral("Command3"), {8640, 5640, 1215, 375}, QStringLiteral("終了"), kButtonPoints);
    quitButton_->setToolTip(QStringLiteral("プログラムを終了します。"));
    clearButton_ = makeButton(navyPanel, QStringLiteral("Command2"), {8640, 6240, 1215, 375}, QStringLiteral("消去"), kButtonPoints);
    clearButton_->setToolTip(QStringLiteral("データを全て消去します。"));
    executeButton_ = makeButton(navyPanel, QStringLiteral("Command1"), {8640, 6840, 1215, 375}, QStringLiteral("実行"), kButtonPoints);
    executeButton_->setToolTip(QStringLiteral("計算を実行します。"));
    // This is the one button with fixed colours; the other two keep those of the desktop.
    setEnabledColours(*executeButton_, {{QPalette::Button, colour::kCream}, {QPalette::ButtonText, colour::kBlack}});
}

void MainWindow::setFocusOrder() {
    // The order of the Tab key, which differs from the order on the screen: the currency list
    // stands at the top of the window but comes last here.
    const QList<QWidget*> order{clearButton_, principalField_, yearsField_, daysField_, rateField_,
                                startRateField_, endRateField_, quitButton_, executeButton_, currencyList_};
    // Each call puts the second widget right after the first, so the pairs have to be linked from
    // front to back. Ten widgets make nine calls, which is why the loop starts at 1.
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    // A keyboard reason, so that the focus ring shows from the start.
    clearButton_->setFocus(Qt::TabFocusReason);
}

void MainWindow::describeForAssistiveTechnology() {
    // The fields, the list and the value boxes are named by the caption beside
    // them (each caption's buddy), as Qt names a control. The unit boxes have
    // no caption of their own.
    startUnitBox_->setAccessibleName(QStringLiteral("開始時の単位"));
    endUnitBox_->setAccessibleName(QStringLiteral("終了時の単位"));
}

}  // namespace vantorel::ui
