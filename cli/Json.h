#pragma once

// The pieces of the command line's JSON lines: every number travels as a
// string, so no reader rounds it through a double on the way.

#include "Real.h"

#include <string>
#include <string_view>

// The text as a JSON string, quotes included. Control characters are escaped
// and a byte that is not part of valid UTF-8 becomes U+FFFD, so the line
// stays valid whatever the user typed.
std::string TextoJson(std::string_view texto);

// The value as a JSON string in C notation with 21 significant digits, which
// read back give the very same extended value; "inf" or "-inf" when
// infinite. A value that is not a number raises an Exception.
std::string NumeroJson(Real valor);
