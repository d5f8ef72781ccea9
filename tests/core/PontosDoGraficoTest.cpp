// The chart's points by their data, on small stand-in distributions whose
// shapes show the faults: a density with a pole, and a discrete
// distribution with a single sharp peak and a million values.

#include "PontosDoGrafico.h"
#include "Vigia.h"

#include "Fabrica.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Density 1/(2 sqrt x) on [0, 1]: infinite at 0.
class TRaiz final : public TVerdadeira {
public:
    TRaiz() : TVerdadeira("Raiz") {}
    bool Discreta() const noexcept override { return false; }
    Real Minimo() const noexcept override { return 0; }
    Real Maximo() const noexcept override { return 1; }

protected:
    Real CalculaDensidade(Real x) const override { return x == 0 ? std::numeric_limits<Real>::infinity() : 0.5L / std::sqrt(x); }
    Real CalculaAcumulada(Real x) const override { return std::sqrt(x); }
    Real CalculaCauda(Real x) const override { return 1 - std::sqrt(x); }
    Real CalculaQuantil(Real p) const override { return p * p; }
    Real CalculaQuantilSuperior(Real p) const override { return (1 - p) * (1 - p); }
    std::optional<Real> CalculaMedia() const override { return 1.0L / 3; }
    std::optional<Real> CalculaVariancia() const override { return 4.0L / 45; }
    std::optional<Real> CalculaModa() const override { return std::nullopt; }
};

// Masses rising in a straight line to one peak in the middle of 0..N-1 and
// falling back; it counts how often a mass is asked for.
class TTenda final : public TVerdadeira {
public:
    explicit TTenda(Real valores) : TVerdadeira("Tenda"), FValores(valores) {}
    bool Discreta() const noexcept override { return true; }
    Real Minimo() const noexcept override { return 0; }
    Real Maximo() const noexcept override { return FValores - 1; }
    Real Pico() const { return CalculaDensidade(*CalculaModa()); }
    mutable int Consultas = 0;

protected:
    Real CalculaDensidade(Real k) const override
    {
        ++Consultas;
        const Real meio = std::floor((FValores - 1) / 2);
        return k == meio ? 1 : 1e-3L * (1 - std::fabs(k - meio) / FValores);
    }
    Real CalculaAcumulada(Real) const override { return 0.5L; }
    Real CalculaCauda(Real) const override { return 0.5L; }
    Real CalculaQuantil(Real) const override { return 0; }
    Real CalculaQuantilSuperior(Real) const override { return FValores - 1; }
    std::optional<Real> CalculaMedia() const override { return std::nullopt; }
    std::optional<Real> CalculaVariancia() const override { return std::nullopt; }
    std::optional<Real> CalculaModa() const override { return std::floor((FValores - 1) / 2); }

private:
    const Real FValores;
};

// Equal masses on the whole numbers from 2^70 to 2^70 + 25600, where one
// step of a real is 128: a group of 26 values added to its first value
// rounds back to it.
class TDistante final : public TVerdadeira {
public:
    TDistante() : TVerdadeira("Distante") {}
    bool Discreta() const noexcept override { return true; }
    Real Minimo() const noexcept override { return Inicio; }
    Real Maximo() const noexcept override { return Inicio + 25600; }
    static constexpr Real Inicio = 1180591620717411303424.0L;

protected:
    Real CalculaDensidade(Real) const override { return 1.0L / 201; }
    Real CalculaAcumulada(Real) const override { return 0.5L; }
    Real CalculaCauda(Real) const override { return 0.5L; }
    Real CalculaQuantil(Real) const override { return Minimo(); }
    Real CalculaQuantilSuperior(Real) const override { return Maximo(); }
    std::optional<Real> CalculaMedia() const override { return std::nullopt; }
    std::optional<Real> CalculaVariancia() const override { return std::nullopt; }
    std::optional<Real> CalculaModa() const override { return std::nullopt; }
};

constexpr Real Infinito = std::numeric_limits<Real>::infinity();

double MaiorX(const std::vector<TPonto>& pontos)
{
    return std::max_element(pontos.begin(), pontos.end(), [](TPonto a, TPonto b) { return a.X < b.X; })->X;
}

double MenorX(const std::vector<TPonto>& pontos)
{
    return std::min_element(pontos.begin(), pontos.end(), [](TPonto a, TPonto b) { return a.X < b.X; })->X;
}

} // namespace

