#include "Lote.h"

#include "Json.h"

namespace {

// Skips to the end of the line, one byte at a time through the stream's
// buffer, keeping nothing.
void Descarta(std::streambuf& fonte)
{
    for (int c = fonte.sbumpc(); c != std::char_traits<char>::eof() && c != '\n'; c = fonte.sbumpc()) {
    }
}

} // namespace

TLeitura LeLinha(std::istream& entrada, std::string& linha)
{
    linha.clear();
    std::streambuf& fonte = *entrada.rdbuf();
    bool algo = false;
    for (int c = fonte.sbumpc(); c != std::char_traits<char>::eof(); c = fonte.sbumpc()) {
        algo = true;
        if (c == '\n')
            return TLeitura::Linha;
        if (linha.size() == TamanhoMaximoDaLinha) {
            linha.clear();
            Descarta(fonte);
            return TLeitura::Longa;
        }
        linha.push_back(static_cast<char>(c));
    }
    return algo ? TLeitura::Linha : TLeitura::Fim;
}

std::string RespostaLonga()
{
    return "{\"erro\":" +
           TextoJson("Linha longa demais: mais de " + std::to_string(TamanhoMaximoDaLinha) + " bytes") + "}";
}
