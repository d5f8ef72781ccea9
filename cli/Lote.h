#pragma once

// The lines of the batch mode, read in bounded memory: a line longer than
// TamanhoMaximoDaLinha is skipped to its end without being kept.

#include <cstddef>
#include <istream>
#include <string>

constexpr std::size_t TamanhoMaximoDaLinha = 64 * 1024;

enum class TLeitura { Linha, Longa, Fim };

// The next line without its '\n' (every other byte kept, NUL included);
// Longa when it exceeds the limit, Fim when the input has no more lines.
TLeitura LeLinha(std::istream& entrada, std::string& linha);

// The answer to a line that was too long.
std::string RespostaLonga();
