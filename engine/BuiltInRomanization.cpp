#include "engine/Romanization.h"
#include "engine/RomanizationData.h"

namespace ostrevan {

const Romanization& Romanization::BuiltIn()
{
    static const Romanization romanization = [] {
        Romanization all;
        all.AddHanReadings(romanization_data::BuiltInHanReadings());
        return all;
    }();
    return romanization;
}

} // namespace ostrevan
