#!/usr/bin/python3
"""Writes tests/engine/referencia/*.tsv, the true values the engine is
checked against, with mpmath at 60 digits. Each module beside this one
(except comum) holds one distribution's cases and exposes tabela().

    /usr/bin/python3 scripts/referencia/gera.py [name ...]
"""

import importlib
import pathlib
import sys

PASTA = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(PASTA))

nomes = sys.argv[1:] or sorted(p.stem for p in PASTA.glob("*.py") if p.stem not in ("gera", "comum"))
for nome in nomes:
    tabela = importlib.import_module(nome).tabela()
    tabela.grava()
    print(f"{tabela.nome}: {len(tabela.linhas)} linhas")
