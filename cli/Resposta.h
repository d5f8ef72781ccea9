#pragma once

// One query of the command line: its words (DIST P1 [P2 [P3]] [x=X]
// [a=A b=B] [p=P]) in, one line of JSON out. Numbers are read with the
// runtime's number texts, so the decimal separator must already be the point.

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct TResposta {
    // One JSON object, no line break.
    std::string Linha;
    // False when the line is {"erro": ...}.
    bool Certa;
};

TResposta Responde(std::span<const std::string> palavras);

// The words of a line of the batch mode, split at blanks.
std::vector<std::string> Palavras(std::string_view linha);
