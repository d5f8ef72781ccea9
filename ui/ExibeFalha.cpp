/*
 * Turns failures into messages for the user and shows them in a modal box over the active window.
 */
#include "ExibeFalha.h"

#include "Exceptions.h"

#include <QApplication>
#include <QMessageBox>

#include <new>

QString ComPontoFinal(const std::string& mensagem)
{
    QString texto = QString::fromStdString(mensagem);
    // Only a last character above '.' gets a full stop: "inválido" gains one, while a text ending
    // in '!' or ')' does not, and neither does an empty one.
    if (!texto.isEmpty() && texto.back() > QChar('.'))
        texto += '.';
    return texto;
}

std::string TextoDaFalha(const std::exception& falha)
{
    if (const auto* nossa = dynamic_cast<const Exception*>(&falha))
        return nossa->Message();
    if (dynamic_cast<const std::bad_alloc*>(&falha))
        return "Memória insuficiente para este cálculo";
    return "Falha interna: o cálculo não pôde ser concluído";
}

void ExibeFalha(const std::string& mensagem)
{
    QMessageBox caixa(QMessageBox::Critical, QString(), ComPontoFinal(mensagem), QMessageBox::Ok,
                      QApplication::activeWindow());
    caixa.exec();
}
