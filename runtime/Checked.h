#pragma once

// Checked extended arithmetic.
//
// CReal wraps a Real and checks every operation it performs: a result that
// leaves the extended range raises EOverflow, a non-zero value divided by
// zero raises EZeroDivide, and an operation without a value (0/0, inf - inf,
// ...) raises EInvalidOp, each at the operation that caused it. Underflow and
// inexact results pass silently, as the hardware gives them. Detection is by
// value, so it does not depend on the status flags or on signals.
//
// Each operator performs exactly one rounded extended operation, so a formula
// written with CReal operands is evaluated in the order it is written, one
// rounding per step, and still reads like the formula. A CReal converts
// implicitly to and from Real; mixed operands (int, double, Real) are widened
// to Real first, which is exact.

#include "Real.h"

#include <type_traits>

class CReal {
public:
    constexpr CReal(Real value = 0) : FValue(value) {}
    constexpr operator Real() const { return FValue; }
    constexpr Real Value() const { return FValue; }

    CReal& operator+=(CReal other);
    CReal& operator-=(CReal other);
    CReal& operator*=(CReal other);
    CReal& operator/=(CReal other);

private:
    Real FValue;
};

// The checks. Each takes two finite operands and returns the rounded result
// of one extended operation, or raises the failure of that operation.
Real CheckedAdd(Real a, Real b);
Real CheckedSub(Real a, Real b);
Real CheckedMul(Real a, Real b);
Real CheckedDiv(Real a, Real b);

// Stores an extended value into a double; beyond the double range this is an
// overflow, below it the value becomes a denormal or 0.
double ToDouble(Real value);

inline CReal operator+(CReal a, CReal b) { return CheckedAdd(a, b); }
inline CReal operator-(CReal a, CReal b) { return CheckedSub(a, b); }
inline CReal operator*(CReal a, CReal b) { return CheckedMul(a, b); }
inline CReal operator/(CReal a, CReal b) { return CheckedDiv(a, b); }
inline CReal operator-(CReal a) { return -a.Value(); }

template <class T>
concept Arithmetic = std::is_arithmetic_v<T>;

template <Arithmetic T> CReal operator+(CReal a, T b) { return a + CReal(b); }
template <Arithmetic T> CReal operator+(T a, CReal b) { return CReal(a) + b; }
template <Arithmetic T> CReal operator-(CReal a, T b) { return a - CReal(b); }
template <Arithmetic T> CReal operator-(T a, CReal b) { return CReal(a) - b; }
template <Arithmetic T> CReal operator*(CReal a, T b) { return a * CReal(b); }
template <Arithmetic T> CReal operator*(T a, CReal b) { return CReal(a) * b; }
template <Arithmetic T> CReal operator/(CReal a, T b) { return a / CReal(b); }
template <Arithmetic T> CReal operator/(T a, CReal b) { return CReal(a) / b; }

inline CReal& CReal::operator+=(CReal other) { return *this = *this + other; }
inline CReal& CReal::operator-=(CReal other) { return *this = *this - other; }
inline CReal& CReal::operator*=(CReal other) { return *this = *this * other; }
inline CReal& CReal::operator/=(CReal other) { return *this = *this / other; }
