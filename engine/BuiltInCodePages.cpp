#include "engine/CodePage.h"
#include "engine/CodePageData.h"

namespace ostrevan {

const CodePages& CodePages::BuiltIn()
{
    static const CodePages codePages = [] {
        CodePages all;
        for (const CodePage codePage : DoubleByteCodePages)
            all.Add(codePage, DoubleByteMappings(codePage));
        return all;
    }();
    return codePages;
}

} // namespace ostrevan
