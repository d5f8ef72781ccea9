/*
 * Builds a fixed table of eighteen calculator pages and the routes from a page's three parameter
 * fields to its numbers. Each entry pairs a factory for the classic object with a function that
 * turns a validated classic object into true values. PaginaDaFolha and PaginaDoComando search that
 * table. CriaVerdadeira validates the parameters before it asks for true values. Valores computes
 * f and F the way the page shows them: from the classic object's own algorithm when it has one,
 * and otherwise from its rules and then the true values. RecusaDeX explains an x that a page
 * cannot hold.
 */
#include "Fabrica.h"

#include "Beta.h"
#include "Binomial.h"
#include "BinomialNegativa.h"
#include "Exceptions.h"
#include "Exponencial.h"
#include "Gama.h"
#include "Geometrica.h"
#include "Hipergeometrica.h"
#include "LogLogistic.h"
#include "LogNormal.h"
#include "Normal.h"
#include "NumberText.h"
#include "Poisson.h"
#include "QuiQuadrado.h"
#include "Snedecor.h"
#include "Student.h"
#include "Triangular.h"
#include "Uniforme.h"
#include "UniformeDiscreta.h"
#include "Util.h"
#include "Verdadeiras.h"
#include "Weibull.h"

#include "Checked.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

// The value with its fraction dropped, as a 32-bit integer. Outside that
// range it fails as RealParaInteiro does, naming the value, rather than
// computing with some other integer.
std::int32_t TruncaParaInteiro(Real v)
{
    // The fraction is dropped before the range test, so 2147483647.9 is accepted as 2147483647.
    // Because the test is negated, NaN is rejected as well, since every comparison with NaN is
    // false. Infinities fail the range test.
    const Real inteiro = std::trunc(v);
    if (!(inteiro >= std::numeric_limits<std::int32_t>::min() && inteiro <= std::numeric_limits<std::int32_t>::max()))
        throw EConvertError("'" + GeneralText(v) + "' is not a valid integer value");
    return static_cast<std::int32_t>(inteiro);
}

// Builds a Classe from the given parameters and returns it as a TDistribuicao pointer. The
// parameters keep the types each caller gives them.
template <typename Classe, typename... Parametros>
std::unique_ptr<TDistribuicao> Nova(Parametros... parametros)
{
    return std::make_unique<Classe>(parametros...);
}

