#pragma once

// The table of values beside the analysis chart: on a discrete distribution
// k, P(X = k), P(X ≤ k) and P(X > k) for each whole number of a range; on a
// continuous one x, f(x), F(x) and 1 − F(x) from a start in equal steps. Each
// row is computed on its own when it is asked for, so a table of millions of
// rows costs only the rows read. Qt-free.

#include "Consulta.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The most rows a table holds; a window lists them all in one scroll.
inline constexpr std::int64_t MaximoDeLinhas = 10'000'000;
// The largest whole number a discrete table lists: beyond it k + 1 soon
// rounds back to k.
inline constexpr Real MaiorValorDaTabela = 1e18L;

// Row i stands at Inicio + i Passo; Passo is 1 on a discrete distribution.
struct TFaixaDaTabela {
    Real Inicio = 0;
    Real Passo = 1;
    std::int64_t Linhas = 0;
};

// The rows the table starts with. Discrete: every whole number of the
// distribution's body (all but 1e-4 of the probability), at most
// MaximoDeLinhas of them around its middle, or the first values of the
// support where no finite value carries mass. Continuous: the body in about
// twenty steps of 1, 2 or 5 times a power of ten, from a multiple of the
// step. Raises the engine's failure, or a message where the values lie
// beyond MaiorValorDaTabela.
TFaixaDaTabela FaixaPadrao(const TVerdadeira& verdadeira);

// The range typed in the fields: "De" to "Até", both included, on a
// discrete page; "Início", "Passo" and "Linhas" on a continuous one. Bad
// input raises a message that names the field.
TFaixaDaTabela FaixaDiscreta(std::string_view de, std::string_view ate);
TFaixaDaTabela FaixaContinua(std::string_view inicio, std::string_view passo, std::string_view linhas);

// One value of a row, with its logarithm where the value is below the
// normal range (where the value itself lost its digits or is 0).
struct TValorDaTabela {
    Real Valor = 0;
    Real Ln = 0;
    // Why it could not be computed; empty when it was.
    std::string Falha;
};

struct TLinhaDaTabela {
    Real Ponto = 0;
    // f, F and 1 − F at the point, each from the engine directly.
    std::array<TValorDaTabela, 3> Valores;
};

class TTabelaDeValores {
public:
    // The distribution must outlive the table.
    TTabelaDeValores(const TVerdadeira& verdadeira, const TFaixaDaTabela& faixa);

    const TVerdadeira& Verdadeira() const { return *FVerdadeira; }
    const TFaixaDaTabela& Faixa() const { return FFaixa; }
    std::int64_t Linhas() const { return FFaixa.Linhas; }
    Real Ponto(std::int64_t linha) const;
    // Computes that row alone.
    TLinhaDaTabela Linha(std::int64_t linha) const;
    // Whether the row's point lies in one of the stretches of a region.
    bool NaRegiao(std::int64_t linha, const std::vector<TFaixa>& regiao) const;

private:
    const TVerdadeira* FVerdadeira;
    TFaixaDaTabela FFaixa;
};
