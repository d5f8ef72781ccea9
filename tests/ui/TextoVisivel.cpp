#include "TextoVisivel.h"

#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// The C++ library's exception texts, Boost's, and the messages our windows
// put in place of a failure they did not expect: each means a failure got
// past the code that should have answered it.
const QRegularExpression TextoDeBiblioteca(
    R"(bad_alloc|bad_array|bad_optional|bad_variant|bad_function|std::|basic_string|vector::|\bsto(i|l|ll|f|d|ld)\b|)"
    R"(out_of_range|invalid_argument|length_error|domain_error|overflow_error|\bboost\b|Error in function|)"
    R"(Falha interna|Falha desconhecida|Memória insuficiente)",
    QRegularExpression::CaseInsensitiveOption);

// A number's text where no number could be written.
const QRegularExpression NaoNumero(R"((?<![\p{L}\p{N}_])-?(inf|infinity|nan)(?![\p{L}\p{N}_]))",
                                   QRegularExpression::CaseInsensitiveOption);

const QRegularExpression Probabilidade(R"(^(< )?(-?)(\d+)(?:,(\d+))?(?:E([+-]?\d+))?$)");

// A power of ten whose exponent is itself beyond any whole number:
// 10^(-7,22173693E4885).
const QRegularExpression PotenciaDeDez(R"(^10\^\((-?)\d+(?:,\d+)?(?:E[+-]?\d+)?\)$)");

} // namespace

std::optional<QString> FalhaDoTexto(const QString& texto, const QStringList& digitados)
{
    if (const QRegularExpressionMatch achado = TextoDeBiblioteca.match(texto); achado.hasMatch())
        return "texto de biblioteca \"" + achado.captured() + "\" em \"" + texto + '"';
    for (auto achados = NaoNumero.globalMatch(texto); achados.hasNext();) {
        const QRegularExpressionMatch achado = achados.next();
        const bool eco = std::any_of(digitados.begin(), digitados.end(), [&](const QString& digitado) {
            return digitado.contains(achado.captured(), Qt::CaseInsensitive) && texto.contains(digitado.trimmed());
        });
        if (!eco)
            return "\"" + achado.captured() + "\" no lugar de um número em \"" + texto + '"';
    }
    return std::nullopt;
}

std::optional<QString> FalhaDaProbabilidade(const QString& texto, long double maximo)
{
    if (texto.isEmpty() || texto == "—")
        return std::nullopt;
    if (const QRegularExpressionMatch potencia = PotenciaDeDez.match(texto); potencia.hasMatch())
        return potencia.capturedLength(1) > 0
                   ? std::nullopt
                   : std::optional<QString>("probabilidade acima de " + QString::number(static_cast<double>(maximo)) +
                                            " \"" + texto + '"');
    const QRegularExpressionMatch partes = Probabilidade.match(texto);
    if (!partes.hasMatch())
        return "probabilidade ilegível \"" + texto + '"';
    const bool menorQue = partes.capturedLength(1) > 0;
    const bool negativa = partes.capturedLength(2) > 0;
    // Read apart from the regional format and the C library's locale.
    const std::string digitos = (partes.captured(3) + '.' + partes.captured(4) + '0').toStdString();
    long double mantissa = 0;
    std::from_chars(digitos.data(), digitos.data() + digitos.size(), mantissa);
    // An exponent beyond an int is far outside [0, maximo] either way.
    bool cabe = true;
    const long long expoente = partes.capturedLength(5) > 0 ? partes.captured(5).toLongLong(&cabe) : 0;
    if (negativa && mantissa > 0)
        return "probabilidade negativa \"" + texto + '"';
    if (menorQue && (expoente >= 0 || !cabe))
        return "limite de probabilidade fora do intervalo \"" + texto + '"';
    if (mantissa == 0 || (expoente < -5000 && cabe) || (!cabe && partes.captured(5).startsWith('-')))
        return std::nullopt;
    if (!cabe || expoente > 5000 || mantissa * std::pow(10.0L, static_cast<long double>(expoente)) > maximo)
        return "probabilidade acima de " + QString::number(static_cast<double>(maximo)) + " \"" + texto + '"';
    return std::nullopt;
}
