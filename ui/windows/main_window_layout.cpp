#include "ui/windows/main_window_layout.h"

#include <QtGui/QPalette>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>

#include "core/simulation.h"
#include "ui/accessibility/announcer.h"
#include "ui/desktop/fixed_size.h"
#include "ui/desktop/fonts.h"
#include "ui/drawing/artwork.h"
#include "ui/drawing/colours.h"
#include "ui/drawing/geometry.h"
#include "ui/elements/button.h"
#include "ui/elements/choice_list.h"
#include "ui/elements/frame.h"
#include "ui/elements/label.h"
#include "ui/elements/panel.h"
#include "ui/elements/shape.h"
#include "ui/fields/entry_field.h"
#include "ui/fields/fields_and_results.h"
#include "ui/fields/result_box.h"

namespace vantorel::ui {

namespace {

constexpr qreal kCaptionPoints = 12;
constexpr qreal kValuePoints = 14.25;
constexpr qreal kUnitPoints = 12;
constexpr qreal kButtonPoints = 12;

const LabelStyle kInputCaption{colour::kPink, colour::kBlack, kCaptionPoints};
const LabelStyle kOutputCaption{colour::kBlue, colour::kRed, kCaptionPoints};
// The boxes fix their cream background, so they fix a text colour that reads
// on it too, whatever the desktop's colour scheme.
const LabelStyle kValueBox{colour::kCream, colour::kBlack, kValuePoints, Border::Single, Qt::AlignRight};
const LabelStyle kUnitBox{colour::kCream, colour::kBlack, kUnitPoints, Border::Single, Qt::AlignLeft};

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
    QPalette palette = control.palette();
    for (const auto& [role, colour] : colours) {
        palette.setColor(QPalette::Active, role, colour);
        palette.setColor(QPalette::Inactive, role, colour);
    }
    control.setPalette(palette);
}

Label* caption(QWidget* in, const QString& name, Twips place, const QString& text, const LabelStyle& style,
               QWidget* buddy = nullptr) {
    auto* label = new Label(in, name, place, text, style);
    if (buddy != nullptr) {
        label->setBuddy(buddy);
    }
    return label;
}


struct Placed {
    QString name;
    Twips place;
};

// A bordered group of fields in its panel's colour, with its caption on the
// left; screen readers read the fields inside with the group's caption.
Panel* captionedGroup(QWidget* in, FieldPanel panel, const LabelStyle& style, const Placed& captionLabel,
                      const Placed& group, const QString& tooltip) {
    const QString text = QString::fromUtf8(panelCaption(panel));
    caption(in, captionLabel.name, captionLabel.place, text, style);
    auto* groupPanel = new Panel(in, group.name, group.place, style.background, Border::Single);
    groupPanel->setToolTip(tooltip);
    groupPanel->setGroupCaption(text);
    return groupPanel;
}

void buildInputPanel(QWidget* oliveFrame, MainWindowControls& controls, std::span<EntryRules, kEntryFieldCount> rules) {
    auto* inputPanel = new Panel(oliveFrame, QStringLiteral("Picture4"), {120, 120, 7575, 4215}, colour::kPink, Border::None);

    controls.currencyList = makeChoiceList(inputPanel, QStringLiteral("Combo1"), {2760, 220, 2655, 360}, currencyEntries(), 12);
    controls.currencyList->setToolTip(QStringLiteral("通貨名を選択して下さい。"));
    caption(inputPanel, QStringLiteral("Label13"), {240, 360, 1215, 255}, QString::fromUtf8(kCurrencyCaption),
            kInputCaption, controls.currencyList);
    // The open list is named as the closed one is, by its caption; Qt leaves
    // it nameless, and a screen reader says only "List with 19 items".
    controls.currencyList->view()->setAccessibleName(QString::fromUtf8(kCurrencyCaption));

    Panel* periodGroup = captionedGroup(inputPanel, FieldPanel::Period, kInputCaption,
                                        {QStringLiteral("Label2"), {240, 1440, 1215, 255}},
                                        {QStringLiteral("Picture2"), {1680, 1200, 5415, 1095}},
                                        QStringLiteral("年数及び日数を入力して下さい。片方又は、両方でもｏｋです。"));
    Panel* exchangeRateGroup = captionedGroup(inputPanel, FieldPanel::ExchangeRate, kInputCaption,
                                              {QStringLiteral("Label4"), {240, 3120, 975, 255}},
                                              {QStringLiteral("Picture6"), {1680, 2880, 5415, 1095}},
                                              QStringLiteral("始めと終わりの為替相場を入力して下さい。"));

    // Each entry field with its caption on the left and its unit on the right.
    for (std::size_t i = 0; i < kEntryFields.size(); ++i) {
        const EntryFieldRow& row = kEntryFields[i];
        QWidget* in = row.panel == FieldPanel::Period         ? periodGroup
                      : row.panel == FieldPanel::ExchangeRate ? exchangeRateGroup
                                                              : inputPanel;
        auto* field = new EntryField(in, rules[i], kValuePoints);
        caption(in, QString::fromUtf8(row.captionName), row.captionPlace, QString::fromUtf8(row.caption), kInputCaption,
                field);
        caption(in, QString::fromUtf8(row.unitName), row.unitPlace, QString::fromUtf8(row.unit), kInputCaption);
        controls.entryFields[i] = field;
    }
}

void buildOutputPanel(QWidget* oliveFrame, MainWindowControls& controls) {
    auto* outputPanel = new Panel(oliveFrame, QStringLiteral("Picture5"), {120, 4440, 7575, 2895}, colour::kBlue, Border::None);

    Panel* foreignAmountGroup = captionedGroup(outputPanel, FieldPanel::ForeignAmount, kOutputCaption,
                                               {QStringLiteral("Label19"), {240, 360, 1215, 255}},
                                               {QStringLiteral("Picture3"), {1680, 120, 5415, 1095}},
                                               QStringLiteral("外貨に転換して表示します。"));

    // Each value box with its caption on the left and its unit on the right.
    for (std::size_t i = 0; i < kResults.size(); ++i) {
        const ResultRow& row = kResults[i];
        QWidget* in = row.panel == FieldPanel::ForeignAmount ? foreignAmountGroup : outputPanel;
        auto* box = new ResultBox(in, QString::fromUtf8(row.name), row.place, kValueBox);
        box->setToolTip(QString::fromUtf8(row.tooltip));
        caption(in, QString::fromUtf8(row.captionName), row.captionPlace, QString::fromUtf8(row.caption), kOutputCaption,
                box);
        const auto unitBox = [&] {
            auto* unit = new ResultBox(in, QString::fromUtf8(row.unitName), row.unitPlace, kUnitBox);
            unit->setToolTip(QStringLiteral("該当する外貨の単位となります。"));
            return unit;
        };
        switch (row.unit) {
        case ResultUnit::StartUnitBox: controls.startUnitBox = unitBox(); break;
        case ResultUnit::EndUnitBox: controls.endUnitBox = unitBox(); break;
        case ResultUnit::Yen:
        case ResultUnit::Percent:
            caption(in, QString::fromUtf8(row.unitName), row.unitPlace, QString::fromUtf8(fixedUnit(row.unit)),
                    kOutputCaption);
            break;
        }
        controls.resultBoxes[i] = box;
    }
}

void buildCommands(QWidget* navyPanel, MainWindowControls& controls) {
    new Shape(navyPanel, QStringLiteral("Shape1"), {8280, 5400, 1859, 2055}, colour::kRed);
    controls.quitButton = makeButton(navyPanel, QStringLiteral("Command3"), {8640, 5640, 1215, 375}, QStringLiteral("終了"), kButtonPoints);
    controls.quitButton->setToolTip(QStringLiteral("プログラムを終了します。"));
    controls.clearButton = makeButton(navyPanel, QStringLiteral("Command2"), {8640, 6240, 1215, 375}, QStringLiteral("消去"), kButtonPoints);
    controls.clearButton->setToolTip(QStringLiteral("データを全て消去します。"));
    controls.executeButton = makeButton(navyPanel, QStringLiteral("Command1"), {8640, 6840, 1215, 375}, QStringLiteral("実行"), kButtonPoints);
    controls.executeButton->setToolTip(QStringLiteral("計算を実行します。"));
    setEnabledColours(*controls.executeButton, {{QPalette::Button, colour::kCream}, {QPalette::ButtonText, colour::kBlack}});
}

void setFocusOrder(const MainWindowControls& controls) {
    QList<QWidget*> order{controls.clearButton};
    for (EntryField* field : controls.entryFields) {
        order << field;
    }
    order << controls.quitButton << controls.executeButton << controls.currencyList;
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
    // A keyboard reason, so that the focus ring shows from the start.
    controls.clearButton->setFocus(Qt::TabFocusReason);
}

void describeForAssistiveTechnology(const MainWindowControls& controls) {
    // The fields, the list and the value boxes are named by the caption beside
    // them (each caption's buddy), as Qt names a control. The unit boxes have
    // no caption of their own.
    controls.startUnitBox->setAccessibleName(QStringLiteral("開始時の単位"));
    controls.endUnitBox->setAccessibleName(QStringLiteral("終了時の単位"));
}

}  // namespace

