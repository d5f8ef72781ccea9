#pragma once

// One quantity of a distribution's true values, computed on its own: a
// quantity that fails for valid parameters keeps its message beside the
// value of every other, so a front end shows what it could compute and says
// why the rest is missing. Qt-free.

#include "Verdadeira.h"

#include <optional>
#include <string>

enum class TGrandeza {
    Media,
    Variancia,
    DesvioPadrao,
    Mediana,
    Moda,
    Densidade,
    Acumulada,
    Cauda,
    Intervalo,
    LnDensidade,
    LnAcumulada,
    LnCauda,
    LnIntervalo,
    Quantil,
    QuantilSuperior
};

struct TValorDaGrandeza {
    // Empty where the quantity does not exist (a moment that is infinite or
    // undefined, a mode that fills an interval) or could not be computed.
    std::optional<Real> Valor;
    // Why it could not be computed; empty when it was.
    std::string Falha;
};

// The quantity at a (x, or p of the quantiles) and b (of the interval);
// the others ignore them. The engine's failure for this quantity becomes
// its Falha; nothing else is caught.
TValorDaGrandeza CalculaGrandeza(const TVerdadeira& verdadeira, TGrandeza grandeza, Real a = 0, Real b = 0);
