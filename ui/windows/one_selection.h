#pragma once

// One selection in the main window at a time, as in any text, so that Ctrl+C
// copies what is shown selected: selecting in a result box ends the other
// box's selection and the fields', and selecting in a field ends the box's.

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <span>

namespace vantorel::ui {

class EntryField;
class ResultBox;

class OneSelection : public QObject {
    Q_OBJECT
public:
    OneSelection(QObject* parent, std::span<ResultBox* const> boxes, std::span<EntryField* const> fields);

    // The part of a result selected with the mouse; empty where there is none.
    QString selectedResult() const;

private:
    QPointer<ResultBox> selectedBox_;
};

}  // namespace vantorel::ui