// The entries are in page-index order, and EntradaDoGuia maps a page to its guide entry by its
// position here. Adding, removing or reordering a page therefore needs the same change in the
// guide's entries.
const std::array<TPagina, NumeroDePaginas> Tabela{{
    {"TSExpo", "Exponencial", "exponencial", false,
     [](Real P1, Real, Real) { return Nova<TExponencial>(P1); },
     [](const TDistribuicao& d) -> std::unique_ptr<TVerdadeira> {
         return ExponencialVerdadeira(d.Parametro1());
     }},
    {"TSGama", "Gama", "gama", false, [](Real P1, Real P2, Real) { return Nova<TGama>(P1, P2); },
     [](const TDistribuicao& d) -> std::unique_ptr<TVerdadeira> {
         return GamaVerdadeira(d.Parametro1(), d.Parametro2());
     }},
    {"TSLogLogistic", "Log-logistic", "log-logistic", false,
     [](Real P1, Real P2, Real) { return Nova<TLogLogistic>(P1, P2); },
     [](const TDistribuicao& d) -> std::unique_ptr<TVerdadeira> {
         return LogLogisticVerdadeira(d.Parametro1(), d.Parametro2());
     }},
    {"TSNormal", "Normal", "normal", false, [](Real P1, Real P2, Real) { return Nova<TNormal>(P1, P2); },
     [](const TDistribuicao& d) -> std::unique_ptr<TVerdadeira> {
         return NormalVerdadeira(d.Parametro1(), d.Parametro2());
     }},
    {"TSTriangular", "Triangular", "triangular", false,
     [](Real P1, Real P2, Real P3) { return Nova<TTriangular>(P1, P2, P3); },
     [](const TDistribuicao& d) -> std::unique_ptr<TVerdadeira> {
         return TriangularVerdadeira(d.Parametro1(), d.Parametro2(), d.Parametro3());
     }},
    {"TSUniforme", "Uniforme", "uniforme", false, [](Real P1, Real P2, Real) { return Nova<TUniforme>(P1, P2); },
     [](const TDistribuicao& d) -> std::unique_ptr<TVerdadeira> {
         return UniformeVerdadeira(d.Parametro1(), d.Parametro2());
     }},
    {"TSWeibull", "Weibull", "weibull", false, [](Real P1, Real P2, Real) { return Nova<TWeibull>(P1, P2); },
     [](const TDistribuicao& d) -> std::unique_ptr<TVerdadeira> {
         return WeibullVerdadeira(d.Parametro1(), d.Parametro2());
     }},
    {"TSBinomial", "Binomial", "binomial", true,
     [](Real P1, Real P2, Real) { return Nova<TBinomial>(RealParaInteiro(ToDouble(P1)), P2); },
     [](const TDistribuicao& d) -> std::unique_ptr<TVerdadeira> {
         return BinomialVerdadeira(d.Parametro1(), d.Parametro2());
     }},
    {"TSNBinomial", "Binomial Negativa", "binomial-negativa", true,
     [](Real P1, Real P2, Real) { return Nova<TBinomialNegativa>(RealParaInteiro(ToDouble(P1)), P2); },
     [](const TDistribuicao& d) -> std::unique_ptr<TVerdadeira> {
         return BinomialNegativaVerdadeira(d.Parametro1(), d.Parametro2());
     }},
    {"TSGeometrica", "Geométrica", "geometrica", true, [](Real P1, Real, Real) { return Nova<TGeometrica>(P1); },
     [](const TDistribuicao& d) -> std::unique_ptr<TVerdadeira> {
         return GeometricaVerdadeira(d.Parametro1());
     }},
    {"TSPoisson", "Poisson", "poisson", true, [](Real P1, Real, Real) { return Nova<TPoisson>(P1); },
     [](const TDistribuicao& d) -> std::unique_ptr<TVerdadeira> {
         return PoissonVerdadeira(d.Parametro1());
     }},
    // j is converted before i.
    {"TSUniformeDis", "Uniforme Discreta", "uniforme-discreta", true,
     [](Real P1, Real P2, Real) {
         // j is truncated, so 6.7 becomes 6, while i goes through RealParaInteiro. When both
         // fields are bad, the order decides which message is raised: the one for j.
         const std::int32_t j = TruncaParaInteiro(P2);
         const std::int32_t i = RealParaInteiro(ToDouble(P1));
         return Nova<TUniformeDiscreta>(i, j);
     },
     [](const TDistribuicao& d) -> std::unique_ptr<TVerdadeira> {
         return UniformeDiscretaVerdadeira(d.Parametro1(), d.Parametro2());
     }},
    {"TSStudent", "t de Student", "t", false, [](Real P1, Real, Real) { return Nova<TStudent>(P1); },
     [](const TDistribuicao& d) -> std::unique_ptr<TVerdadeira> {
         return StudentVerdadeira(d.Parametro1());
     }},
    {"TSQuiQuadrado", "Qui-quadrado", "qui-quadrado", false,
     [](Real P1, Real, Real) { return Nova<TQuiQuadrado>(P1); },
     [](const TDistribuicao& d) -> std::unique_ptr<TVerdadeira> {
         return QuiQuadradoVerdadeira(d.Parametro1());
     }},
    {"TSSnedecor", "F de Snedecor", "f", false, [](Real P1, Real P2, Real) { return Nova<TSnedecor>(P1, P2); },
     [](const TDistribuicao& d) -> std::unique_ptr<TVerdadeira> {
         return SnedecorVerdadeira(d.Parametro1(), d.Parametro2());
     }},
    {"TSLogNormal", "Log-normal", "log-normal", false,
     [](Real P1, Real P2, Real) { return Nova<TLogNormal>(P1, P2); },
     [](const TDistribuicao& d) -> std::unique_ptr<TVerdadeira> {
         return LogNormalVerdadeira(d.Parametro1(), d.Parametro2());
     }},
    {"TSBeta", "Beta", "beta", false, [](Real P1, Real P2, Real) { return Nova<TBeta>(P1, P2); },
     [](const TDistribuicao& d) -> std::unique_ptr<TVerdadeira> {
         return BetaVerdadeira(d.Parametro1(), d.Parametro2());
     }},
    // N, K and n are read as the binomial page reads its n, in that order.
    {"TSHipergeometrica", "Hipergeométrica", "hipergeometrica", true,
     [](Real P1, Real P2, Real P3) {
         const std::int32_t populacao = RealParaInteiro(ToDouble(P1));
         const std::int32_t sucessos = RealParaInteiro(ToDouble(P2));
         const std::int32_t retiradas = RealParaInteiro(ToDouble(P3));
         return Nova<THipergeometrica>(populacao, sucessos, retiradas);
     },
     [](const TDistribuicao& d) -> std::unique_ptr<TVerdadeira> {
         // Only this page casts the classic object's parameters back to 32-bit integers for its
         // true values. The other pages pass them through as they are.
         return HipergeometricaVerdadeira(static_cast<std::int32_t>(d.Parametro1()),
                                                             static_cast<std::int32_t>(d.Parametro2()),
                                                             static_cast<std::int32_t>(d.Parametro3()));
     }},
}};

} // namespace

