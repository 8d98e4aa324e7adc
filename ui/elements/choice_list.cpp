#include "ui/elements/choice_list.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>

#include "ui/desktop/fonts.h"
#include "ui/drawing/focus_ring.h"

namespace vantorel::ui {

ChoiceList::ChoiceList(QWidget* parent) : QComboBox(parent) {
    takeEntryColours();
    connect(this, &QComboBox::currentTextChanged, this,
            [this](const QString& entry) { emit chosen(entry, keyPressed_); });
}

void ChoiceList::takeEntryColours() {
    // Enabled only: disabled, the list looks as the scheme draws a disabled control.
    const QPalette scheme = QApplication::palette(this);
    QPalette palette = this->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Button, scheme.color(group, QPalette::Base));
        palette.setColor(group, QPalette::ButtonText, scheme.color(group, QPalette::Text));
    }
    if (palette != this->palette()) {  // setting it is itself a change, met here again
        setPalette(palette);
    }
}

bool ChoiceList::event(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        takeEntryColours();  // the desktop's scheme may have changed while the program runs
    }
    return QComboBox::event(event);
}

void ChoiceList::keyPressEvent(QKeyEvent* event) {
    // Keys reach the list here only while it is closed; the open list takes its own.
    keyPressed_ = true;
    QComboBox::keyPressEvent(event);
    keyPressed_ = false;
}

ChoiceList* makeChoiceList(QWidget* parent, const QString& name, Twips place, const QStringList& entries,
                           qreal points) {
    auto* list = new ChoiceList(parent);
    ringOnFocus(*list);
    placeWidget(*list, name, place);
    list->setEditable(false);
    takeFont(*list, designFont(points));
    list->addItems(entries);
    list->setMaxVisibleItems(static_cast<int>(entries.size()));
    return list;
}

}  // namespace vantorel::ui
