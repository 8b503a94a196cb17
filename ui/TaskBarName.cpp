#include "TaskBarName.h"

#include <algorithm>

QString TaskBarName(const QString& programPath)
{
    // Either separator, whichever system the path comes from.
    const QString file = programPath.mid(std::max(programPath.lastIndexOf(QLatin1Char('/')),
                                             programPath.lastIndexOf(QLatin1Char('\\')))
        + 1);
    const QString name = file.left(file.indexOf(QLatin1Char('.')));
    return name.left(1).toUpper() + name.mid(1).toLower();
}
