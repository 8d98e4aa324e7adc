// The entry fields' rules: key filters, the Delete key, and normalising the
// principal, years and days fields after every change.

#include "core/mask.h"
#include "ui/form1.h"
#include "ui/toolkit.h"

namespace vantorel::ui {

namespace {

constexpr char16_t kBackspace = 8;
constexpr char16_t kDiscard = 0;

}  // namespace

char16_t Form1::digitsOnly(char16_t code) {
    if (code == kBackspace) {
        return code;
    }
    return code < u'0' || code > u'9' ? kDiscard : code;
}

char16_t Form1::digitsAndPoint(char16_t code) {
    // The point is not counted: 1.2.3 can be typed, and Execute rejects it.
    return code == u'.' ? code : digitsOnly(code);
}

char16_t Form1::onTxtMoneyKeyPress(char16_t code) { return digitsOnly(code); }
char16_t Form1::onTxtYearKeyPress(char16_t code) { return digitsOnly(code); }
char16_t Form1::onTxtNitsuKeyPress(char16_t code) { return digitsOnly(code); }
char16_t Form1::onTxtRateKeyPress(char16_t code) { return digitsAndPoint(code); }
char16_t Form1::onTxtKaisiKeyPress(char16_t code) { return digitsAndPoint(code); }
char16_t Form1::onTxtOwariKeyPress(char16_t code) { return digitsAndPoint(code); }

void Form1::emptyOnDelete(EntryField* field, int key) {
    // Whatever the caret, selection or modifiers; the key's own deletion then
    // acts on the empty text.
    if (key == Qt::Key_Delete) {
        field->clear();
    }
}

void Form1::normalise(EntryField* field, std::string_view mask) {
    field->end(false);
    const QString normal = QString::fromStdString(formatMask(field->text().toStdString(), mask));
    // Regrouping can lengthen a pasted number past the field's limit; refuse
    // the paste rather than show a cut, different number.
    if (normal.size() > field->typingLimit()) {
        field->refuseChange();
        return;
    }
    field->setText(normal);  // leaves the caret at the end
}

void Form1::onTxtMoneyChange() { normalise(txtMoney, MaskPrincipalEntry); }
void Form1::onTxtYearChange() { normalise(txtYear, MaskYearsEntry); }
void Form1::onTxtNitsuChange() { normalise(txtNitsu, MaskDaysEntry); }

}  // namespace vantorel::ui
