/*
 * Draws the random driver's inputs from one Mersenne Twister engine seeded once, so the same seed
 * replays the same sequence of texts. Inteiro and Chance are the only calls that consume the
 * engine, and every generator builds on them: it draws a case first and then that case's pieces,
 * so the order of draws fixes each output. Probabilidade and Texto fall back on Numero in their
 * last case. Decimal points become commas to match the regional format.
 */
#include "Sorteio.h"

namespace {

// Edges of the reals, of doubles and of 32-bit integers, and the values that
// make a distribution degenerate (p = 0 or 1, n = 0, a point mass).
const std::vector<QString> Notaveis{
    "0", "1", "-1", "2", "3", "10", "0,5", "0,01", "0,99", "-0", "0,999999999999", "999", "1000", "1000000",
    "1E6", "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967296", "1E300", "1E308", "1,8E308",
    "1E309", "1E400", "1E4932", "1E4933", "1E-300", "1E-320", "1E-4950", "4E-4951", "6E-27", "152", "160",
    "200", "-200", "1E-27", "2E3297", "0,1", "100", "5", "50"};

const std::vector<QString> Hostis{
    "", " ", "abc", "1e", "E5", "--1", "+1", "1,2,3", "1.5", "1.000,5", "nan", "-nan", "inf", "-inf", "Infinity",
    "NaN", "0x10", "١٢", "π", "1 000", "\t3", "95%", "150%", "-5%", "%", ",", "1,", ",5", "1E+", "1E999999999",
    "1E-999999999", "🙂", "'", "\"", "1\u00a0000", "%s%n", "\\0", "3 4", "1e5", "0,0000000000000000000001",
    "99999999999999999999999999999999999999", "-", "E", "1E-", "∞", "−1", "１"};

} // namespace

int TSorteio::Inteiro(int de, int ate)
{
    // Both ends are included; de must not exceed ate, as uniform_int_distribution requires.
    return std::uniform_int_distribution<int>(de, ate)(FGerador);
}

bool TSorteio::Chance(double probabilidade)
{
    // probabilidade must lie in [0, 1], as bernoulli_distribution requires.
    return std::bernoulli_distribution(probabilidade)(FGerador);
}

QString TSorteio::Numero()
{
    switch (Inteiro(0, 4)) {
    case 0:
        return QString::number(Inteiro(-3, 20));
    case 1:
        // Two decimals from -0,5 to 10: for example, 123 gives 1.23, shown as "1,23".
        return QString::number(Inteiro(-50, 1000) / 100.0, 'g', 6).replace('.', ',');
    case 2: {
        const QString mantissa = QString::number(Inteiro(1, 99999) / 10000.0, 'g', 6).replace('.', ',');
        // A mantissa from 0,0001 to 9,9999 with an exponent from -5000 to 5000, far past the
        // double range both ways, such as "1,2345E-4321"; it is negative one time in five.
        return (Chance(0.2) ? "-" : "") + mantissa + "E" + QString::number(Inteiro(-5000, 5000));
    }
    case 3:
        return QString::number(Inteiro(0, 2000000));
    default:
        return Um(Notaveis);
    }
}

QString TSorteio::Plausivel()
{
    switch (Inteiro(0, 2)) {
    case 0:
        return QString::number(Inteiro(1, 30));
    case 1:
        return QString::number(Inteiro(1, 99) / 100.0, 'g', 6).replace('.', ',');
    default:
        return QString::number(Inteiro(1, 2000) / 100.0, 'g', 6).replace('.', ',');
    }
}

QString TSorteio::Probabilidade()
{
    switch (Inteiro(0, 3)) {
    case 0:
        return QString::number(Inteiro(0, 1000) / 1000.0, 'g', 6).replace('.', ',');
    case 1:
        return QString::number(Inteiro(0, 100)) + "%";
    case 2:
        return Um(std::vector<QString>{"0", "1", "0,5", "0,95", "0,999999999999999", "1E-30", "1E-4950", "1E-5000",
                                       "0,00000001", "53%", "100%", "0%", "1,0000001", "-0,1", "50%%"});
    default:
        return Numero();
    }
}

QString TSorteio::Texto()
{
    switch (Inteiro(0, 4)) {
    case 0:
        // From 200 to 40000 copies of one character: a run of '9' is a huge number, while a run of
        // 'x' is no number at all.
        return QString(Inteiro(200, 40000), QChar(Inteiro(0, 1) ? '9' : 'x'));
    case 1:
    case 2:
        return Um(Hostis);
    default:
        return Numero();
    }
}
