#include "ExibeFalha.h"

#include <QApplication>
#include <QMessageBox>

QString ComPontoFinal(const std::string& mensagem)
{
    QString texto = QString::fromStdString(mensagem);
    if (!texto.isEmpty() && texto.back() > QChar('.'))
        texto += '.';
    return texto;
}

void ExibeFalha(const std::string& mensagem)
{
    QMessageBox caixa(QMessageBox::Critical, QString(), ComPontoFinal(mensagem), QMessageBox::Ok,
                      QApplication::activeWindow());
    caixa.exec();
}
