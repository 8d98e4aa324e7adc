#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QComboBox>

#include "ui/drawing/geometry.h"

namespace vantorel::ui {

// A drop-down list that offers only its entries, and says when a key changed
// the entry chosen while the list was closed. It is drawn as the entry fields are, in the desktop scheme's
// colours for text to be entered: white on a light desktop, dark on a dark one.
class ChoiceList : public QComboBox {
    Q_OBJECT
public:
    explicit ChoiceList(QWidget* parent);

signals:
    void chosenByKeyboard();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void takeEntryColours();
};

// A choice list at its place, with a focus ring, all of its entries shown
// when open, in the design's font at `points`.
ChoiceList* makeChoiceList(QWidget* parent, const QString& name, Twips place, const QStringList& entries,
                           qreal points);

}  // namespace vantorel::ui
