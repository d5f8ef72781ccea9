#include "NumberText.h"

#include "Exceptions.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

char Separator = '.';

// A positive value as 0.d1d2... x 10^Exponent, without leading or trailing
// zeros. No digits at all is zero.
struct Decimal {
    std::string Digits;
    int Exponent = 0;
};

void DropTrailingZeros(Decimal& d)
{
    while (!d.Digits.empty() && d.Digits.back() == '0')
        d.Digits.pop_back();
}

// Every digit of a positive finite value. A real m x 2^k with a 64-bit m has
// at most 20 + 0.7|k| significant digits when k < 0 and 1 + 0.302k digits
// when k >= 0; the C library prints exactly that many exactly.
Decimal ExactDecimal(Real magnitude)
{
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent);
    const int scale = binaryExponent - 64;
    const int precision = scale < 0 ? 26 + (-scale) * 7 / 10 : 26 + binaryExponent * 31 / 100;
    std::string printed(static_cast<std::size_t>(precision) + 32, '\0');
    std::snprintf(printed.data(), printed.size(), "%.*Le", precision, magnitude);

    Decimal d;
    std::size_t i = 0;
    for (; i < printed.size() && printed[i] != 'e'; ++i) {
        if (printed[i] >= '0' && printed[i] <= '9')
            d.Digits += printed[i];
    }
    d.Exponent = std::atoi(printed.c_str() + i + 1) + 1;
    DropTrailingZeros(d);
    return d;
}

// Rounds to `count` significant digits, halves away from zero. The digits
// are exact, so the dropped part is at least a half exactly when its first
// digit is 5 or more. A count of 0 keeps only what a carry brings.
Decimal Rounded(Decimal d, int count)
{
    if (count >= static_cast<int>(d.Digits.size()))
        return d;
    if (count < 0)
        return {};
    const bool up = d.Digits[static_cast<std::size_t>(count)] >= '5';
    d.Digits.resize(static_cast<std::size_t>(count));
    if (up) {
        while (!d.Digits.empty() && d.Digits.back() == '9')
            d.Digits.pop_back();
        if (d.Digits.empty()) {
            d.Digits = "1";
            ++d.Exponent;
        } else {
            ++d.Digits.back();
        }
    }
    DropTrailingZeros(d);
    return d;
}

// The digit at position `index` counted from the first significant one.
char DigitAt(const Decimal& d, int index)
{
    return index >= 0 && index < static_cast<int>(d.Digits.size()) ? d.Digits[static_cast<std::size_t>(index)] : '0';
}

std::string IntegerPart(const Decimal& d)
{
    if (d.Exponent <= 0)
        return "0";
    std::string text;
    for (int i = 0; i < d.Exponent; ++i)
        text += DigitAt(d, i);
    return text;
}

std::string PlainText(const Decimal& d)
{
    std::string text = IntegerPart(d);
    if (static_cast<int>(d.Digits.size()) > d.Exponent) {
        text += Separator;
        for (int i = d.Exponent; i < static_cast<int>(d.Digits.size()); ++i)
            text += DigitAt(d, i);
    }
    return text;
}

std::string ScientificText(const Decimal& d)
{
    std::string text(1, d.Digits[0]);
    if (d.Digits.size() > 1)
        text += Separator + d.Digits.substr(1);
    return text + "E" + std::to_string(d.Exponent - 1);
}

