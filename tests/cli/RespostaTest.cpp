// One query in, one JSON line out. The exponential's figures are its exact
// values (from e^-1/2, e^-3/2 and ln 2 at high precision) rounded once to the
// extended real and written with 21 digits; the page's are the same values
// rounded to double.

#include "Resposta.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Consulta is the typed query; Linha is the exact JSON line expected for it.
struct Caso {
    const char* Consulta;
    const char* Linha;
};

// Lets gtest name a failing case by its query.
void PrintTo(const Caso& caso, std::ostream* saida)
{
    *saida << caso.Consulta;
}

class Respostas : public testing::TestWithParam<Caso> {};

TEST_P(Respostas, AreTheExpectedLine)
{
    // Palavras splits the query into words; Certa must be true for every answered query.
    const TResposta resposta = Responde(Palavras(GetParam().Consulta));
    EXPECT_EQ(resposta.Linha, GetParam().Linha);
    EXPECT_TRUE(resposta.Certa);
}

INSTANTIATE_TEST_SUITE_P(
    Exponencial, Respostas,
    testing::Values(
        Caso{"exponencial 2 x=1 p=0.5 a=1 b=3",
             R"({"distribuicao":"exponencial","parametros":["2"],"minimo":"0","maximo":"inf","media":"2",)"
             R"("variancia":"4","desvio_padrao":"2","mediana":"1.38629436111989061886","moda":"0",)"
             R"("densidade":"0.303265329856316711806","ln_densidade":"-1.19314718055994530943",)"
             R"("acumulada":"0.393469340287366576387","ln_acumulada":"-0.932752129567188571909",)"
             R"("cauda":"0.606530659712633423613","ln_cauda":"-0.5",)"
             R"("pagina":{"f":"0.303265329856316712132","F":"0.393469340287366575737"},)"
             R"("intervalo":"0.383400499564203594671","ln_intervalo":"-0.958675145387081891043",)"
             R"("quantil":"1.38629436111989061886",)"
             R"("quantil_superior":"1.38629436111989061886"})"},
        // Only the keys whose inputs were given.
        Caso{"exponencial 0.5 p=0.25",
             R"({"distribuicao":"exponencial","parametros":["0.5"],"minimo":"0","maximo":"inf","media":"0.5",)"
             R"("variancia":"0.25","desvio_padrao":"0.5","mediana":"0.346573590279972654714","moda":"0",)"
             R"("quantil":"0.143841036225890463721","quantil_superior":"0.693147180559945309429"})"},
        // Blanks and tabs between words, keys in any order; b < a holds nothing.
        Caso{"\texponencial  1\tb=1 a=3 \r",
             R"({"distribuicao":"exponencial","parametros":["1"],"minimo":"0","maximo":"inf","media":"1",)"
             R"("variancia":"1","desvio_padrao":"1","mediana":"0.693147180559945309429","moda":"0",)"
             R"("intervalo":"0","ln_intervalo":"-inf"})"},
        // The page refuses x <= 0 where the true values answer.
        Caso{"exponencial 2 x=-1",
             R"({"distribuicao":"exponencial","parametros":["2"],"minimo":"0","maximo":"inf","media":"2",)"
             R"("variancia":"4","desvio_padrao":"2","mediana":"1.38629436111989061886","moda":"0",)"
             R"("densidade":"0","ln_densidade":"-inf","acumulada":"0","ln_acumulada":"-inf",)"
             R"("cauda":"1","ln_cauda":"0",)"
             R"("pagina":{"erro":"Exponencial: Probabilidade deve ser maior que zero"}})"},
        // Beyond the double range the page cannot hold x; the true values can,
        // and the logarithms of the tail and density that underflow.
        Caso{"exponencial 2 x=1e400",
             R"({"distribuicao":"exponencial","parametros":["2"],"minimo":"0","maximo":"inf","media":"2",)"
             R"("variancia":"4","desvio_padrao":"2","mediana":"1.38629436111989061886","moda":"0",)"
             R"("densidade":"0","ln_densidade":"-5.00000000000000000014e+399","acumulada":"1",)"
             R"("ln_acumulada":"0","cauda":"0","ln_cauda":"-5.00000000000000000014e+399",)"
             R"("pagina":{"erro":"O valor de X é inválido"}})"}));

// The words are given already split, so an empty query and raw bytes reach Responde without going
// through Palavras.
struct Recusa {
    std::vector<std::string> Palavras;
    const char* Mensagem;
};

// Prints the words with a blank after each, to name a failing case.
void PrintTo(const Recusa& recusa, std::ostream* saida)
{
    for (const std::string& palavra : recusa.Palavras)
        *saida << palavra << ' ';
}

class Recusas : public testing::TestWithParam<Recusa> {};

