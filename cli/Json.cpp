/*
 * Builds the JSON pieces of the command line's answers. TextoJson passes printable ASCII and
 * well-formed UTF-8 sequences through unchanged, escapes quotes, backslashes and control bytes,
 * and swaps each stray byte for the replacement character. NumeroJson prints an extended value in
 * general notation and quotes it.
 */
#include "Json.h"

#include "Exceptions.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// The length of the valid UTF-8 sequence starting at texto[i], or 0 when
// there is none: no overlong forms, no surrogates, nothing above U+10FFFF.
std::size_t SequenciaUtf8(std::string_view texto, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(texto[k]); };
    const unsigned char b0 = byte(i);
    std::size_t tamanho = 0;
    // The allowed range of the second byte. Only the lead bytes E0, ED, F0 and F4 narrow it, and
    // that is how overlong, surrogate and too-large forms are refused.
    unsigned char minimo = 0x80;
    unsigned char maximo = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        tamanho = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        tamanho = 3;
        if (b0 == 0xE0)
            minimo = 0xA0;
        if (b0 == 0xED)
            maximo = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        tamanho = 4;
        if (b0 == 0xF0)
            minimo = 0x90;
        if (b0 == 0xF4)
            maximo = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid too, so no byte past the end is ever
    // read.
    if (i + tamanho > texto.size())
        return 0;
    if (byte(i + 1) < minimo || byte(i + 1) > maximo)
        return 0;
    for (std::size_t k = 2; k < tamanho; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    return tamanho;
}

} // namespace

std::string TextoJson(std::string_view texto)
{
    std::string json = "\"";
    for (std::size_t i = 0; i < texto.size();) {
        const auto c = static_cast<unsigned char>(texto[i]);
        if (c >= 0x80) {
            const std::size_t tamanho = SequenciaUtf8(texto, i);
            json += tamanho ? texto.substr(i, tamanho) : "\xEF\xBF\xBD";
            // An invalid lead byte advances by one only, so each byte after it is tried again as a
            // possible start.
            i += tamanho ? tamanho : 1;
            continue;
        }
        if (c == '"' || c == '\\') {
            json += '\\';
            json += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            char escape[8];
            // c is below 0x80 here, so four hex digits always suffice, and the six characters plus
            // NUL fit in the buffer.
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            json += escape;
        } else {
            json += static_cast<char>(c);
        }
        ++i;
    }
    return json + "\"";
}

std::string NumeroJson(Real valor)
{
    if (std::isnan(valor))
        throw Exception("Não foi possível calcular estes valores");
    char texto[64];
    const std::to_chars_result fim = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::general, 21);
    return "\"" + std::string(texto, fim.ptr) + "\"";
}