// Texts for values that no checked operation produces, so that a formatter
// never fails whatever it is given.
bool NotFinite(Real value, std::string& text)
{
    if (std::isnan(value))
        text = "NAN";
    else if (std::isinf(value))
        text = value > 0 ? "INF" : "-INF";
    else
        return false;
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

[[noreturn]] void NotAReal(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

[[noreturn]] void NotAnInteger(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

std::size_t SkipBlanks(std::string_view text, std::size_t i)
{
    while (i < text.size() && text[i] == ' ')
        ++i;
    return i;
}

std::size_t SkipDigits(std::string_view text, std::size_t i, std::string& into)
{
    while (i < text.size() && IsDigit(text[i]))
        into += text[i++];
    return i;
}

// The value of a text in the notation TextToReal accepts; false when the
// text is not in it or its value lies beyond the extended range.
bool ParseReal(std::string_view text, Real& value)
{
    std::string sign, whole, fraction, exponentSign, exponent;
    std::size_t i = SkipBlanks(text, 0);
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        sign = text[i++];
    i = SkipDigits(text, i, whole);
    if (i < text.size() && text[i] == Separator)
        i = SkipDigits(text, i + 1, fraction);
    if (whole.empty() && fraction.empty())
        return false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            exponentSign = text[i++];
        i = SkipDigits(text, i, exponent);
        if (exponent.empty())
            return false;
    }
    if (SkipBlanks(text, i) != text.size())
        return false;

    // The C library converts exactly (to nearest); it is given a text in its
    // own notation and the "C" locale, whatever the user's settings are.
    static const locale_t CLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const std::string normal = sign + (whole.empty() ? "0" : whole) + "." + fraction + "e" + exponentSign +
                               (exponent.empty() ? "0" : exponent);
    value = strtold_l(normal.c_str(), nullptr, CLocale);
    return !std::isinf(value);
}

} // namespace

void SetDecimalSeparator(char separator) { Separator = separator; }

char DecimalSeparator() { return Separator; }

std::string GeneralText(Real value, int precision)
{
    precision = std::max(precision, 1);
    std::string text;
    if (NotFinite(value, text))
        return text;
    if (value == 0)
        return "0";
    const Decimal d = Rounded(ExactDecimal(std::fabs(value)), precision);
    text = value < 0 ? "-" : "";
    return text + (d.Exponent >= -3 && d.Exponent <= precision ? PlainText(d) : ScientificText(d));
}

std::string FixedText(Real value, int precision, int decimals)
{
    precision = std::max(precision, 1);
    decimals = std::max(decimals, 0);
    std::string text;
    if (NotFinite(value, text))
        return text;
    Decimal d;
    if (value != 0) {
        d = ExactDecimal(std::fabs(value));
        d = Rounded(d, std::min(precision, d.Exponent + decimals));
    }
    if (d.Digits.empty())
        return decimals > 0 ? "0" + std::string(1, Separator) + std::string(static_cast<std::size_t>(decimals), '0') : "0";
    if (d.Exponent > precision)
        return GeneralText(value, precision);
    text = value < 0 ? "-" : "";
    text += IntegerPart(d);
    if (decimals > 0) {
        text += Separator;
        for (int i = 0; i < decimals; ++i)
            text += DigitAt(d, d.Exponent + i);
    }
    return text;
}

Real TextToReal(std::string_view text)
{
    Real value = 0;
    if (!ParseReal(text, value))
        NotAReal(text);
    return value;
}

std::string ExactGeneralText(Real value)
{
    for (int precision = 15; precision < 21; ++precision) {
        const std::string text = GeneralText(value, precision);
        Real back = 0;
        if (ParseReal(text, back) && back == value)
            return text;
    }
    // 21 digits tell any two extended values apart.
    return GeneralText(value, 21);
}

std::int32_t TextToInt(std::string_view text)
{
    const std::size_t start = SkipBlanks(text, 0);
    const std::string_view rest = text.substr(start);

    std::size_t hexStart = 0;
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X'))
        hexStart = 1;
    else if (rest.starts_with("0x") || rest.starts_with("0X"))
        hexStart = 2;
    if (hexStart > 0) {
        const std::string_view digits = rest.substr(hexStart);
        if (digits.empty() || digits.size() > 8)
            NotAnInteger(text);
        std::uint32_t value = 0;
        for (char c : digits) {
            const int digit = HexDigit(c);
            if (digit < 0)
                NotAnInteger(text);
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
        return static_cast<std::int32_t>(value);
    }

    std::size_t i = 0;
    const bool negative = !rest.empty() && rest[0] == '-';
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-'))
        ++i;
    if (i == rest.size())
        NotAnInteger(text);
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (; i < rest.size(); ++i) {
        if (!IsDigit(rest[i]))
            NotAnInteger(text);
        value = value * 10 + (rest[i] - '0');
        if (value > limit)
            NotAnInteger(text);
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}
