#pragma once

// The random choices of the random driver, from one seed: numbers a user
// might type (ordinary, at the edges of the reals and of 32-bit integers,
// degenerate), and hostile texts (not numbers, half numbers, other scripts,
// very long).

#include <QString>

#include <cstdint>
#include <random>
#include <vector>

class TSorteio {
public:
    explicit TSorteio(std::uint64_t semente) : FGerador(semente) {}

    int Inteiro(int de, int ate);
    bool Chance(double probabilidade);
    template <class T>
    const T& Um(const std::vector<T>& opcoes)
    {
        return opcoes[static_cast<std::size_t>(Inteiro(0, static_cast<int>(opcoes.size()) - 1))];
    }

    // A number as a user types it, in the regional format.
    QString Numero();
    // A small positive number, as most parameters admit.
    QString Plausivel();
    // A probability for the quantile's p: a fraction, a percentage, an edge.
    QString Probabilidade();
    // Anything at all: mostly hostile, sometimes a number.
    QString Texto();

private:
    std::mt19937_64 FGerador;
};
