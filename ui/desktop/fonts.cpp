#include "ui/desktop/fonts.h"

#include <QtGui/QFontDatabase>

#include <algorithm>
#include <QtWidgets/QWidget>

namespace vantorel::ui {

namespace {

constexpr char kDesignFace[] = "ＭＳ Ｐゴシック";
constexpr char kDesignFaceLatin[] = "MS PGothic";

}  // namespace

// Asked for a face it lacks, Qt has fontconfig sort every font for a
// stand-in, once per script, before it tries the substitutes (8 sorts and a
// few milliseconds at every start). So the installed substitute is found
// here, once, in the list of installed families (not by hasFamily, which has
// fontconfig resolve each name it is given as an alias first), and put first
// among the design face's substitutes, where designFont finds it. Seen with
// Qt 6.4 and fontconfig 2.14; with Qt 6.8.2 and fontconfig 2.15 it still
// saves 19.5 M of the 140.6 M instructions a start takes without it
// (bench/startup_instructions.sh, checked 2027-01-04).
void setUpFonts() {
    // Proportional Gothic faces first, as the design's face is proportional;
    // then Debian's, then the Japanese interface faces of a Windows that
    // lacks the design's face (one without the Japanese supplement).
    QStringList gothic{QStringLiteral("IPAPGothic"),   QStringLiteral("IPAexGothic"),
                       QStringLiteral("VL PGothic"),   QStringLiteral("Noto Sans CJK JP"),
                       QStringLiteral("IPAGothic"),    QStringLiteral("TakaoPGothic"),
                       QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI"),
                       QStringLiteral("MS UI Gothic")};
    const QStringList installed = QFontDatabase::families();
    const QString designFace = QString::fromUtf8(kDesignFace);
    if (installed.contains(designFace)) {
        return;  // the design's own face: no stand-in needed
    }
    const QString latinName = QString::fromUtf8(kDesignFaceLatin);
    const auto found = std::find_if(gothic.begin(), gothic.end(), [&](const QString& f) { return installed.contains(f); });
    if (installed.contains(latinName)) {
        gothic.prepend(latinName);
    } else if (found != gothic.end()) {
        gothic.move(std::distance(gothic.begin(), found), 0);
    }
    QFont::removeSubstitutions(designFace);
    QFont::insertSubstitutions(designFace, gothic);
    QFont::removeSubstitutions(latinName);
    QFont::insertSubstitutions(latinName, gothic);
}

QFont designFont(qreal points) {
    QFont font(QFont::substitute(QString::fromUtf8(kDesignFace)));
    font.setPointSizeF(points);
    return font;
}

void takeFont(QWidget& widget, const QFont& font) {
    if (widget.font() != font) {
        widget.setFont(font);
    }
}

}  // namespace vantorel::ui
