#pragma once

// A distribution's true values made from one type, Formulas, that holds its
// parameters and writes each formula once, as a member named after the
// operation of TVerdadeira it serves (Densidade for CalculaDensidade, and so
// on), with the same meaning and called under the same conditions:
//   - always: static constexpr bool Discreta; Minimo(), Maximo();
//     Densidade, Acumulada, Cauda; Media, Variancia, Moda;
//   - the quantiles: Quantil and QuantilSuperior, or, on a count
//     distribution whose quantiles are searched on its tails (see
//     DiscretaVerdadeira.h), EstimaQuantil(p, superior), the search's start;
//   - where the distribution knows better than the contract: LnDensidade,
//     LnAcumulada, LnCauda, Mediana, DesvioPadrao, PontoDeQuebra,
//     IntegralDaDensidade, and Intervalo(a, b), or RefinaIntervalo(a, b,
//     intervalo) to mend the contract's own interval.
// Whatever Formulas leaves out is the contract's default.

#include "DiscretaVerdadeira.h"
#include "Verdadeira.h"

#include <concepts>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

template <typename Formulas>
concept QuantisPelaBusca = requires(const Formulas& f, Real p, bool superior) {
    { f.EstimaQuantil(p, superior) } -> std::same_as<Real>;
};

template <typename Formulas>
class TVerdadeiraDe final
    : public std::conditional_t<QuantisPelaBusca<Formulas>, TDiscretaVerdadeira, TVerdadeira> {
    using TBase = std::conditional_t<QuantisPelaBusca<Formulas>, TDiscretaVerdadeira, TVerdadeira>;

public:
    // The page's display name, then the parameters that build Formulas.
    template <typename... Parametros>
    explicit TVerdadeiraDe(std::string nome, Parametros&&... parametros)
        : TBase(std::move(nome)), FFormulas{std::forward<Parametros>(parametros)...}
    {
    }

    bool Discreta() const noexcept override { return Formulas::Discreta; }
    Real Minimo() const noexcept override { return FFormulas.Minimo(); }
    Real Maximo() const noexcept override { return FFormulas.Maximo(); }

protected:
    Real CalculaDensidade(Real x) const override { return FFormulas.Densidade(x); }
    Real CalculaAcumulada(Real x) const override { return FFormulas.Acumulada(x); }
    Real CalculaCauda(Real x) const override { return FFormulas.Cauda(x); }
    std::optional<Real> CalculaMedia() const override { return FFormulas.Media(); }
    std::optional<Real> CalculaVariancia() const override { return FFormulas.Variancia(); }
    std::optional<Real> CalculaModa() const override { return FFormulas.Moda(); }

    Real CalculaQuantil(Real p) const override
    {
        if constexpr (QuantisPelaBusca<Formulas>)
            return this->QuantilBuscado(p, FFormulas.EstimaQuantil(p, false));
        else
            return FFormulas.Quantil(p);
    }

    Real CalculaQuantilSuperior(Real p) const override
    {
        if constexpr (QuantisPelaBusca<Formulas>)
            return this->QuantilSuperiorBuscado(p, FFormulas.EstimaQuantil(p, true));
        else
            return FFormulas.QuantilSuperior(p);
    }

    Real CalculaLnDensidade(Real x) const override
    {
        if constexpr (requires { FFormulas.LnDensidade(x); })
            return FFormulas.LnDensidade(x);
        else
            return TVerdadeira::CalculaLnDensidade(x);
    }

    Real CalculaLnAcumulada(Real x) const override
    {
        if constexpr (requires { FFormulas.LnAcumulada(x); })
            return FFormulas.LnAcumulada(x);
        else
            return TVerdadeira::CalculaLnAcumulada(x);
    }

    Real CalculaLnCauda(Real x) const override
    {
        if constexpr (requires { FFormulas.LnCauda(x); })
            return FFormulas.LnCauda(x);
        else
            return TVerdadeira::CalculaLnCauda(x);
    }

    Real CalculaMediana() const override
    {
        if constexpr (requires { FFormulas.Mediana(); })
            return FFormulas.Mediana();
        else
            return TVerdadeira::CalculaMediana();
    }

    std::optional<Real> CalculaDesvioPadrao() const override
    {
        if constexpr (requires { FFormulas.DesvioPadrao(); })
            return FFormulas.DesvioPadrao();
        else
            return TVerdadeira::CalculaDesvioPadrao();
    }

    Real CalculaIntervalo(Real a, Real b) const override
    {
        if constexpr (requires { FFormulas.Intervalo(a, b); })
            return FFormulas.Intervalo(a, b);
        else if constexpr (requires { FFormulas.RefinaIntervalo(a, b, a); })
            return FFormulas.RefinaIntervalo(a, b, TVerdadeira::CalculaIntervalo(a, b));
        else
            return TVerdadeira::CalculaIntervalo(a, b);
    }

    std::optional<Real> CalculaIntegralDaDensidade(Real a, Real b) const override
    {
        if constexpr (requires { FFormulas.IntegralDaDensidade(a, b); })
            return FFormulas.IntegralDaDensidade(a, b);
        else
            return TVerdadeira::CalculaIntegralDaDensidade(a, b);
    }

    std::optional<Real> PontoDeQuebra() const override
    {
        if constexpr (requires { FFormulas.PontoDeQuebra(); })
            return FFormulas.PontoDeQuebra();
        else
            return TVerdadeira::PontoDeQuebra();
    }

private:
    const Formulas FFormulas;
};