MainWindowControls layOutMainWindow(QMainWindow& window, std::span<EntryRules, kEntryFieldCount> fields) {
    MainWindowControls controls;
    window.setObjectName(QStringLiteral("Form1"));
    window.setWindowTitle(QStringLiteral("Vantorel"));
    // A fixed single border with a minimize box and no maximize box.
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // Most of the window's texts are at the captions' size: set before the
    // controls are made, each takes it as it is made, not as a change.
    window.setFont(designFont(kCaptionPoints));
    // The menu bar states no font: it takes the interface font, as the
    // version window's texts do, not whatever the desktop's font is.
    window.menuBar()->setFont(designFont(kInterfacePoints));
    controls.versionMenuItem = window.menuBar()->addAction(QStringLiteral("バージョン情報"));
    controls.versionMenuItem->setObjectName(QStringLiteral("Info"));

    auto* client = new Panel(&window, QStringLiteral("client"), {0, 0, 10725, 7830}, colour::kGrey, Border::None);
    client->setFixedSize(client->size());
    window.setCentralWidget(client);

    auto* navyPanel = new Panel(client, QStringLiteral("Picture1"), {120, 0, 10515, 7755}, colour::kNavy, Border::Single);
    auto* oliveFrame = new Frame(navyPanel, QStringLiteral("Frame1"), {120, 120, 7815, 7455}, colour::kOlive);
    buildInputPanel(oliveFrame, controls, fields);
    buildOutputPanel(oliveFrame, controls);

    auto* bannerPicture = new Panel(navyPanel, QStringLiteral("Picture8"), {8040, 240, 2175, 735}, colour::kNavy, Border::None);
    bannerPicture->setPicture(artwork(QStringLiteral("banner")));
    auto* iconPicture = new Panel(navyPanel, QStringLiteral("Picture7"), {9000, 1080, 495, 495}, colour::kNavy, Border::None);
    iconPicture->setPicture(artwork(QStringLiteral("icon")));
    buildCommands(navyPanel, controls);

    keepFixedSize(window);
    controls.announcer = new Announcer(navyPanel);
    setFocusOrder(controls);
    describeForAssistiveTechnology(controls);
    return controls;
}

}  // namespace vantorel::ui
