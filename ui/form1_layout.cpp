// The main window's elements: places, sizes, texts, looks, focus order and
// the names screen readers use.

#include "ui/form1.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>

#include "core/simulation.h"
#include "ui/entry_field.h"
#include "ui/form2.h"
#include "ui/accessibility.h"
#include "ui/artwork.h"
#include "ui/fonts.h"
#include "ui/result_box.h"

namespace vantorel::ui {

namespace {

// This is also the size of the window's own font, set in the constructor, so changing it reaches
// child controls that inherit their font as well as the captions.
constexpr qreal kCaptionPoints = 12;
constexpr qreal kValuePoints = 14.25;
constexpr qreal kUnitPoints = 12;
constexpr qreal kButtonPoints = 12;

// The first colour is the background and the second the text. The background matches the pink of
// the panels these captions sit on, as kOutputCaption's blue does for the result panels, so a
// panel and its caption style must change together.
const LabelStyle kInputCaption{colour::kPink, colour::kBlack, kCaptionPoints};
const LabelStyle kOutputCaption{colour::kBlue, colour::kRed, kCaptionPoints};
// The boxes fix their cream background, so they fix a text colour that reads
// on it too, whatever the desktop's colour scheme.
const LabelStyle kValueBox{colour::kCream, colour::kBlack, kValuePoints, Border::Single, Qt::AlignRight};
const LabelStyle kUnitBox{colour::kCream, colour::kBlack, kUnitPoints, Border::Single, Qt::AlignLeft};

// The entries keep the order of CurrencyUnitTable, so a row of the list has the same index as its
// table entry. An empty table gives an empty list.
QStringList currencyEntries() {
    QStringList entries;
    for (const CurrencyUnit& entry : CurrencyUnitTable) {
        // The length is passed because the name comes as a pointer and a size. Without it,
        // fromUtf8 would read on until it met a zero byte.
        entries << QString::fromUtf8(entry.currency.data(), static_cast<qsizetype>(entry.currency.size()));
    }
    return entries;
}

// Makes a label owned by its parent `in`, so a caller may ignore the returned pointer. A buddy
// must already exist when it is passed, which is why the controls below are made before their
// captions.
Label* caption(QWidget* in, const QString& name, Twips place, const QString& text, const LabelStyle& style,
               QWidget* buddy = nullptr) {
    auto* label = new Label(in, name, place, text, style);
    if (buddy != nullptr) {
        label->setBuddy(buddy);
    }
    return label;
}

}  // namespace

// Builds from the outside in, since each widget needs its parent when it is made; Qt then deletes
// the children with their parents, so nothing here is deleted by hand. The three build methods
// fill the member pointers that the later steps work on.
Form1::Form1(DesktopServices& services) : services_(services) {
    // Before any control exists: a screen reader may ask about each as it is made.
    installAccessibility();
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
    // QMainWindow creates its menu bar on the first call of menuBar(). The action sits directly on
    // the bar, not inside a menu, so choosing it triggers it at once.
    Info = menuBar()->addAction(QStringLiteral("バージョン情報"));
    Info->setObjectName(QStringLiteral("Info"));

    auto* client = new Panel(this, QStringLiteral("client"), {0, 0, 10725, 7830}, colour::kGrey, Border::None);
    // Pins the client area at the size it was made with. The layout constraint below then holds
    // the window to what this area and the menu bar need, so the user cannot resize it.
    client->setFixedSize(client->size());
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    auto* Picture1 = new Panel(client, QStringLiteral("Picture1"), {120, 0, 10515, 7755}, colour::kNavy, Border::Single);
    auto* Frame1 = new Frame(Picture1, QStringLiteral("Frame1"), {120, 120, 7815, 7455}, colour::kOlive);
    buildInputPanel(Frame1);
    buildOutputPanel(Frame1);

    // Frame1 ends at 120 + 7815 = 7935, so this column, starting at 8040, stays clear of it.
    // Widening the frame by more than 105 would make them overlap.
    auto* Picture8 = new Panel(Picture1, QStringLiteral("Picture8"), {8040, 240, 2175, 735}, colour::kNavy, Border::None);
    Picture8->setPicture(artwork(QStringLiteral("banner")));
    auto* Picture7 = new Panel(Picture1, QStringLiteral("Picture7"), {9000, 1080, 495, 495}, colour::kNavy, Border::None);
    Picture7->setPicture(artwork(QStringLiteral("icon")));
    buildCommands(Picture1);

    announcer_ = new Announcer(Picture1);
    connectHandlers();
    // This step and the next dereference members set by buildInputPanel, buildOutputPanel and
    // buildCommands, so they must come after all three.
    setFocusOrder();
    describeForAssistiveTechnology();
    onForm1Load();
}

// Makes the currency list by hand and the six entry fields from a table. Places are relative to
// the direct parent: txtYear at 1080 inside Picture2, itself at 1680, starts at 2760 in Picture4,
// level with Combo1 and txtMoney. Moving a panel therefore moves its fields out of that column.
void Form1::buildInputPanel(QWidget* Frame1) {
    auto* Picture4 = new Panel(Frame1, QStringLiteral("Picture4"), {120, 120, 7575, 4215}, colour::kPink, Border::None);

    Combo1 = makeChoiceList(Picture4, QStringLiteral("Combo1"), {2760, 220, 2655, 360}, currencyEntries(), 12);
    // Works on a copy, which has no effect until setPalette. Both background roles and both text
    // roles are set, because styles differ in which pair they paint a combo box with, and a text
    // colour left to the desktop could vanish on white.
    QPalette white = Combo1->palette();
    white.setColor(QPalette::Base, colour::kWhite);
    white.setColor(QPalette::Button, colour::kWhite);
    white.setColor(QPalette::Text, colour::kBlack);
    white.setColor(QPalette::ButtonText, colour::kBlack);
    Combo1->setPalette(white);
    Combo1->setToolTip(QStringLiteral("通貨名を選択して下さい。"));
    caption(Picture4, QStringLiteral("Label13"), {240, 360, 1215, 255}, QStringLiteral("通貨名"), kInputCaption, Combo1);

    // No buddy is given, as this text covers both fields in Picture2, each of which has its own
    // caption. The same text goes to the panel as its group caption; the exchange rates below
    // follow the same pattern.
    caption(Picture4, QStringLiteral("Label2"), {240, 1440, 1215, 255}, QStringLiteral("期間"), kInputCaption);
    auto* Picture2 = new Panel(Picture4, QStringLiteral("Picture2"), {1680, 1200, 5415, 1095}, colour::kPink, Border::Single);
    Picture2->setToolTip(QStringLiteral("年数及び日数を入力して下さい。片方又は、両方でもｏｋです。"));
    Picture2->setGroupCaption(QStringLiteral("期間"));
    caption(Picture4, QStringLiteral("Label4"), {240, 3120, 975, 255}, QStringLiteral("為替相場"), kInputCaption);
    auto* Picture6 = new Panel(Picture4, QStringLiteral("Picture6"), {1680, 2880, 5415, 1095}, colour::kPink, Border::Single);
    Picture6->setToolTip(QStringLiteral("始めと終わりの為替相場を入力して下さい。"));
    Picture6->setGroupCaption(QStringLiteral("為替相場"));

    // Each entry field with its caption on the left and its unit on the right.
    const struct {
        // Says which member receives the new field, so that one loop can fill six separately named
        // members.
        EntryField* Form1::*field;
        // Parent of the field, its caption and its unit alike, so the three places in a row share
        // one origin.
        QWidget* in;
        const char* name;
        Twips place;
        // Limits characters, not the value: 3 for txtNitsu has room for 999, although its tooltip
        // names 365. The 15 for txtMoney is the length of 100,000,000,000 written with its commas.
        int maxLength;
        char16_t (Form1::*keyPress)(char16_t);
        QString (Form1::*change)(const QString&);  // null: not normalised
        // These narrow literals are read with fromUtf8 in the loop, so the compiler must encode
        // them as UTF-8 or the Japanese texts come out garbled.
        const char* tooltip;
        const char* captionName;
        Twips captionPlace;
        const char* captionText;
        const char* unitName;
        Twips unitPlace;
        const char* unitText;
    } rows[] = {
        {&Form1::txtMoney, Picture4, "txtMoney", {2760, 720, 2655, 345}, 15, &Form1::onTxtMoneyKeyPress,
         &Form1::onTxtMoneyChange, "当初元金を入力して下さい。最大一千億円迄入力出来ます。",
         "Label1", {240, 840, 1215, 255}, "当初元金", "Label5", {5520, 840, 375, 255}, "円"},
        {&Form1::txtYear, Picture2, "txtYear", {1080, 120, 2655, 345}, 2, &Form1::onTxtYearKeyPress,
         &Form1::onTxtYearChange, "最長99年迄入力出来ます。",
         "Label7(2)", {120, 240, 615, 255}, "年数", "Label7(0)", {3840, 240, 255, 255}, "年"},
        {&Form1::txtNitsu, Picture2, "txtNitsu", {1080, 600, 2655, 345}, 3, &Form1::onTxtNitsuKeyPress,
         &Form1::onTxtNitsuChange, "最長365日迄入力出来ます。",
         "Label7(3)", {120, 720, 615, 255}, "日数", "Label7(1)", {3840, 720, 255, 255}, "日"},
        {&Form1::txtRate, Picture4, "txtRate", {2760, 2400, 2655, 345}, 6, &Form1::onTxtRateKeyPress,
         nullptr, "年利率を入力して下さい。最高999％迄入力出来ます。",
         "Label3", {240, 2520, 855, 255}, "年利率", "Label6", {5520, 2520, 255, 255}, "％"},
        {&Form1::txtKaisi, Picture6, "txtKaisi", {1080, 120, 2655, 345}, 6, &Form1::onTxtKaisiKeyPress,
         nullptr, "最高999円迄入力出来ます。",
         "Label18", {120, 240, 855, 255}, "開始時", "Label10", {3840, 240, 375, 255}, "円"},
        {&Form1::txtOwari, Picture6, "txtOwari", {1080, 600, 2655, 345}, 6, &Form1::onTxtOwariKeyPress,
         nullptr, "最高999円迄入力出来ます。",
         "Label9", {120, 600, 855, 255}, "終了時", "Label11", {3840, 720, 375, 255}, "円"},
    };
    for (const auto& row : rows) {
        // The handler pointer is captured by value because `rows` is gone once this method
        // returns, while the field goes on calling the handler. The last member, the change rule,
        // starts empty.
        EntryField::Rules rules{row.maxLength, [this, f = row.keyPress](char16_t c) { return (this->*f)(c); }, {}};
        // Only txtMoney, txtYear and txtNitsu have a change handler. For the others the rule stays
        // empty, since calling through a null member pointer is undefined.
        if (row.change != nullptr) {
            rules.change = [this, f = row.change](const QString& text) { return (this->*f)(text); };
        }
        auto* field = new EntryField(row.in, QString::fromUtf8(row.name), row.place, kValuePoints, std::move(rules));
        field->setToolTip(QString::fromUtf8(row.tooltip));
        caption(row.in, QString::fromUtf8(row.captionName), row.captionPlace, QString::fromUtf8(row.captionText),
                kInputCaption, field);
        // The unit gets no buddy, so the caption on the left is the only label tied to the field.
        caption(row.in, QString::fromUtf8(row.unitName), row.unitPlace, QString::fromUtf8(row.unitText), kInputCaption);
        this->*row.field = field;
    }
}

// Rows are 480 apart, with boxes at 1320, 1800 and 2280 and each caption 120 below the top of its
// box; Picture3 keeps the same spacing inside. The foreign currency's unit needs boxes, tani1 and
// tani2, because it varies with the currency, while yen and percent are fixed captions.
void Form1::buildOutputPanel(QWidget* Frame1) {
    auto* Picture5 = new Panel(Frame1, QStringLiteral("Picture5"), {120, 4440, 7575, 2895}, colour::kBlue, Border::None);

    caption(Picture5, QStringLiteral("Label19"), {240, 360, 1215, 255}, QStringLiteral("外貨に転換"), kOutputCaption);
    auto* Picture3 = new Panel(Picture5, QStringLiteral("Picture3"), {1680, 120, 5415, 1095}, colour::kBlue, Border::Single);
    Picture3->setToolTip(QStringLiteral("外貨に転換して表示します。"));
    caption(Picture3, QStringLiteral("Label20"), {120, 240, 855, 255}, QStringLiteral("開始時"), kOutputCaption);
    kaisi = new ResultBox(Picture3, QStringLiteral("kaisi"), {1080, 120, 2655, 345}, kValueBox);
    kaisi->setToolTip(QStringLiteral("当初元金を開始時の為替相場で転換しています。"));
    tani1 = new ResultBox(Picture3, QStringLiteral("tani1"), {3960, 120, 1095, 345}, kUnitBox);
    tani1->setToolTip(QStringLiteral("該当する外貨の単位となります。"));
    caption(Picture3, QStringLiteral("Label21"), {120, 720, 855, 255}, QStringLiteral("終了時"), kOutputCaption);
    owari = new ResultBox(Picture3, QStringLiteral("owari"), {1080, 600, 2655, 345}, kValueBox);
    owari->setToolTip(QStringLiteral("利息の付いた外貨です。単利で計算しています。"));
    tani2 = new ResultBox(Picture3, QStringLiteral("tani2"), {3960, 600, 1095, 345}, kUnitBox);
    tani2->setToolTip(QStringLiteral("該当する外貨の単位となります。"));

    caption(Picture5, QStringLiteral("Label8"), {240, 1440, 1215, 255}, QStringLiteral("円に転換"), kOutputCaption);
    ennitenkan = new ResultBox(Picture5, QStringLiteral("ennitenkan"), {2760, 1320, 2655, 345}, kValueBox);
    ennitenkan->setToolTip(QStringLiteral("運用終了時の円に転換します。"));
    caption(Picture5, QStringLiteral("Label12"), {5520, 1440, 255, 255}, QStringLiteral("円"), kOutputCaption);

    caption(Picture5, QStringLiteral("Label16"), {240, 1920, 1215, 255}, QStringLiteral("運用差益"), kOutputCaption);
    saeki = new ResultBox(Picture5, QStringLiteral("saeki"), {2760, 1800, 2655, 345}, kValueBox);
    saeki->setToolTip(QStringLiteral("当初元金と運用後の、円に転換分との差額を表示します。"));
    caption(Picture5, QStringLiteral("Label17"), {5520, 1920, 255, 255}, QStringLiteral("円"), kOutputCaption);

    caption(Picture5, QStringLiteral("Label14"), {240, 2400, 1215, 255}, QStringLiteral("実質利回り"), kOutputCaption);
    rimawari = new ResultBox(Picture5, QStringLiteral("rimawari"), {2760, 2280, 2655, 345}, kValueBox);
    rimawari->setToolTip(QStringLiteral("実質利回りを表示します"));
    caption(Picture5, QStringLiteral("Label15"), {5520, 2400, 255, 255}, QStringLiteral("％"), kOutputCaption);
}

void Form1::buildCommands(QWidget* Picture1) {
    // Made before the buttons because later siblings are stacked above earlier ones; made after
    // them, it would cover them. It leaves 240 above the first button and, ending at 7455, 240
    // below the last, which ends at 7215.
    new Shape(Picture1, QStringLiteral("Shape1"), {8280, 5400, 1859, 2055}, colour::kRed);
    // The numbers run against the positions: Command3 is the top button and Command1 the bottom
    // one, in steps of 600.
    Command3 = makeButton(Picture1, QStringLiteral("Command3"), {8640, 5640, 1215, 375}, QStringLiteral("終了"), kButtonPoints);
    Command3->setToolTip(QStringLiteral("プログラムを終了します。"));
    Command2 = makeButton(Picture1, QStringLiteral("Command2"), {8640, 6240, 1215, 375}, QStringLiteral("消去"), kButtonPoints);
    Command2->setToolTip(QStringLiteral("データを全て消去します。"));
    Command1 = makeButton(Picture1, QStringLiteral("Command1"), {8640, 6840, 1215, 375}, QStringLiteral("実行"), kButtonPoints);
    Command1->setToolTip(QStringLiteral("計算を実行します。"));
    QPalette cream = Command1->palette();
    cream.setColor(QPalette::Button, colour::kCream);
    cream.setColor(QPalette::ButtonText, colour::kBlack);
    Command1->setPalette(cream);
}

// The order differs from the layout: it starts at the clear button and reaches the currency list,
// at the top of the window, last. A new control that takes the focus needs a place in this list.
void Form1::setFocusOrder() {
    const QList<QWidget*> order{Command2, txtMoney, txtYear, txtNitsu, txtRate,
                                txtKaisi, txtOwari, Command3, Command1, Combo1};
    // Starts at 1 because each step links a control to the one before it: first txtMoney after
    // Command2, then txtYear after txtMoney. The pairs must run forwards, as a later call that
    // moves a control would part it from a successor already placed.
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    // A keyboard reason, so that the focus ring shows from the start.
    Command2->setFocus(Qt::TabFocusReason);
}

void Form1::describeForAssistiveTechnology() {
    // In Qt a name set here takes precedence over the buddy caption's text. The two are separate
    // literals, so a reworded caption must be changed here too.
    txtMoney->setAccessibleName(QStringLiteral("当初元金"));
    txtYear->setAccessibleName(QStringLiteral("年数"));
    txtNitsu->setAccessibleName(QStringLiteral("日数"));
    txtRate->setAccessibleName(QStringLiteral("年利率"));
    // The visible caption is only "開始時", which also stands beside a result box, so the group's
    // name is put in front to tell them apart.
    txtKaisi->setAccessibleName(QStringLiteral("為替相場 開始時"));
    txtOwari->setAccessibleName(QStringLiteral("為替相場 終了時"));
    Combo1->setAccessibleName(QStringLiteral("通貨名"));
    // A label's accessible name is what it shows, so the caption goes into
    // the description: a screen reader then reads both.
    kaisi->setAccessibleDescription(QStringLiteral("外貨に転換 開始時"));
    owari->setAccessibleDescription(QStringLiteral("外貨に転換 終了時"));
    // The two unit boxes can show the same text, so their descriptions say which result each
    // belongs to.
    tani1->setAccessibleDescription(QStringLiteral("外貨に転換 開始時の単位"));
    tani2->setAccessibleDescription(QStringLiteral("外貨に転換 終了時の単位"));
    ennitenkan->setAccessibleDescription(QStringLiteral("円に転換"));
    saeki->setAccessibleDescription(QStringLiteral("運用差益"));
    rimawari->setAccessibleDescription(QStringLiteral("実質利回り"));
}

}  // namespace vantorel::ui
