#pragma once

// The pages of the calculator in page-index order: each page's tab sheet,
// caption, command-line name, and the factory that turns the values of its
// three parameter fields into its distribution, converted exactly as the
// window reads them. Qt-free, so the window and the command line build the
// very same objects.

#include "Distribuicao.h"
#include "Exceptions.h"
#include "Verdadeira.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

struct TPagina {
    const char* Folha;
    const char* Legenda;
    const char* Comando;
    bool Discreta;
    // The page's classic distribution, or on the six pages with no classic
    // algorithm the page's rules alone; checks nothing.
    std::unique_ptr<TDistribuicao> (*Classica)(Real P1, Real P2, Real P3);
    // The true values, from a classic object whose parameters are valid.
    std::unique_ptr<TVerdadeira> (*Verdadeira)(const TDistribuicao& classica);
};

// Twelve classic pages, then six more.
constexpr std::size_t NumeroDePaginas = 18;

std::span<const TPagina> Paginas();
// The page of a tab sheet or of a command-line name; null when none has it.
const TPagina* PaginaDaFolha(std::string_view folha);
const TPagina* PaginaDoComando(std::string_view comando);

// The true values of a page's distribution, after its parameters pass the
// page's own rules (whose message is raised otherwise).
std::unique_ptr<TVerdadeira> CriaVerdadeira(const TPagina& pagina, Real P1, Real P2, Real P3);

// An x the page cannot hold; the window moves the focus to x on it.
class EXInvalido : public Exception {
public:
    EXInvalido() : Exception("O valor de X é inválido") {}
};

// f(x) and F(x) as the page shows them: the classic object built from the
// three field values, then x held as a double on a continuous page and as a
// 32-bit integer on a discrete one, F computed first, both results stored as
// doubles. A classic page's values are its classic algorithm's at that x;
// the six pages with no classic algorithm check that x and their parameters
// by their rules, then give the true values at x as read. An x the page
// cannot hold raises EXInvalido; the page's own failures pass through.
struct TValoresDaPagina {
    double f;
    double F;
    // x as the page took it: on a continuous page the number read, not its
    // double, so that a row that keeps it gives the same values again.
    Real x;
};
// Why the page's X field cannot hold x (a double on a continuous page, a
// 32-bit integer on a discrete one), or empty when it can.
std::string RecusaDeX(const TPagina& pagina, Real x);

TValoresDaPagina ValoresDaPagina(const TPagina& pagina, Real P1, Real P2, Real P3, Real x);
// The same from x as typed in the window: any number a double holds on a
// continuous page, a whole number in digits on a discrete one.
TValoresDaPagina ValoresDoTexto(const TPagina& pagina, Real P1, Real P2, Real P3, std::string_view textoX);