// The span views the static table itself. EntradaDoGuia subtracts this span's data pointer from a
// page's address to find its index.
std::span<const TPagina> Paginas()
{
    return Tabela;
}

const TPagina* PaginaDaFolha(std::string_view folha)
{
    // Linear search; the first matching sheet wins. The pointer returned points into the static
    // table, so it stays valid for the life of the program.
    for (const TPagina& pagina : Tabela)
        if (folha == pagina.Folha)
            return &pagina;
    return nullptr;
}

const TPagina* PaginaDoComando(std::string_view comando)
{
    for (const TPagina& pagina : Tabela)
        if (comando == pagina.Comando)
            return &pagina;
    return nullptr;
}

std::unique_ptr<TVerdadeira> CriaVerdadeira(const TPagina& pagina, Real P1, Real P2, Real P3)
{
    // The factory checks nothing, so ValidaParametros must run before Verdadeira, which expects
    // valid parameters. A failure there propagates with the page's own message, and no true values
    // are built.
    const std::unique_ptr<TDistribuicao> classica = pagina.Classica(P1, P2, P3);
    classica->ValidaParametros();
    return pagina.Verdadeira(*classica);
}

namespace {

// Any failure to convert x to a double becomes EXInvalido, so an x beyond the range of a double is
// reported as a bad x rather than as a conversion error.
double XContinuo(Real x)
{
    try {
        return ToDouble(x);
    } catch (const Exception&) {
        throw EXInvalido();
    }
}

std::int32_t XDiscreto(Real x)
{
    // x must be whole and fit in 32 bits: 3.5 and 3e10 both throw. NaN fails every comparison, so
    // it is rejected too.
    if (!(x == std::trunc(x) && x >= std::numeric_limits<std::int32_t>::min() &&
          x <= std::numeric_limits<std::int32_t>::max()))
        throw EXInvalido();
    return static_cast<std::int32_t>(x);
}

// f and F of a page with no classic algorithm, once its rules passed: the
// true values, as doubles.
void Verdadeiros(const TPagina& pagina, const TDistribuicao& regras, Real x, TValoresDaPagina& valores)
{
    // Builds a fresh true-values object on each call. F is stored before f.
    const std::unique_ptr<TVerdadeira> lei = pagina.Verdadeira(regras);
    valores.F = ToDouble(lei->Acumulada(x));
    valores.f = ToDouble(lei->Densidade(x));
}

// The one road to a page's f and F: x is read only once the classic object
// stands, so that the page's own failures come before a bad x.
template <typename LeReal, typename LeInteiro>
TValoresDaPagina Valores(const TPagina& pagina, Real P1, Real P2, Real P3, LeReal leReal, LeInteiro leInteiro)
{
    const std::unique_ptr<TDistribuicao> classica = pagina.Classica(P1, P2, P3);
    TValoresDaPagina valores{};
    if (pagina.Discreta) {
        const std::int32_t xi = leInteiro();
        valores.x = xi;
        // A discrete classic object with its own algorithm answers at the integer directly.
        // Otherwise the object holds only rules, which judge xi before the true values are
        // computed at that same integer.
        if (const auto* discreta = dynamic_cast<const TDiscreta*>(classica.get())) {
            valores.F = ToDouble(discreta->Acumulada(xi));
            valores.f = ToDouble(discreta->Massa(xi));
        } else {
            dynamic_cast<const TRegrasDiscretas&>(*classica).Valida(xi);
            Verdadeiros(pagina, *classica, xi, valores);
        }
    } else {
        valores.x = leReal();
        // Called on both branches, so an x that a double cannot hold raises EXInvalido before any
        // value is computed.
        const double xd = XContinuo(valores.x);
        if (const auto* continua = dynamic_cast<const TContinua*>(classica.get())) {
            valores.F = ToDouble(continua->Acumulada(xd));
            valores.f = ToDouble(continua->Densidade(xd));
        } else {
            // The rules judge x as the field holds it, a double; the true
            // values take it with all the digits read: near 1, Beta(1e6; 3)'s
            // F moves by 1.4e-11 between 0,999998 and its double.
            dynamic_cast<const TRegrasContinuas&>(*classica).Valida(xd);
            Verdadeiros(pagina, *classica, valores.x, valores);
        }
    }
    return valores;
}

} // namespace

