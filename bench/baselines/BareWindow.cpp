// The baseline for the window's start-up: a plain widget of the same size, shown, and nothing
// else. Titled like the real window so that the same harness finds it.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Ostrevan"));
    window.resize(325, 350);
    window.show();
    return QApplication::exec();
}
