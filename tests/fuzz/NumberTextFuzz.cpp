// Properties of the number texts that must hold for any input:
// - a parser returns a value or raises exactly its own message;
// - the general text of a parsed value, parsed again, gives the same text;
// - the exact general text of a parsed value, parsed again, gives the value;
// - the formatters accept any value the parser gives.

#include "Exceptions.h"
#include "NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>

namespace {

void Require(bool condition, const char* what, const std::string& input)
{
    if (!condition) {
        std::fprintf(stderr, "%s for input '%s'\n", what, input.c_str());
        std::abort();
    }
}

void CheckReal(const std::string& text)
{
    Real value = 0;
    try {
        value = TextToReal(text);
    } catch (const EConvertError& e) {
        Require(e.Message() == "'" + text + "' is not a valid floating point value", "wrong real message", text);
        return;
    }
    Require(std::isfinite(value), "parsed a value out of range", text);
    const std::string general = GeneralText(value);
    Require(GeneralText(TextToReal(general)) == general, "general text does not come back", text);
    Require(TextToReal(ExactGeneralText(value)) == value, "exact general text does not come back", text);
    for (int precision : {1, 4, 16})
        for (int decimals : {0, 2, 14})
            Require(!FixedText(value, precision, decimals).empty(), "empty fixed text", text);
}

void CheckInteger(const std::string& text)
{
    try {
        const std::int32_t value = TextToInt(text);
        Require(TextToInt(GeneralText(value)) == value, "integer does not come back", text);
    } catch (const EConvertError& e) {
        Require(e.Message() == "'" + text + "' is not a valid integer value", "wrong integer message", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        CheckReal("");
        CheckInteger("");
        return 0;
    }
    // The first byte picks the decimal separator, the rest is the text.
    SetDecimalSeparator(data[0] & 1 ? ',' : '.');
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    CheckReal(text);
    CheckInteger(text);
    return 0;
}
