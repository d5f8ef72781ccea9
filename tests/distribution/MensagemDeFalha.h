#pragma once

#include "Exceptions.h"

#include <string>

// The message of the exception that `chamada` raises, or "" when it returns;
// so a table row can name the failure it expects, or none.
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
