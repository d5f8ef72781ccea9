/*
 * Holds the table of the twelve distribution pages and finds a page by its sheet name or by its
 * command. Each row builds the classic distribution from up to three reals and, where it has one,
 * the true-value distribution from a classic one. CriaVerdadeira chains the two with a validation
 * in between. Some discrete pages turn a whole parameter into a 32-bit integer before
 * construction.
 */
#include "Fabrica.h"

#include "Binomial.h"
#include "BinomialNegativa.h"
#include "BinomialNegativaVerdadeira.h"
#include "BinomialVerdadeira.h"
#include "Exceptions.h"
#include "Exponencial.h"
#include "ExponencialVerdadeira.h"
#include "Gama.h"
#include "Geometrica.h"
#include "GeometricaVerdadeira.h"
#include "LogLogistic.h"
#include "Normal.h"
#include "NumberText.h"
#include "Poisson.h"
#include "PoissonVerdadeira.h"
#include "Triangular.h"
#include "Uniforme.h"
#include "UniformeDiscreta.h"
#include "UniformeDiscretaVerdadeira.h"
#include "Util.h"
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
    // Truncation goes toward zero, so 3.9 gives 3 and −3.9 gives −3. The value 2147483647.5 still
    // fits, while 3e9 fails.
    const Real inteiro = std::trunc(v);
    if (inteiro < std::numeric_limits<std::int32_t>::min() || inteiro > std::numeric_limits<std::int32_t>::max())
        throw EConvertError("'" + GeneralText(v) + "' is not a valid integer value");
    return static_cast<std::int32_t>(inteiro);
}

template <typename Classe, typename... Parametros>
std::unique_ptr<TDistribuicao> Nova(Parametros... parametros)
{
    return std::make_unique<Classe>(parametros...);
}

// Each row holds the sheet (Folha), a name, the command (Comando), a flag set on the five discrete
// pages, Classica and Verdadeira. A null Verdadeira means the page has no true values here; six
// rows have one: the exponential and all five discrete pages.
const std::array<TPagina, 12> Tabela{{
    {"TSExpo", "Exponencial", "exponencial", false,
     [](Real P1, Real, Real) { return Nova<TExponencial>(P1); },
     [](const TDistribuicao& d) -> std::unique_ptr<TVerdadeira> {
         // Only Parametro1 is passed on, read back from the classic object rather than from the
         // typed P1.
         return std::make_unique<TExponencialVerdadeira>(d.Parametro1());
     }},
    {"TSGama", "Gama", "gama", false, [](Real P1, Real P2, Real) { return Nova<TGama>(P1, P2); }, nullptr},
    {"TSLogLogistic", "Log-logistic", "log-logistic", false,
     [](Real P1, Real P2, Real) { return Nova<TLogLogistic>(P1, P2); }, nullptr},
    {"TSNormal", "Normal", "normal", false, [](Real P1, Real P2, Real) { return Nova<TNormal>(P1, P2); }, nullptr},
    {"TSTriangular", "Triangular", "triangular", false,
     [](Real P1, Real P2, Real P3) { return Nova<TTriangular>(P1, P2, P3); }, nullptr},
    {"TSUniforme", "Uniforme", "uniforme", false, [](Real P1, Real P2, Real) { return Nova<TUniforme>(P1, P2); },
     nullptr},
    {"TSWeibull", "Weibull", "weibull", false, [](Real P1, Real P2, Real) { return Nova<TWeibull>(P1, P2); },
     nullptr},
    {"TSBinomial", "Binomial", "binomial", true,
     [](Real P1, Real P2, Real) { return Nova<TBinomial>(RealParaInteiro(ToDouble(P1)), P2); },
     [](const TDistribuicao& d) -> std::unique_ptr<TVerdadeira> {
         return std::make_unique<TBinomialVerdadeira>(d.Parametro1(), d.Parametro2());
     }},
    {"TSNBinomial", "Binomial Negativa", "binomial-negativa", true,
     [](Real P1, Real P2, Real) { return Nova<TBinomialNegativa>(RealParaInteiro(ToDouble(P1)), P2); },
     [](const TDistribuicao& d) -> std::unique_ptr<TVerdadeira> {
         return std::make_unique<TBinomialNegativaVerdadeira>(d.Parametro1(), d.Parametro2());
     }},
    {"TSGeometrica", "Geométrica", "geometrica", true, [](Real P1, Real, Real) { return Nova<TGeometrica>(P1); },
     [](const TDistribuicao& d) -> std::unique_ptr<TVerdadeira> {
         return std::make_unique<TGeometricaVerdadeira>(d.Parametro1());
     }},
    {"TSPoisson", "Poisson", "poisson", true, [](Real P1, Real, Real) { return Nova<TPoisson>(P1); },
     [](const TDistribuicao& d) -> std::unique_ptr<TVerdadeira> {
         return std::make_unique<TPoissonVerdadeira>(d.Parametro1());
     }},
    // j is converted before i.
    {"TSUniformeDis", "Uniforme Discreta", "uniforme-discreta", true,
     [](Real P1, Real P2, Real) {
         // P2 is truncated here, so 7.8 gives 7, while P1 goes through RealParaInteiro. When both
         // are out of range, the message names P2.
         const std::int32_t j = TruncaParaInteiro(P2);
         const std::int32_t i = RealParaInteiro(ToDouble(P1));
         return Nova<TUniformeDiscreta>(i, j);
     },
     [](const TDistribuicao& d) -> std::unique_ptr<TVerdadeira> {
         return std::make_unique<TUniformeDiscretaVerdadeira>(d.Parametro1(), d.Parametro2());
     }},
}};

} // namespace

std::span<const TPagina> Paginas()
{
    // The span views the static table, so it stays valid for the whole run.
    return Tabela;
}

const TPagina* PaginaDaFolha(std::string_view folha)
{
    // Returns the first row whose sheet name matches exactly, or null when none does, which
    // callers must check.
    for (const TPagina& pagina : Tabela)
        if (folha == pagina.Folha)
            return &pagina;
    return nullptr;
}

const TPagina* PaginaDoComando(std::string_view comando)
{
    // The same search by command: "poisson" gives the Poisson row.
    for (const TPagina& pagina : Tabela)
        if (comando == pagina.Comando)
            return &pagina;
    return nullptr;
}

std::unique_ptr<TVerdadeira> CriaVerdadeira(const TPagina& pagina, Real P1, Real P2, Real P3)
{
    const std::unique_ptr<TDistribuicao> classica = pagina.Classica(P1, P2, P3);
    // Validation runs on the classic object, so a bad parameter fails before any true values are
    // built. The page must be one of the six that have a Verdadeira.
    classica->ValidaParametros();
    return pagina.Verdadeira(*classica);
}
