// The batch's reader keeps no more than one line's limit, whatever comes.

#include "Lote.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// After a line of sixteen limits, LeLinha reports Longa while the buffer's capacity stays within
// two limits. Reading then resumes at the next line, which counts as Linha even without a final
// newline, and the stream ends with Fim.
TEST(Lote, AnEndlessLineIsSkippedInBoundedMemory)
{
    std::istringstream entrada(std::string(16 * TamanhoMaximoDaLinha, 'x') + "\nfim");
    std::string linha;
    EXPECT_EQ(LeLinha(entrada, linha), TLeitura::Longa);
    EXPECT_LE(linha.capacity(), 2 * TamanhoMaximoDaLinha);
    EXPECT_EQ(LeLinha(entrada, linha), TLeitura::Linha);
    EXPECT_EQ(linha, "fim");
    EXPECT_EQ(LeLinha(entrada, linha), TLeitura::Fim);
}

TEST(Lote, LinesKeepEveryByteAndAnEmptyLineCounts)
{
    // The NUL byte and the carriage return are kept in the line. The empty second line is a Linha
    // with an empty string, not Fim.
    std::istringstream entrada(std::string("a\0b\r\n\n", 6));
    std::string linha;
    EXPECT_EQ(LeLinha(entrada, linha), TLeitura::Linha);
    EXPECT_EQ(linha, std::string("a\0b\r", 4));
    EXPECT_EQ(LeLinha(entrada, linha), TLeitura::Linha);
    EXPECT_EQ(linha, "");
    EXPECT_EQ(LeLinha(entrada, linha), TLeitura::Fim);
}

} // namespace
