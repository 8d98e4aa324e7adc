// The yardstick for start-up: the least a Qt Widgets program can show, one
// label with a Japanese caption in the same Japanese font as Vantorel.
// Built a second time with LABEL_WIDTH and LABEL_HEIGHT set to the size of
// Vantorel's main window, it tells what the size alone costs: the pixels to
// fill, to map in and to hand the X server.

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("外貨預金シミュレーション"));
    label.setFont(QFont(QStringLiteral("IPAPGothic"), 12));
#if defined(LABEL_WIDTH) && defined(LABEL_HEIGHT)
    label.resize(LABEL_WIDTH, LABEL_HEIGHT);
#endif
    label.show();
    return QApplication::exec();
}
