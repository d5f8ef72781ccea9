#pragma once

// The contract of every distribution. The window builds one object for the
// active page, asks it for its parameters' count and names, for F(x) and f(x)
// (or, on a page with no classic algorithm, for its rules alone), and
// releases it. Objects are immutable: a constructor stores its parameters
// and checks nothing; Valida checks them on every evaluation.

#include "Real.h"

#include <cstdint>
#include <string>

class TDistribuicao {
public:
    virtual ~TDistribuicao() = default;

    // Constant per class; never validate, never fail.
    virtual std::uint8_t NumParametros() const noexcept = 0;
    virtual std::string NomeParametro1() const = 0;
    virtual std::string NomeParametro2() const = 0;
    virtual std::string NomeParametro3() const = 0;
    virtual Real Parametro1() const noexcept = 0;
    virtual Real Parametro2() const noexcept = 0;
    virtual Real Parametro3() const noexcept = 0;
    virtual std::string Nome() const = 0;

    // Raises the message of the first rule a parameter breaks, in the order
    // Valida checks them; x plays no part.
    virtual void ValidaParametros() const = 0;
};

// A distribution of a real variable.
class TContinua : public TDistribuicao {
public:
    virtual Real Acumulada(Real x) const = 0;
    virtual Real Densidade(Real x) const = 0;
    // Acumulada(b) - Acumulada(a), b first; a > b gives a negative result.
    virtual Real Intervalo(Real a, Real b) const;
    // True, or raises the message of the first rule x or a parameter breaks.
    virtual bool Valida(Real x) const = 0;
};

// A distribution of a 32-bit integer variable.
class TDiscreta : public TDistribuicao {
public:
    virtual Real Acumulada(std::int32_t x) const = 0;
    virtual Real Massa(std::int32_t x) const = 0;
    virtual Real Intervalo(std::int32_t a, std::int32_t b) const;
    virtual bool Valida(std::int32_t x) const = 0;
};

// A page with no classic algorithm of its own: the rules of its parameters
// and of x, in the order they are checked, and nothing else; its f and F are
// the true values.
class TRegrasContinuas : public TDistribuicao {
public:
    // Raises the message of the first rule x or a parameter breaks.
    virtual void Valida(Real x) const = 0;
};

class TRegrasDiscretas : public TDistribuicao {
public:
    virtual void Valida(std::int32_t x) const = 0;
};
