#include "ui/fonts.h"

#include <QtGui/QFontDatabase>
#include <QtWidgets/QWidget>

namespace vantorel::ui {

namespace {

const QString kDesignFace = QStringLiteral("ＭＳ Ｐゴシック");

// The design's face if the system has it, else the first installed
// substitute, looked up once: asked for a face it lacks, Qt has fontconfig
// sort every font for a stand-in, once per script, before it tries the
// substitutes (8 sorts and a few milliseconds at every start). Qt 6.4 with
// fontconfig 2.14; re-check on later versions with bench/startup.sh.
QString installedDesignFace() {
    // Proportional Gothic faces first, as the design's face is proportional.
    const QStringList gothic{QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic"),
                             QStringLiteral("VL PGothic"), QStringLiteral("Noto Sans CJK JP"),
                             QStringLiteral("IPAGothic"), QStringLiteral("TakaoPGothic")};
    QFont::insertSubstitutions(kDesignFace, gothic);
    QFont::insertSubstitutions(QStringLiteral("MS PGothic"), gothic);
    // Looked up in the list of installed families, not by hasFamily, which
    // has fontconfig resolve each name it is given as an alias first.
    const QStringList installed = QFontDatabase::families();
    for (const QString& face : QStringList{kDesignFace, QStringLiteral("MS PGothic")} + gothic) {
        if (installed.contains(face)) {
            return face;
        }
    }
    return kDesignFace;  // left to Qt's own stand-ins
}

}  // namespace

QFont designFont(qreal points) {
    static const QString face = installedDesignFace();
    QFont font(face);
    font.setPointSizeF(points);
    return font;
}

void takeFont(QWidget& widget, const QFont& font) {
    if (widget.font() != font) {
        widget.setFont(font);
    }
}

}  // namespace vantorel::ui
