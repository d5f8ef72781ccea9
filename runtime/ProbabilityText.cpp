/*
 * Reads a probability text by stripping trailing blanks and one trailing percent sign, so "95 %"
 * parses as 95 and becomes 0.95.
 */
#include "ProbabilityText.h"

#include "Exceptions.h"
#include "NumberText.h"

#include <string>

Real TextToProbability(std::string_view text)
{
    std::string_view number = text;
    while (!number.empty() && number.back() == ' ')
        number.remove_suffix(1);
    const bool percent = !number.empty() && number.back() == '%';
    if (percent)
        number.remove_suffix(1);
    // Conversion failures are reraised naming the whole original text.
    try {
        const Real value = TextToReal(number);
        return percent ? value / 100 : value;
    } catch (const EConvertError&) {
        throw EConvertError("'" + std::string(text) + "' is not a valid probability");
    }
}
