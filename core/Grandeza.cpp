/*
 * Maps one TGrandeza to the matching call on the true values. Calcula picks the method and passes
 * a, b or neither. CalculaGrandeza turns that call's Exception into the Falha text, leaving Valor
 * empty, so one failing quantity never hides the others.
 */
#include "Grandeza.h"

#include "Exceptions.h"

namespace {

std::optional<Real> Calcula(const TVerdadeira& v, TGrandeza grandeza, Real a, Real b)
{
    switch (grandeza) {
    case TGrandeza::Media:
        return v.Media();
    case TGrandeza::Variancia:
        return v.Variancia();
    case TGrandeza::DesvioPadrao:
        return v.DesvioPadrao();
    case TGrandeza::Mediana:
        return v.Mediana();
    case TGrandeza::Moda:
        return v.Moda();
    case TGrandeza::Densidade:
        return v.Densidade(a);
    case TGrandeza::Acumulada:
        return v.Acumulada(a);
    case TGrandeza::Cauda:
        return v.Cauda(a);
    case TGrandeza::Intervalo:
        return v.Intervalo(a, b);
    case TGrandeza::LnDensidade:
        return v.LnDensidade(a);
    case TGrandeza::LnAcumulada:
        return v.LnAcumulada(a);
    case TGrandeza::LnCauda:
        return v.LnCauda(a);
    case TGrandeza::LnIntervalo:
        return v.LnIntervalo(a, b);
    case TGrandeza::Quantil:
        return v.Quantil(a);
    case TGrandeza::QuantilSuperior:
        return v.QuantilSuperior(a);
    }
    // Reached only for a value outside the enumerators listed above; it gives an empty value with
    // no Falha.
    return std::nullopt;
}

} // namespace

TValorDaGrandeza CalculaGrandeza(const TVerdadeira& verdadeira, TGrandeza grandeza, Real a, Real b)
{
    try {
        return {Calcula(verdadeira, grandeza, a, b), {}};
    } catch (const Exception& falha) {
        // Only Exception is caught, so any other exception type leaves this function.
        return {std::nullopt, falha.Message()};
    }
}
