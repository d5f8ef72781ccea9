#pragma once

// The table of values as text: each cell as the analysis window shows it,
// and a stretch of rows with a header line for the clipboard (tab-separated)
// or a CSV file, in the regional number format. Qt-free.

#include "TabelaDeValores.h"

#include <array>
#include <cstdint>
#include <string>

// The most rows copied or saved at once: each is computed anew.
inline constexpr std::int64_t MaximoDeLinhasCopiadas = 100'000;

inline constexpr int ColunasDaTabela = 4;

// "k", "P(X = k)", "P(X ≤ k)", "P(X > k)", or "x", "f(x)", "F(x)",
// "1 − F(x)".
std::array<std::string, ColunasDaTabela> TitulosDaTabela(bool discreta);

// A discrete point with all its digits; a continuous point and the values
// at the significant digits given, a value below the normal range as the
// power of ten its logarithm gives; an infinite density "∞"; a value that
// could not be computed "—".
std::string TextoDaCelula(const TLinhaDaTabela& linha, int coluna, bool discreta, int algarismos);

// A block of the table: rows and columns from the first to the last, both
// included.
struct TTrechoDaTabela {
    std::int64_t PrimeiraLinha = 0;
    std::int64_t UltimaLinha = 0;
    int PrimeiraColuna = 0;
    int UltimaColuna = ColunasDaTabela - 1;
};

// Raises the message for a block of more than MaximoDeLinhasCopiadas rows.
void ConfereLinhasCopiadas(std::int64_t linhas);

// The block's header line and rows, cells parted by the separator, each
// line ended by a line feed. A block too long for ConfereLinhasCopiadas
// computes nothing.
std::string TextoDaTabela(const TTabelaDeValores& tabela, const TTrechoDaTabela& trecho, char separador,
                          int algarismos);

// The CSV separator that goes with the regional decimal separator: ';'
// beside the decimal comma, as spreadsheets there expect, ',' beside the
// point.
char SeparadorDoCsv();