TEST(PontosDoGrafico, LeavesOutAnInfiniteDensityAndSaysSo)
{
    const TRaiz raiz;
    const TPontosDoGrafico grafico = CalculaPontos(raiz, {{-Infinito, 0.25L}}, {});
    EXPECT_EQ(grafico.Nota, "Densidade infinita em x = 0: não desenhada");
    ASSERT_FALSE(grafico.Curva.empty());
    for (const TPonto& ponto : grafico.Curva)
        EXPECT_TRUE(std::isfinite(ponto.Y) && ponto.Y >= 0) << ponto.X;
    EXPECT_TRUE(std::isfinite(grafico.Topo));
    // The range ends where the support does.
    EXPECT_EQ(grafico.Inicio, 0);
    EXPECT_EQ(grafico.Fim, 1);
    EXPECT_EQ(grafico.Curva.back().X, 1);
    EXPECT_EQ(grafico.Curva.back().Y, 0.5);
    EXPECT_EQ(MaiorX(grafico.Sombra), 0.25);
    EXPECT_EQ(grafico.Sombra.back().Y, 0);
}

TEST(PontosDoGrafico, DrawsOneBarPerValueWhileTheyAreFew)
{
    const TTenda tenda(10);
    const TPontosDoGrafico grafico = CalculaPontos(tenda, {{-Infinito, 3}}, {});
    EXPECT_EQ(grafico.Curva.size(), 40U);
    EXPECT_EQ(grafico.Sombra.size(), 16U);
    EXPECT_DOUBLE_EQ(MaiorX(grafico.Sombra), 3.4);
    EXPECT_DOUBLE_EQ(MenorX(grafico.Sombra), -0.4);
    EXPECT_LT(grafico.Inicio, -0.5);
    EXPECT_GT(grafico.Fim, 9.5);
    EXPECT_EQ(grafico.Nota, "");
}

TEST(PontosDoGrafico, GroupsAMillionValuesKeepingThePeakAndTheShadedEdge)
{
    const TTenda tenda(1e6L);
    const TPontosDoGrafico grafico = CalculaPontos(tenda, {{-Infinito, 250000}}, {});
    EXPECT_LE(grafico.Curva.size(), 2002U);
    EXPECT_LT(tenda.Consultas, 5000);
    double maior = 0;
    for (const TPonto& ponto : grafico.Curva)
        maior = std::max(maior, ponto.Y);
    EXPECT_EQ(maior, static_cast<double>(tenda.Pico()));
    EXPECT_EQ(MaiorX(grafico.Sombra), 250000.5);
    EXPECT_EQ(MenorX(grafico.Sombra), -0.5);
    EXPECT_EQ(grafico.Nota, "De 0 a 999999: cada degrau mostra a maior massa de 1000 valores vizinhos");
}

TEST(PontosDoGrafico, WidensTheRangeToNearMarksAndNamesFarOnes)
{
    const TTenda tenda(10);
    const TPontosDoGrafico grafico = CalculaPontos(tenda, {}, {{"x", -5}, {"a", 1e9L}, {"b", 2e9L}});
    EXPECT_LT(grafico.Inicio, -5.5);
    EXPECT_LT(grafico.Fim, 11);
    ASSERT_EQ(grafico.Marcas.size(), 1U);
    EXPECT_EQ(grafico.Marcas[0].Nome, "x");
    EXPECT_EQ(grafico.Marcas[0].X, -5);
    EXPECT_EQ(grafico.Nota, "a = 1E9 e b = 2E9 ficam fora do gráfico");
}

// Cauchy: quartiles at -1 and 1, tails so heavy that the range holding all
// but 1e-4 reaches beyond 6000. The body is drawn, not a spike.
class TCauchy final : public TVerdadeira {
public:
    TCauchy() : TVerdadeira("Cauchy") {}
    bool Discreta() const noexcept override { return false; }
    Real Minimo() const noexcept override { return -std::numeric_limits<Real>::infinity(); }
    Real Maximo() const noexcept override { return std::numeric_limits<Real>::infinity(); }

protected:
    Real CalculaDensidade(Real x) const override { return 1 / (std::acos(-1.0L) * (1 + x * x)); }
    Real CalculaAcumulada(Real x) const override { return 0.5L + std::atan(x) / std::acos(-1.0L); }
    Real CalculaCauda(Real x) const override { return 0.5L - std::atan(x) / std::acos(-1.0L); }
    Real CalculaQuantil(Real p) const override { return std::tan(std::acos(-1.0L) * (p - 0.5L)); }
    Real CalculaQuantilSuperior(Real p) const override { return -CalculaQuantil(p); }
    std::optional<Real> CalculaMedia() const override { return std::nullopt; }
    std::optional<Real> CalculaVariancia() const override { return std::nullopt; }
    std::optional<Real> CalculaModa() const override { return 0; }
};

