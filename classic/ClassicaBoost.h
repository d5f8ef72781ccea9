#pragma once

// f and F of the pages whose formulas come from Boost.Math. No Boost
// exception leaves here: each becomes a message that names the page and the
// quantity, as does a result that is not a number or leaves the range.

#include "Exceptions.h"
#include "Real.h"

#include <cmath>
#include <stdexcept>
#include <string>

// quantidade is the quantity's name as it opens a sentence, feminine:
// "Densidade", "Massa", "Probabilidade acumulada".
template <class Calculo>
Real ValorBoost(const std::string& nome, const std::string& quantidade, Calculo calculo)
{
    const std::string grande = nome + ": " + quantidade + " grande demais para estes valores de x e dos parâmetros";
    const std::string semValor =
        nome + ": " + quantidade + " não pôde ser calculada para estes valores de x e dos parâmetros";
    Real valor;
    try {
        valor = calculo();
    } catch (const std::overflow_error&) {
        throw Exception(grande);
    } catch (const std::exception&) {
        throw Exception(semValor);
    }
    if (std::isnan(valor))
        throw Exception(semValor);
    if (std::isinf(valor))
        throw Exception(grande);
    return valor;
}
