#pragma once

#include <QString>

// The name task bars and window switchers show for the program, made from the program file's
// name: no folder, nothing from the first dot on, first letter capital and the rest lower case,
// so "/usr/bin/ostrevan" and "OSTREVAN.EXE" both give "Ostrevan".
QString TaskBarName(const QString& programPath);
