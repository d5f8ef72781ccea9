#pragma once

// What an evaluation gave, as text: the value to its last bit (hexadecimal)
// or the failure's message, so that two evaluations share it only when they
// agree; or just the failure's message, "" for none.

#include "Exceptions.h"
#include "Real.h"

#include <cstdio>
#include <string>

template <class Avaliacao>
std::string Desfecho(Avaliacao avaliacao)
{
    try {
        const Real valor = avaliacao();
        char texto[48];
        std::snprintf(texto, sizeof texto, "%La", valor);
        return texto;
    } catch (const Exception& falha) {
        return falha.Message();
    }
}

inline std::string Texto(Real valor)
{
    return Desfecho([valor] { return valor; });
}

template <class Chamada>
std::string MensagemDeFalha(Chamada&& chamada)
{
    try {
        chamada();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "";
}
