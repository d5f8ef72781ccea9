#pragma once

// Number texts: the conversions between reals or integers and the texts the
// user reads and types. All of them use one decimal separator, the user's
// regional one, which the program hands over at start-up. None writes or
// accepts thousands separators. Rounding is to nearest with halves away from
// zero, judged on the exact binary value.

#include "Real.h"

#include <cstdint>
#include <string>
#include <string_view>

void SetDecimalSeparator(char separator);
char DecimalSeparator();

// The value rounded to `precision` significant digits, trailing zeros dropped:
// plain when its decimal exponent E (value = 0.d1d2... x 10^E) lies in
// -3..precision, otherwise scientific ("1,5E-7", "1E20"). Zero is "0". A
// precision below 1 counts as 1.
std::string GeneralText(Real value, int precision = 15);

// The general text with the fewest significant digits, 15 or more, that
// TextToReal reads back as the very same value; at most 21 digits.
std::string ExactGeneralText(Real value);

// The value rounded to at most `precision` significant digits and at most
// `decimals` decimals, written with exactly `decimals` decimals; when more
// than `precision` digits would stand before the separator, the general text
// with that precision instead. Negative decimals count as 0.
std::string FixedText(Real value, int precision, int decimals);

// Optional blanks, an optional sign, digits with at most one separator,
// optionally "E"/"e" with an optional sign and digits, optional blanks;
// within the extended range. Anything else raises EConvertError
// "'text' is not a valid floating point value".
Real TextToReal(std::string_view text);

// Optional leading blanks, then an optional sign and decimal digits within
// the 32-bit range, or up to eight hexadecimal digits after "$", "x", "X",
// "0x" or "0X" (taken as the 32-bit pattern). Anything else, trailing blanks
// included, raises EConvertError "'text' is not a valid integer value".
std::int32_t TextToInt(std::string_view text);
