#include "TOstrevan.h"
#include "TaskBarName.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(TaskBarName(QApplication::applicationFilePath()));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/MAINICON.png")));
    TOstrevan Ostrevan;
    Ostrevan.show();
    QApplication::exec();
    return 0;
}
