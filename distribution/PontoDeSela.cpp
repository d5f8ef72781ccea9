#include "PontoDeSela.h"

#include <cmath>

// Directly up to 15, where it loses no more than a few units of 1e-18;
// beyond, by its series in 1/n, whose first omitted term is below 1e-19.
Real ErroStirling(Real n)
{
    constexpr Real LnRaizDoisPi = 0.918938533204672741780329736405617639861L;
    if (n <= 15)
        return std::lgamma(n + 1) - ((n + 0.5L) * std::log(n) - n + LnRaizDoisPi);
    constexpr Real S0 = 1.0L / 12, S1 = 1.0L / 360, S2 = 1.0L / 1260, S3 = 1.0L / 1680, S4 = 1.0L / 1188,
                   S5 = 691.0L / 360360, S6 = 1.0L / 156;
    const Real nn = n * n;
    return (S0 - (S1 - (S2 - (S3 - (S4 - (S5 - S6 / nn) / nn) / nn) / nn) / nn) / nn) / n;
}

Real Desvio(Real x, Real m)
{
    if (std::fabs(x - m) < 0.1L * (x + m)) {
        Real v = (x - m) / (x + m);
        Real s = (x - m) * v;
        Real termo = 2 * x * v;
        v = v * v;
        for (int j = 1;; ++j) {
            termo *= v;
            const Real proximo = s + termo / (2 * j + 1);
            if (proximo == s)
                return s;
            s = proximo;
        }
    }
    return x * std::log(x / m) + m - x;
}