std::string RecusaDeX(const TPagina& pagina, Real x)
{
    try {
        // Infinite and NaN values are refused up front on both kinds of page, before either
        // conversion is attempted.
        if (!std::isfinite(x))
            throw EXInvalido();
        if (pagina.Discreta)
            XDiscreto(x);
        else
            XContinuo(x);
        // An empty string means that the page can hold x.
        return {};
    } catch (const Exception&) {
        // Any refusal, from the check above or from either conversion, reaches this handler. The
        // message depends only on the page's kind, not on which test failed.
        if (pagina.Discreta)
            return "O campo X da página só aceita inteiros de -2147483648 a 2147483647";
        return "O campo X da página só aceita números até " + GeneralText(std::numeric_limits<double>::max(), 6) +
               " em módulo";
    }
}

TValoresDaPagina ValoresDaPagina(const TPagina& pagina, Real P1, Real P2, Real P3, Real x)
{
    // The lambdas defer reading x until after the classic object is built. On a discrete page, the
    // integer read goes through XDiscreto, so a fraction or an out-of-range value raises
    // EXInvalido.
    return Valores(pagina, P1, P2, P3, [&] { return x; }, [&] { return XDiscreto(x); });
}

TValoresDaPagina ValoresDoTexto(const TPagina& pagina, Real P1, Real P2, Real P3, std::string_view textoX)
{
    // leReal turns any Exception from TextToReal into EXInvalido. leInteiro turns only
    // EConvertError into EXInvalido, so other failures from TextToInt pass through unchanged.
    const auto leReal = [&] {
        try {
            return TextToReal(textoX);
        } catch (const Exception&) {
            throw EXInvalido();
        }
    };
    const auto leInteiro = [&] {
        try {
            return TextToInt(textoX);
        } catch (const EConvertError&) {
            throw EXInvalido();
        }
    };
    return Valores(pagina, P1, P2, P3, leReal, leInteiro);
}
