// The program as scripts see it: one line per query on standard output and
// the exit status.

#include "Fabrica.h"
#include "Versao.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Saida holds every byte of standard output; Status is the exit code, or -1 when the program did
// not exit normally.
struct Execucao {
    std::string Saida;
    int Status;
};

// Writes the input to a temporary file named after the process id and feeds it in as standard
// input. The arguments reach the shell unquoted, so it splits them into words.
Execucao Executa(const std::string& argumentos, const std::string& entrada = "")
{
    const std::filesystem::path arquivo =
        std::filesystem::temp_directory_path() / ("quelvoran-calc-entrada-" + std::to_string(getpid()));
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // program reads it.
    std::ofstream(arquivo, std::ios::binary) << entrada;
    const std::string comando = std::string("'") + QUELVORAN_CALC + "' " + argumentos + " < '" + arquivo.string() + "'";
    FILE* processo = popen(comando.c_str(), "r");
    Execucao execucao{"", -1};
    char bloco[4096];
    // The loop reads until fread returns 0 and appends by count, so NUL bytes in the output
    // survive.
    while (const std::size_t lidos = std::fread(bloco, 1, sizeof bloco, processo))
        execucao.Saida.append(bloco, lidos);
    // pclose waits for the program and returns its wait status; the file is removed only after
    // that.
    const int status = pclose(processo);
    std::filesystem::remove(arquivo);
    execucao.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return execucao;
}

// The expected line for "exponencial 2". Its median is 2 ln 2.
const char* const Exponencial2 = R"({"distribuicao":"exponencial","parametros":["2"],"minimo":"0","maximo":"inf",)"
                             R"("media":"2","variancia":"4","desvio_padrao":"2",)"
                             R"("mediana":"1.38629436111989061886","moda":"0"})";

TEST(Processo, ASingleQueryExitsZeroWhenAnswered)
{
    const Execucao execucao = Executa("exponencial 2");
    EXPECT_EQ(execucao.Saida, std::string(Exponencial2) + "\n");
    EXPECT_EQ(execucao.Status, 0);
}

TEST(Processo, ASingleBadQueryExitsOne)
{
    // A comma as the decimal separator makes a single query exit with 1.
    const Execucao execucao = Executa("exponencial 1,5");
    EXPECT_EQ(execucao.Saida, "{\"erro\":\"Número inválido: '1,5' (use o ponto como separador decimal)\"}\n");
    EXPECT_EQ(execucao.Status, 1);
}

TEST(Processo, BatchAnswersEveryLineAndGoesOnAfterAnError)
{
    // "foo 1" is unknown, and the empty line gets the empty-query message. "\r" is dropped before
    // "exponencial 0" reaches the page's refusal, and leading blanks and tabs are accepted. Errors
    // inside a batch still exit 0.
    const Execucao execucao = Executa("--lote", "exponencial 2\nfoo 1\n\nexponencial 0\r\n  exponencial\t2");
    EXPECT_EQ(execucao.Saida,
              std::string(Exponencial2) + "\n" + R"({"erro":"Distribuição desconhecida: 'foo'"})" + "\n" +
                  R"j({"erro":"Consulta vazia: dê a distribuição e seus parâmetros (veja quelvoran-calc --help)"})j" +
                  "\n" + R"({"erro":"Exponencial: Parâmetro média deve ser maior que zero"})" + "\n" + Exponencial2 +
                  "\n");
    EXPECT_EQ(execucao.Status, 0);
}

// Lines the batch cannot take as they come: a NUL byte travels whole into
// the message; a line beyond 64 KiB is refused unread and the next answered.
TEST(Processo, BatchKeepsEveryByteAndRefusesOverlongLines)
{
    const std::string nul("nor\0mal 0 1\n", 12);
    // 65537 bytes before the newline are refused.
    const std::string longa = std::string(64 * 1024 + 1, 'x') + "\n";
    // 13 bytes of query plus 65536 - 13 blanks come to exactly 65536 bytes, which is still
    // answered, so the limit itself is allowed.
    const std::string limite = "exponencial 2" + std::string(64 * 1024 - 13, ' ') + "\n";
    const Execucao execucao = Executa("--lote", nul + longa + limite + longa + "exponencial 2");
    const std::string recusa = R"({"erro":"Linha longa demais: mais de 65536 bytes"})";
    EXPECT_EQ(execucao.Saida, std::string(R"({"erro":"Distribuição desconhecida: 'nor\u0000mal'"})") + "\n" +
                                  recusa + "\n" + Exponencial2 + "\n" + recusa + "\n" + Exponencial2 + "\n");
    EXPECT_EQ(execucao.Status, 0);
}

TEST(Processo, VersionIsOneLine)
{
    const Execucao execucao = Executa("--version");
    EXPECT_EQ(execucao.Saida, std::string("quelvoran-calc ") + QUELVORAN_VERSAO + "\n");
    EXPECT_EQ(execucao.Status, 0);
}

TEST(Processo, HelpNamesEveryPage)
{
    const Execucao execucao = Executa("--help");
    for (const TPagina& pagina : Paginas())
        EXPECT_NE(execucao.Saida.find(std::string("\n  ") + pagina.Comando + " "), std::string::npos) << pagina.Comando;
    EXPECT_EQ(execucao.Status, 0);
}

} // namespace