TEST(PontosDoGrafico, CutsAHeavyTailToTheBody)
{
    const TCauchy cauchy;
    const TPontosDoGrafico grafico = CalculaPontos(cauchy, {{1, std::numeric_limits<Real>::infinity()}}, {{"a", 1}});
    EXPECT_LT(grafico.Fim, 30);
    EXPECT_GT(grafico.Fim, 20);
    EXPECT_LT(grafico.Inicio, -20);
    ASSERT_EQ(grafico.Marcas.size(), 1U);
    EXPECT_EQ(grafico.Marcas[0].X, 1);
    // The shaded part starts at a and is visible: its points are as high as
    // the density there.
    EXPECT_NEAR(grafico.Sombra[1].Y, 1 / (2 * std::acos(-1.0)), 1e-9);
}

// On the pages whose tails or poles hid the question: the body and the marks
// are in view, and a pole is named.
TEST(PontosDoGrafico, ShowsTheBodyOfHeavyTailsAndPoles)
{
    const auto pontos = [](std::size_t pagina, Real p1, Real p2, std::vector<TFaixa> sombra, std::vector<TMarca> marcas) {
        return CalculaPontos(*CriaVerdadeira(Paginas()[pagina], p1, p2, 0), sombra, marcas);
    };
    constexpr std::size_t Student = 12;
    constexpr std::size_t Snedecor = 14;
    constexpr std::size_t Beta = 16;

    const TPontosDoGrafico t = pontos(Student, 1, 0, {{-Infinito, 1}}, {{"x", 1}, {"a", 1}});
    EXPECT_GT(t.Inicio, -40);
    EXPECT_LT(t.Fim, 40);
    EXPECT_EQ(t.Marcas.size(), 2U);
    double maisAlta = 0;
    for (const TPonto& ponto : t.Sombra)
        maisAlta = std::max(maisAlta, ponto.Y);
    EXPECT_NEAR(maisAlta, 1 / std::acos(-1.0), 1e-3);

    const TPontosDoGrafico f = pontos(Snedecor, 0.1L, 10, {{-Infinito, 1}}, {{"x", 1}});
    EXPECT_EQ(f.Inicio, 0);
    EXPECT_GE(f.Fim, 1);
    EXPECT_LT(f.Fim, 5);
    EXPECT_EQ(f.Nota, "Densidade infinita em x = 0: não desenhada");

    const TPontosDoGrafico beta = pontos(Beta, 0.01L, 0.01L, {{0.5L, Infinito}}, {{"a", 0.5L}});
    EXPECT_EQ(beta.Inicio, 0);
    EXPECT_EQ(beta.Fim, 1);
    ASSERT_EQ(beta.Marcas.size(), 1U);
    EXPECT_EQ(beta.Marcas[0].X, 0.5);
    EXPECT_FALSE(beta.Sombra.empty());
}

TEST(PontosDoGrafico, GroupsFarOutValuesInBoundedSteps)
{
    const TVigia vigia("valores distantes", std::chrono::seconds(20));
    const TDistante distante;
    const TPontosDoGrafico grafico = CalculaPontos(distante, {{TDistante::Inicio, Infinito}}, {});
    EXPECT_LE(grafico.Curva.size(), 2004U);
    EXPECT_LE(grafico.Sombra.size(), 4004U);
    EXPECT_GE(grafico.Curva.size(), 4U);
}

// A point mass has no width to measure nearness by: x at the other end of
// the count stays in view (Binomial n = 10, p = 1 puts all at 10).
TEST(PontosDoGrafico, KeepsNearMarksBesideAPointMass)
{
    const auto binomial = CriaVerdadeira(Paginas()[7], 10, 1, 0);
    const TPontosDoGrafico grafico = CalculaPontos(*binomial, {{-Infinito, 0}}, {{"x", 0}});
    EXPECT_LT(grafico.Inicio, 0);
    EXPECT_GT(grafico.Fim, 10);
    ASSERT_EQ(grafico.Marcas.size(), 1U);
    EXPECT_EQ(grafico.Nota, "");
}
