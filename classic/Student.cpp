#include "Student.h"

#include "Exceptions.h"

// Any real x belongs to the support.
void TStudent::Valida(Real) const
{
    ValidaParametros();
}

void TStudent::ValidaParametros() const
{
    if (!(FGrausDeLiberdade > 0))
        throw Exception("t de Student: Graus de liberdade devem ser maiores que zero");
}
