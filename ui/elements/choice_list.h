#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QComboBox>

#include "ui/drawing/geometry.h"

namespace vantorel::ui {

// A drop-down list that offers only its entries, and says with each change of
// the entry chosen whether a key made it while the list was closed. It is drawn as the entry fields are, in the desktop scheme's
// colours for text to be entered: white on a light desktop, dark on a dark one.
class ChoiceList : public QComboBox {
    Q_OBJECT
public:
    explicit ChoiceList(QWidget* parent);

signals:
    // Every change of the entry chosen, the program's own included.
    void chosen(const QString& entry, bool byKeyboard);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void takeEntryColours();

    bool keyPressed_ = false;  // a key is being handled while the list is closed
};

// A choice list at its place, with a focus ring, all of its entries shown
// when open, in the design's font at `points`.
ChoiceList* makeChoiceList(QWidget* parent, const QString& name, Twips place, const QStringList& entries,
                           qreal points);

}  // namespace vantorel::ui
