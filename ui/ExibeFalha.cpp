#include "ExibeFalha.h"

#include <QApplication>
#include <QMessageBox>

void ExibeFalha(const std::string& mensagem)
{
    QString texto = QString::fromStdString(mensagem);
    if (!texto.isEmpty() && texto.back() > QChar('.'))
        texto += '.';
    QMessageBox caixa(QMessageBox::Critical, QString(), texto, QMessageBox::Ok, QApplication::activeWindow());
    caixa.exec();
}
