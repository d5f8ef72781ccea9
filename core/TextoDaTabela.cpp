/*
 * Turns a TTabelaDeValores into text. TextoDaCelula formats one cell. TextoDaTabela writes a block
 * of the table: a header line from TitulosDaTabela, then each row, keeping only the block's
 * columns. Whether the distribution is discrete picks both the titles and how the point is
 * written. ConfereLinhasCopiadas runs before any row is computed, so a block that is too long
 * fails at once.
 */
#include "TextoDaTabela.h"

#include "Exceptions.h"
#include "NumberText.h"
#include "TextoDaProbabilidade.h"

#include <cmath>

std::array<std::string, ColunasDaTabela> TitulosDaTabela(bool discreta)
{
    if (discreta)
        return {"k", "P(X = k)", "P(X ≤ k)", "P(X > k)"};
    return {"x", "f(x)", "F(x)", "1 − F(x)"};
}

std::string TextoDaCelula(const TLinhaDaTabela& linha, int coluna, bool discreta, int algarismos)
{
    // Column 0 is the point: a discrete k is always written at 18 significant digits, whatever
    // digits are asked for. Columns 1 to 3 index Valores 0 to 2.
    if (coluna == 0)
        return GeneralText(linha.Ponto, discreta ? 18 : algarismos);
    const TValorDaTabela& valor = linha.Valores[static_cast<std::size_t>(coluna - 1)];
    if (!valor.Falha.empty())
        return "—";
    if (std::isinf(valor.Valor))
        return "∞";
    return TextoDaProbabilidade(valor.Valor, valor.Ln, algarismos);
}

void ConfereLinhasCopiadas(std::int64_t linhas)
{
    if (linhas > MaximoDeLinhasCopiadas)
        throw Exception("Tabela: São " + GeneralText(static_cast<Real>(linhas)) + " linhas; copie ou salve até " +
                        GeneralText(static_cast<Real>(MaximoDeLinhasCopiadas)) +
                        " de cada vez, selecionando menos linhas ou estreitando a faixa");
}

std::string TextoDaTabela(const TTabelaDeValores& tabela, const TTrechoDaTabela& trecho, char separador, int algarismos)
{
    // Rows 0 to 99,999 make 100,000 and pass; one more row raises before anything is computed.
    ConfereLinhasCopiadas(trecho.UltimaLinha - trecho.PrimeiraLinha + 1);
    const bool discreta = tabela.Verdadeira().Discreta();
    const auto titulos = TitulosDaTabela(discreta);
    std::string texto;
    const auto acrescenta = [&](auto celula) {
        for (int coluna = trecho.PrimeiraColuna; coluna <= trecho.UltimaColuna; ++coluna) {
            if (coluna > trecho.PrimeiraColuna)
                texto += separador;
            texto += celula(coluna);
        }
        texto += '\n';
    };
    acrescenta([&](int coluna) { return titulos[static_cast<std::size_t>(coluna)]; });
    for (std::int64_t i = trecho.PrimeiraLinha; i <= trecho.UltimaLinha; ++i) {
        // Each row is computed once and shared by all its selected columns.
        const TLinhaDaTabela linha = tabela.Linha(i);
        acrescenta([&](int coluna) { return TextoDaCelula(linha, coluna, discreta, algarismos); });
    }
    return texto;
}

char SeparadorDoCsv()
{
    return DecimalSeparator() == ',' ? ';' : ',';
}
