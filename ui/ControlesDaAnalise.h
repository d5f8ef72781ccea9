#pragma once

#include "CampoResultado.h"
#include "Real.h"

#include <QLineEdit>
#include <QString>

// What the analysis window's parts share: how a control is made and named,
// the mark of a missing value, and how a number is written at the window's
// significant digits.

inline const QString SemValor = "—";

template <class T>
T* Novo(QWidget* pai, const char* nome)
{
    auto* controle = new T(pai);
    controle->setObjectName(nome);
    return controle;
}

// An editable field, named for screen readers.
QLineEdit* NovoCampo(QWidget* pai, const char* nome, const QString& acessivel);
// A read-only result field, named for screen readers.
CampoResultado* NovoResultado(QWidget* pai, const char* nome, const QString& acessivel);

// The real typed in a field; a text that is not one fails with
// "Análise: O valor de <nome> é inválido".
Real LeValor(const QLineEdit* campo, const char* nome);

// Numbers at the window's significant digits. A point of the axis of a
// discrete page is a whole number and keeps all its digits.
struct TFormatoDaAnalise {
    int Algarismos = 10;
    bool Discreta = false;

    QString Numero(Real valor) const;
    QString Ponto(Real valor) const;
};
