#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Verzalen"));
    QLabel label(QStringLiteral("Verzalen"));
    label.resize(400, 200);
    label.show();
    return QApplication::exec();
}
