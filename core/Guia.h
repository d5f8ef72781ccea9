#pragma once

// The guide to each page's distribution, in page order: what it models, what
// each parameter means in this program's convention, the support and the
// formulas as rich text, and the relations to the other pages. The mean and
// the variance the guide states are also given as functions, so that they
// can be held against the engine's. Qt-free; the windows show the text.

#include "Fabrica.h"
#include "Real.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>

struct TParametroDoGuia {
    // The parameter's name as its field's label shows it.
    const char* Nome;
    // One line on what it means, also the field's tooltip.
    const char* Significado;
};

struct TEntradaDoGuia {
    // The page's caption.
    const char* Legenda;
    const char* Modela;
    std::size_t NumParametros;
    std::array<TParametroDoGuia, 3> Parametros;
    // The texts below are HTML fragments.
    const char* Suporte;
    const char* Densidade;
    const char* Acumulada;
    const char* TextoDaMedia;
    const char* TextoDaVariancia;
    const char* Relacoes;
    // The stated mean and variance at the page's three parameter values;
    // none where the text says there is none.
    std::optional<Real> (*Media)(Real P1, Real P2, Real P3);
    std::optional<Real> (*Variancia)(Real P1, Real P2, Real P3);
};

// One entry per page, in page-index order.
std::span<const TEntradaDoGuia> EntradasDoGuia();
const TEntradaDoGuia& EntradaDoGuia(const TPagina& pagina);

// The whole entry as one HTML document.
std::string HtmlDoGuia(const TEntradaDoGuia& entrada);

// The one-line meaning of a page's k-th parameter (from 0); empty when the
// page has no such parameter.
std::string SignificadoDoParametro(const TPagina& pagina, std::size_t k);
