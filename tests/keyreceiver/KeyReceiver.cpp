// A window that takes keys: what is typed into its box is written to the file
// given as the first argument when Return is pressed. The real-window tests
// start it as the outside program whose window keys must reach.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    QLineEdit edit;
    edit.setWindowTitle(QStringLiteral("Tastenempfang"));
    edit.resize(300, 40);
    QObject::connect(&edit, &QLineEdit::returnPressed, [&] {
        QFile f(out);
        if (f.open(QIODevice::WriteOnly)) f.write(edit.text().toUtf8());
        f.close();
        app.quit();
    });
    edit.show();
    edit.activateWindow();
    edit.setFocus();
    QTimer::singleShot(30000, &app, &QApplication::quit);
    return app.exec();
}
