#pragma once

// What a computation gave, as one text: the value, or the message of the
// runtime failure it raised. A table then holds values and failures in one
// column; a failure of another class than these is not caught here, so it
// fails the test.

#include "Exceptions.h"
#include "Real.h"

#include <cstdio>
#include <string>

// Enough digits to tell any two extended reals apart.
inline std::string Exact(Real value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.21Lg", value);
    return text;
}

// For results of the platform's elementary functions, which are close to but
// not always exactly the nearest real.
inline std::string Close(Real value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.15Lg", value);
    return text;
}

template <class Computation>
std::string Outcome(Computation computation)
{
    try {
        return computation();
    } catch (const EOverflow& e) {
        return e.Message();
    } catch (const EZeroDivide& e) {
        return e.Message();
    } catch (const EInvalidOp& e) {
        return e.Message();
    } catch (const EConvertError& e) {
        return e.Message();
    }
}

inline const std::string Overflow = "Floating point overflow";
inline const std::string ZeroDivide = "Floating point division by zero";
inline const std::string InvalidOp = "Invalid floating point operation";
