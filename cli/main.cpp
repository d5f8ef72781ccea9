// quelvoran-calc: the true values of the calculator's distributions, and the
// values its pages show, one line of JSON per query.

#include "Resposta.h"
#include "Fabrica.h"
#include "Lote.h"
#include "NumberText.h"
#include "Versao.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

const char* const Uso = R"(Uso:
  quelvoran-calc DIST P1 [P2 [P3]] [x=X] [a=A b=B] [p=P]
  quelvoran-calc --lote     uma consulta por linha na entrada padrão
  quelvoran-calc --version
  quelvoran-calc --help

DIST é uma das distribuições, seguida dos seus parâmetros:
)";

const char* const Detalhes = R"(
P1..P3 são os parâmetros da distribuição, na ordem dos campos da sua página.
  x=X      densidade (massa nas discretas), P(X <= x), P(X > x) e os
           valores f(x) e F(x) da página
  a=A b=B  P(a <= X <= b)
  p=P      quantis inferior e superior de p, 0 < p < 1
Cada densidade e probabilidade vem seguida do seu logaritmo natural
(ln_densidade, ln_acumulada, ln_cauda, ln_intervalo), que a dá também
abaixo do menor número representável ("-inf" onde ela é exatamente 0).
Nas distribuições discretas x, a e b são números inteiros.

Os números usam o ponto como separador decimal, em qualquer configuração
regional. Cada consulta dá uma linha JSON na saída padrão; os números vêm
como texto com 21 algarismos significativos ("inf" para um extremo
infinito). Uma consulta inválida dá {"erro": "..."}: sozinha, termina com
status 1; em --lote, cada linha (vazia inclusive) dá uma resposta e o
programa segue para a próxima, terminando com status 0. Uma linha de mais
de 65536 bytes é recusada sem ser lida.
)";

// Prints each page's command padded to 22 columns, followed by its parameter names joined by
// commas. The names come from a classic object built with zeros.
void MostraUso()
{
    std::cout << Uso;
    for (const TPagina& pagina : Paginas()) {
        const auto classica = pagina.Classica(0, 0, 0);
        const std::string nomes[] = {classica->NomeParametro1(), classica->NomeParametro2(),
                                     classica->NomeParametro3()};
        std::string linha = "  " + std::string(pagina.Comando);
        linha.resize(22, ' ');
        for (std::size_t k = 0; k < classica->NumParametros(); ++k)
            linha += (k ? ", " : "") + nomes[k];
        std::cout << linha << '\n';
    }
    std::cout << Detalhes;
}

// Every line gets exactly one answer line, including empty and too-long lines. Each answer is
// flushed at once, so a program driving this one through a pipe sees it before it sends the next
// query. Failed queries do not change the exit status.
int Lote()
{
    std::string linha;
    for (TLeitura leitura; (leitura = LeLinha(std::cin, linha)) != TLeitura::Fim;) {
        // A too-long line is answered without being split or parsed, since its bytes were not
        // kept.
        const std::string resposta = leitura == TLeitura::Longa ? RespostaLonga() : Responde(Palavras(linha)).Linha;
        std::cout << resposta << '\n' << std::flush;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Set first, because every number text that Responde reads depends on it, whatever the locale.
    SetDecimalSeparator('.');
    // An option is recognized only as the sole argument. Anything else goes to Responde, which
    // refuses a leading "--" as an unknown option.
    const std::vector<std::string> palavras(argv + 1, argv + argc);
    if (palavras.size() == 1 && palavras[0] == "--help") {
        MostraUso();
        return 0;
    }
    if (palavras.size() == 1 && palavras[0] == "--version") {
        std::cout << "quelvoran-calc " << QUELVORAN_VERSAO << '\n';
        return 0;
    }
    if (palavras.size() == 1 && palavras[0] == "--lote")
        return Lote();
    // A single query exits with 1 when its line is an error and with 0 otherwise.
    const TResposta resposta = Responde(palavras);
    std::cout << resposta.Linha << '\n';
    return resposta.Certa ? 0 : 1;
}
