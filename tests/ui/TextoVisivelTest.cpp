// The random driver's judges of what a window shows: a fault they let pass
// would pass every random run unseen.

#include "TextoVisivel.h"

#include <gtest/gtest.h>

namespace {

// One judged text: the text, the typed field texts it may echo, and whether FalhaDoTexto must
// report a fault.
struct CasoDeTexto {
    const char* Texto;
    QStringList Digitados;
    bool Falha;
};

// gtest prints only the text of a failing case.
void PrintTo(const CasoDeTexto& caso, std::ostream* saida)
{
    *saida << caso.Texto;
}

class TextoMostrado : public testing::TestWithParam<CasoDeTexto> {};

TEST_P(TextoMostrado, IsRefusedWhenALibraryTextOrANonNumberShows)
{
    // Only whether a fault is reported is checked, not its wording.
    EXPECT_EQ(FalhaDoTexto(QString::fromUtf8(GetParam().Texto), GetParam().Digitados).has_value(), GetParam().Falha);
}

// "∞" passes because only inf, infinity and nan count, as whole words; "Informação" passes because
// a letter follows "Inf"; in "P(X ≤ 2) = NaN" the typed "2" does not contain "nan", so it fails;
// "overflow." is not "overflow_error".
INSTANTIATE_TEST_SUITE_P(
    Driver, TextoMostrado,
    testing::Values(CasoDeTexto{"0,6321205588", {}, false}, CasoDeTexto{"Mediana: INF", {}, true},
                    CasoDeTexto{"-INF", {}, true}, CasoDeTexto{"NAN", {}, true}, CasoDeTexto{"nan", {}, true},
                    CasoDeTexto{"∞", {}, false}, CasoDeTexto{"Limite inferior", {}, false},
                    CasoDeTexto{"Informação; finanças", {}, false},
                    // The user's own text echoed back is no fault of ours;
                    // the same word elsewhere is.
                    CasoDeTexto{"P(X ≤ nan)", {"nan"}, false}, CasoDeTexto{"P(X ≤ 2) = NaN", {"2"}, true},
                    CasoDeTexto{"std::bad_alloc", {}, true}, CasoDeTexto{"basic_string::_M_create", {}, true},
                    CasoDeTexto{"stod", {}, true},
                    CasoDeTexto{"Error in function boost::math::erf_inv<e>(e, e)", {}, true},
                    CasoDeTexto{"Falha interna: o cálculo não pôde ser concluído.", {}, true},
                    CasoDeTexto{"Memória insuficiente para este cálculo.", {}, true},
                    CasoDeTexto{"Floating point overflow.", {}, false},
                    CasoDeTexto{"'4,84' is not a valid integer value.", {}, false}));

struct CasoDeProbabilidade {
    const char* Texto;
    long double Maximo;
    bool Falha;
};

void PrintTo(const CasoDeProbabilidade& caso, std::ostream* saida)
{
    *saida << caso.Texto << " até " << static_cast<double>(caso.Maximo);
}

class ProbabilidadeMostrada : public testing::TestWithParam<CasoDeProbabilidade> {};

TEST_P(ProbabilidadeMostrada, IsANumberFromZeroToItsMaximum)
{
    // Maximo is given per case instead of using the default of 1.
    EXPECT_EQ(FalhaDaProbabilidade(QString::fromUtf8(GetParam().Texto), GetParam().Maximo).has_value(),
              GetParam().Falha);
}

// "-0,0000" passes since its mantissa is 0; "10^(7,2E4885)" fails for lacking the minus sign;
// "0.5" is unreadable with a point; "50,00" fails up to 1 but passes up to 100.
INSTANTIATE_TEST_SUITE_P(
    Driver, ProbabilidadeMostrada,
    testing::Values(CasoDeProbabilidade{"—", 1, false}, CasoDeProbabilidade{"0", 1, false},
                    CasoDeProbabilidade{"-0,0000", 1, false}, CasoDeProbabilidade{"1", 1, false},
                    CasoDeProbabilidade{"0,6321205588", 1, false}, CasoDeProbabilidade{"2,571764212E-8689", 1, false},
                    CasoDeProbabilidade{"< 3,6E-4951", 1, false}, CasoDeProbabilidade{"1E-99999999999", 1, false},
                    CasoDeProbabilidade{"10^(-7,22173693E4885)", 1, false},
                    CasoDeProbabilidade{"10^(7,2E4885)", 1, true},
                    CasoDeProbabilidade{"1,0000000001", 1, true}, CasoDeProbabilidade{"1E1", 1, true},
                    CasoDeProbabilidade{"1E99999999999", 1, true}, CasoDeProbabilidade{"-0,1", 1, true},
                    CasoDeProbabilidade{"< 3,6E4951", 1, true}, CasoDeProbabilidade{"0.5", 1, true},
                    CasoDeProbabilidade{"INF", 1, true}, CasoDeProbabilidade{"50,00", 1, true},
                    CasoDeProbabilidade{"50,00", 100, false}));

} // namespace
