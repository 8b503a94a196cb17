#pragma once

// The name task bars and window switchers show for the program, made from the program file's
// name: no folder, nothing from the first dot on, first letter capital and the rest lower case,
// so "/usr/bin/ostrevan" and "C:\Program Files\Ostrevan\OSTREVAN.EXE" both give "Ostrevan". Only
// ASCII letters change case; the program's file is named in ASCII on every platform.

#include <string>
#include <string_view>

namespace ostrevan::window {

std::u16string TaskBarName(std::u16string_view programPath);

} // namespace ostrevan::window