TEST_P(Recusas, AnswerOnlyTheMessage)
{
    const TResposta resposta = Responde(GetParam().Palavras);
    // A refusal is the error object alone, with no other keys, and Certa is false.
    EXPECT_EQ(resposta.Linha, std::string(R"({"erro":")") + GetParam().Mensagem + R"("})");
    EXPECT_FALSE(resposta.Certa);
}

// Command names are case-sensitive. "1e5000" beyond the range and "inf" are refused as numbers.
// "$A" counts as hexadecimal. p = 0 and p = 1 are both excluded. The quote, the backslash and the
// tab come back escaped. Each of the two invalid bytes becomes one replacement character, while
// valid UTF-8 passes unchanged.
INSTANTIATE_TEST_SUITE_P(
    EntradaInvalida, Recusas,
    testing::Values(
        Recusa{{}, "Consulta vazia: dê a distribuição e seus parâmetros (veja quelvoran-calc --help)"},
        Recusa{{"--ajuda"}, "Opção desconhecida: '--ajuda' (veja quelvoran-calc --help)"},
        Recusa{{"Exponencial", "2"}, "Distribuição desconhecida: 'Exponencial'"},
        Recusa{{"exponencial"}, "exponencial espera 1 parâmetro, recebeu 0"},
        Recusa{{"normal", "0", "1", "2"}, "normal espera 2 parâmetros, recebeu 3"},
        Recusa{{"triangular", "0", "1"}, "triangular espera 3 parâmetros, recebeu 2"},
        Recusa{{"exponencial", "1,5"}, "Número inválido: '1,5' (use o ponto como separador decimal)"},
        Recusa{{"exponencial", "2", "x=0x10"}, "Número inválido: '0x10' (números hexadecimais não são aceitos)"},
        Recusa{{"exponencial", "2", "p=$A"}, "Número inválido: '$A' (números hexadecimais não são aceitos)"},
        Recusa{{"exponencial", "1e5000"}, "Número inválido: '1e5000'"},
        Recusa{{"exponencial", "2", "x="}, "Número inválido: ''"},
        Recusa{{"exponencial", "inf"}, "Número inválido: 'inf'"},
        Recusa{{"exponencial", "2", "q=1"}, "Palavra desconhecida: 'q=1' (use x=, a=, b= ou p=)"},
        Recusa{{"exponencial", "2", "x=1", "x=2"}, "x foi dado mais de uma vez"},
        Recusa{{"exponencial", "2", "b=1"}, "a e b devem ser dados juntos"},
        Recusa{{"exponencial", "0"}, "Exponencial: Parâmetro média deve ser maior que zero"},
        Recusa{{"binomial", "10", "1.5"}, "Binomial: Parâmetro p deve estar entre 0 e 1"},
        Recusa{{"uniforme-discreta", "3", "1"}, "Uniforme Discreta: Parâmetro i deve ser menor que j"},
        // Whole-number parameters go through the page's 32-bit conversion.
        Recusa{{"binomial", "2.5", "0.3"},
               "Binomial: Parâmetro n deve ser um número inteiro entre -2147483648 e 2147483647"},
        Recusa{{"binomial-negativa", "3e9", "0.3"},
               "Binomial Negativa: Parâmetro n deve ser um número inteiro entre -2147483648 e 2147483647"},
        Recusa{{"uniforme-discreta", "1", "3e10"},
               "Uniforme Discreta: Parâmetro j deve ser um número inteiro entre -2147483648 e 2147483647"},
        Recusa{{"binomial", "10", "0.3", "x=1.5"}, "x deve ser um número inteiro nesta distribuição"},
        Recusa{{"poisson", "2", "a=0.5", "b=3"}, "a deve ser um número inteiro nesta distribuição"},
        Recusa{{"geometrica", "0.5", "a=0", "b=2.5"}, "b deve ser um número inteiro nesta distribuição"},
        Recusa{{"exponencial", "2", "p=0"}, "p deve ser maior que 0 e menor que 1"},
        Recusa{{"exponencial", "2", "p=1"}, "p deve ser maior que 0 e menor que 1"},
        Recusa{{"exponencial", "2", "p=-0.5"}, "p deve ser maior que 0 e menor que 1"},
        // What the user typed comes back escaped, and as valid UTF-8.
        Recusa{{"\"a\\b\"\t"}, R"(Distribuição desconhecida: '\"a\\b\"\u0009')"},
        Recusa{{"exponencial", "\xff\xc3"}, "Número inválido: '\xEF\xBF\xBD\xEF\xBF\xBD'"},
        Recusa{{"exponencial", "\xc3\xa9"}, "Número inválido: '\xC3\xA9'"}));

} // namespace
