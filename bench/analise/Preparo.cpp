/*
 * Fills the main window from an Entrada (its page, x and parameters), presses Calcular, opens the
 * analysis window and returns that window, found by its object name.
 */
#include "Preparo.h"

#include "Analise.h"
#include "Principal.h"

#include <QLineEdit>
#include <QPushButton>

TFormAnalise* Prepara(TFormPrincipal& principal, const Entrada& entrada)
{
    principal.findChild<QWidget*>("PCDistro")->setProperty("currentIndex", entrada.Pagina);
    principal.findChild<QLineEdit*>("EX")->setText(entrada.X);
    const char* campos[] = {"EPar1", "EPar2", "EPar3"};
    // Parametros may hold at most three values, one per field; fields past its size keep their
    // text.
    for (std::size_t k = 0; k < entrada.Parametros.size(); ++k)
        principal.findChild<QLineEdit*>(campos[k])->setText(entrada.Parametros[k]);
    principal.findChild<QPushButton*>("BBCalcular")->click();
    AbreAnalise(principal);
    return principal.findChild<TFormAnalise*>("FormAnalise");
}
