// The yardstick for start-up: the least a Qt Widgets program can show, one
// label with a Japanese caption in the same Japanese font as Vantorel.

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("外貨預金シミュレーション"));
    label.setFont(QFont(QStringLiteral("IPAPGothic"), 12));
    label.show();
    return QApplication::exec();
}
