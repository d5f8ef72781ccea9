/*
 * Starts the program through IniciaPrograma and drops the returned window at once; the test passes
 * if nothing fails on the way.
 */
#include "Inicio.h"

#include <gtest/gtest.h>

TEST(Inicio, Placeholder) { IniciaPrograma(); }
