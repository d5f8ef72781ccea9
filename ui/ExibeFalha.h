#pragma once

#include <QString>

#include <exception>
#include <string>
#include <utility>

// The message as the user reads it: with a full stop when it does not
// already end in one (or in a character below it).
QString ComPontoFinal(const std::string& mensagem);

// A failure's message for the user: ours as it stands; the C++ library's
// own texts (std::bad_alloc and the like) never reach a user, a Portuguese
// message stands for them.
std::string TextoDaFalha(const std::exception& falha);

// Shows a failure that left a handler: a modal box with the critical icon,
// one OK button and no title of its own, the message with its full stop.
void ExibeFalha(const std::string& mensagem);

// Wraps a handler so that no exception travels through the toolkit's frames:
// a failure is shown and the event loop goes on.
template <class Handler>
auto Protegido(Handler handler)
{
    return [handler = std::move(handler)](auto&&...) {
        try {
            handler();
        } catch (const std::exception& e) {
            ExibeFalha(TextoDaFalha(e));
        } catch (...) {
            ExibeFalha("Falha desconhecida");
        }
    };
}
