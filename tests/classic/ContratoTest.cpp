// What every distribution tells the window about itself: constant per class,
// never validated, so an object built with any parameters answers. Exactly
// the names beyond the parameter count are empty, and absent parameters are 0.

#include "Beta.h"
#include "Binomial.h"
#include "BinomialNegativa.h"
#include "Exponencial.h"
#include "Gama.h"
#include "Geometrica.h"
#include "Hipergeometrica.h"
#include "LogLogistic.h"
#include "LogNormal.h"
#include "Normal.h"
#include "Poisson.h"
#include "QuiQuadrado.h"
#include "Snedecor.h"
#include "Student.h"
#include "Triangular.h"
#include "Uniforme.h"
#include "UniformeDiscreta.h"
#include "Weibull.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Each row builds its object through the common base, so every answer comes from a class's
// override reached virtually, and one loop checks all eighteen classes.
TEST(Contrato, EachClassDescribesItsParameters)
{
    struct Caso {
        // A factory rather than a ready object, so each row's object is built inside the loop and
        // released at the end of its iteration by the unique_ptr.
        std::function<std::unique_ptr<TDistribuicao>()> cria;
        const char* nome;
        int numParametros;
        // The three parameter names joined by '|', e.g. "n|p|" for two names and an empty third;
        // one joined string checks all three names and their positions in a single comparison.
        const char* nomes;
        // Expected Parametro1..3 in order and matched exactly; each row passes these same literals
        // to the constructor, so any rounding or reordering on storage shows.
        Real parametros[3];
    };
    const Caso casos[] = {
        {[] { return std::make_unique<TExponencial>(0); }, "Exponencial", 1, "Média||", {0, 0, 0}},
        {[] { return std::make_unique<TGama>(1.5L, 2.5L); }, "Gama", 2, "Alfa|Beta|", {1.5L, 2.5L, 0}},
        {[] { return std::make_unique<TLogLogistic>(1.5L, 2.5L); }, "Log-logistic", 2, "Alfa|Beta|", {1.5L, 2.5L, 0}},
        {[] { return std::make_unique<TNormal>(-1.5L, 2.5L); }, "Normal", 2, "Média|Desvio Padrão|", {-1.5L, 2.5L, 0}},
        // The mode is the third constructor argument.
        {[] { return std::make_unique<TTriangular>(1, 3, 2); }, "Triangular", 3, "a|b|c", {1, 3, 2}},
        {[] { return std::make_unique<TUniforme>(-1.5L, 2); }, "Uniforme", 2, "a|b|", {-1.5L, 2, 0}},
        {[] { return std::make_unique<TWeibull>(1.5L, 2.5L); }, "Weibull", 2, "Alfa|Beta|", {1.5L, 2.5L, 0}},
        {[] { return std::make_unique<TBinomial>(10, 0.25L); }, "Binomial", 2, "n|p|", {10, 0.25L, 0}},
        {[] { return std::make_unique<TBinomialNegativa>(3, 0.25L); }, "Binomial Negativa", 2, "n|p|", {3, 0.25L, 0}},
        {[] { return std::make_unique<TGeometrica>(0.25L); }, "Geométrica", 1, "p||", {0.25L, 0, 0}},
        {[] { return std::make_unique<TPoisson>(2); }, "Poisson", 1, "Média||", {2, 0, 0}},
        {[] { return std::make_unique<TUniformeDiscreta>(-3, 2); }, "Uniforme Discreta", 2, "i|j|", {-3, 2, 0}},
        {[] { return std::make_unique<TStudent>(2.5L); }, "t de Student", 1, "ν||", {2.5L, 0, 0}},
        {[] { return std::make_unique<TQuiQuadrado>(0); }, "Qui-quadrado", 1, "k||", {0, 0, 0}},
        {[] { return std::make_unique<TSnedecor>(3, 0.5L); }, "F de Snedecor", 2, "d1|d2|", {3, 0.5L, 0}},
        {[] { return std::make_unique<TLogNormal>(-1.5L, 0); }, "Log-normal", 2, "μ|σ|", {-1.5L, 0, 0}},
        {[] { return std::make_unique<TBeta>(0.5L, 2); }, "Beta", 2, "Alfa|Beta|", {0.5L, 2, 0}},
        // N, K, n: population, successes in it, draws; the invalid K > N
        // is still described.
        {[] { return std::make_unique<THipergeometrica>(10, 12, 3); }, "Hipergeométrica", 3, "N|K|n", {10, 12, 3}},
    };
    for (const Caso& c : casos) {
        // Labels each failure in this iteration with the expected class name, since the six checks
        // below are shared by every row.
        SCOPED_TRACE(c.nome);
        const auto d = c.cria();
        EXPECT_EQ(d->Nome(), c.nome);
        EXPECT_EQ(d->NumParametros(), c.numParametros);
        // The object's names are joined the same way, so an empty name yields adjacent separators,
        // as in "Média||".
        EXPECT_EQ(d->NomeParametro1() + "|" + d->NomeParametro2() + "|" + d->NomeParametro3(), c.nomes);
        // Exact equality holds even for rows whose values are out of range for the distribution,
        // such as a zero mean or sigma.
        EXPECT_EQ(d->Parametro1(), c.parametros[0]);
        EXPECT_EQ(d->Parametro2(), c.parametros[1]);
        EXPECT_EQ(d->Parametro3(), c.parametros[2]);
    }
}
