#pragma once

// The main window's elements: places, sizes, texts, looks, focus order and
// the names screen readers use, built from the table of fields and results.

#include <array>
#include <span>

#include "ui/fields/fields_and_results.h"

class QAction;
class QMainWindow;
class QPushButton;

namespace vantorel::ui {

class Announcer;
class ChoiceList;
class EntryField;
class EntryRules;
class ResultBox;

// The controls the window's commands read and write.
struct MainWindowControls {
    QAction* versionMenuItem = nullptr;
    ChoiceList* currencyList = nullptr;
    std::array<EntryField*, kEntryFieldCount> entryFields{};  // in the table's order
    std::array<ResultBox*, kResultCount> resultBoxes{};       // in the table's order
    ResultBox* startUnitBox = nullptr;
    ResultBox* endUnitBox = nullptr;
    QPushButton* executeButton = nullptr;
    QPushButton* clearButton = nullptr;
    QPushButton* quitButton = nullptr;
    Announcer* announcer = nullptr;
};

// Gives `window` its title, border, menu bar and every element at its place,
// at its one fixed size, with the focus on 消去 and the focus order set. Each
// entry field shows the rules of its row in `fields`, which it does not own.
MainWindowControls layOutMainWindow(QMainWindow& window, std::span<EntryRules, kEntryFieldCount> fields);

}  // namespace vantorel::ui
