/*
 * Converts a double to a 32-bit integer by parsing its general text.
 */
#include "Util.h"

#include "NumberText.h"

std::int32_t RealParaInteiro(double v)
{
    return TextToInt(GeneralText(v));
}
