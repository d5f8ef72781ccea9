#!/usr/bin/python3
"""Both windows read through AT-SPI, as a screen reader reads them.

Run inside a D-Bus session with a display (scripts/test does:
dbus-run-session -- xvfb-run -a python3 tests/atspi/leitor.py build/quelvoran).
Starts the program, walks its windows and checks what a reader gets: roles,
names, label relations, the page tab list with the selected tab following
the page, the announcement after Calcular, and the analysis window's
descriptions after a change in the main window, its own parameters and
the way back to following the main window.
"""

import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

TITULO = "Quelvoran (Calculadora de distribuições de probabilidade)"
TITULO_ANALISE = "Quelvoran — Análise"
SHIFT, CONTROL = 1 << 0, 1 << 2  # X modifier masks
falhas = []
eventos = []


def confere(condicao, mensagem):
    if not condicao:
        falhas.append(mensagem)
        print("FALHA:", mensagem, flush=True)


def bombeia(segundos, ate=None):
    """Runs the event loop for up to `segundos`, or until `ate()` holds."""
    contexto = GLib.MainContext.default()
    limite = time.monotonic() + segundos
    while time.monotonic() < limite:
        while contexto.iteration(False):
            pass
        if ate and ate():
            return True
        time.sleep(0.02)
    return bool(ate and ate())


def filhos(objeto):
    return [objeto.getChildAtIndex(i) for i in range(objeto.childCount)]


def todos(objeto):
    for filho in filhos(objeto):
        if filho is None:
            continue
        yield filho
        yield from todos(filho)


def acha(raiz, papel, nome=None):
    for objeto in todos(raiz):
        if objeto.getRole() == papel and (nome is None or objeto.name == nome):
            return objeto
    return None


def exige(raiz, papel, nome=None):
    objeto = acha(raiz, papel, nome)
    if objeto is None:
        raise SystemExit(f"FALHA: sem objeto de papel {papel} chamado {nome!r}")
    return objeto


def rotulos(objeto):
    nomes = []
    for relacao in objeto.getRelationSet():
        if relacao.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            nomes += [relacao.getTarget(i).name for i in range(relacao.getNTargets())]
    return nomes


def rotulada(raiz, papel, rotulo):
    """The object of that role labelled by exactly `rotulo`."""
    for objeto in todos(raiz):
        if objeto.getRole() == papel and rotulos(objeto) == [rotulo]:
            return objeto
    raise SystemExit(f"FALHA: sem objeto de papel {papel} rotulado {rotulo!r}")


def aperta(objeto):
    acao = objeto.queryAction()
    for i in range(acao.nActions):
        if acao.getName(i) in ("press", "Press", "click"):
            acao.doAction(i)
            return
    acao.doAction(0)


def escreve(campo, texto):
    campo.queryEditableText().setTextContents(texto)


def tecla(simbolo, modificadores=0):
    """Presses a key (an X keysym) with the modifiers held, through X."""
    if modificadores:
        Atspi.generate_keyboard_event(modificadores, None, Atspi.KeySynthType.LOCKMODIFIERS)
    Atspi.generate_keyboard_event(simbolo, None, Atspi.KeySynthType.SYM)
    if modificadores:
        Atspi.generate_keyboard_event(modificadores, None, Atspi.KeySynthType.UNLOCKMODIFIERS)


def selecionada(aba):
    return aba.getState().contains(pyatspi.STATE_SELECTED)


def focada(aba):
    """Whether the page tab named `aba` was reported as taking the focus."""
    return any(e.type == "object:state-changed:focused" and e.detail1 == 1 and e.source_name == aba
               and e.source_role == pyatspi.ROLE_PAGE_TAB for e in eventos)


def anuncios():
    return [e.source_name for e in eventos
            if e.type == "object:state-changed:showing" and e.detail1 == 1 and e.source_role == pyatspi.ROLE_NOTIFICATION]


class Evento:
    def __init__(self, evento):
        self.type = evento.type
        self.detail1 = evento.detail1
        try:
            self.source_name = evento.source.name
            self.source_role = evento.source.getRole()
        except Exception:  # the object may be gone by now
            self.source_name, self.source_role = None, None


def ao_evento(evento):
    eventos.append(Evento(evento))


def programa(desktop):
    for app in filhos(desktop):
        if app is not None and app.name.lower() == "quelvoran":
            return app
    return None


def janela(app, titulo):
    for objeto in filhos(app):
        if objeto.name == titulo:
            return objeto
    return None


def principal_confere(app):
    frame = janela(app, TITULO)
    confere(frame is not None, "a janela principal não está entre as do programa")
    if frame is None:
        raise SystemExit(1)
    confere(frame.getRole() == pyatspi.ROLE_FRAME, f"a janela principal é {frame.getRoleName()}, não frame")

    lista = exige(frame, pyatspi.ROLE_PAGE_TAB_LIST, "Distribuição")
    abas = filhos(lista)
    confere(len(abas) == 18, f"{len(abas)} abas na lista de páginas")
    confere(all(a.getRole() == pyatspi.ROLE_PAGE_TAB for a in abas), "um filho da lista não é aba de página")
    nomes = [a.name for a in abas]
    confere(len(set(nomes)) == 18 and all(nomes), f"abas sem nome ou repetidas: {nomes}")
    confere([selecionada(a) for a in abas].count(True) == 1 and selecionada(abas[0]),
            "a primeira aba não é a única selecionada")

    # A tab pressed: it becomes the one selected, and readers are told.
    gama = abas[nomes.index("Gama")]
    aperta(gama)
    confere(bombeia(3, lambda: any(e.type == "object:state-changed:selected" and e.detail1 == 1
                                   and e.source_name == "Gama" for e in eventos)),
            "nenhum aviso de seleção da aba Gama")
    confere(selecionada(gama) and [selecionada(a) for a in abas].count(True) == 1,
            "Gama não é a única aba selecionada")

    # The arrow keys on the tab row: the next tab takes the focus, selected.
    # With no window manager to activate the window, a click on its blank
    # bottom edge does.
    x, y, largura, altura = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    Atspi.generate_mouse_event(x + largura // 2, y + altura - 3, "b1c")
    bombeia(2, lambda: frame.getState().contains(pyatspi.STATE_ACTIVE))
    del eventos[:]
    lista.queryComponent().grabFocus()
    confere(bombeia(3, lambda: focada("Gama")), "o foco na fileira de abas não chegou à aba ativa")
    del eventos[:]
    tecla(0xFF53)  # Right
    seguinte = nomes[(nomes.index("Gama") + 1) % 18]
    confere(bombeia(3, lambda: focada(seguinte)),
            f"→ na fileira de abas não levou o foco à aba {seguinte}")
    confere(selecionada(abas[nomes.index(seguinte)]), f"a aba {seguinte} não ficou selecionada")

    # Ctrl+PgUp from anywhere: back to Gama, announced by its caption.
    campo_x = exige(frame, pyatspi.ROLE_TEXT, "X")
    campo_x.queryComponent().grabFocus()
    bombeia(1)
    del eventos[:]
    tecla(0xFF55, CONTROL)  # Prior
    confere(bombeia(3, lambda: "Gama" in anuncios()), "Ctrl+PgUp não anunciou a página Gama")
    confere(selecionada(gama), "Ctrl+PgUp não voltou à página Gama")

    # Fields tied to their labels; the exponential page with mean 2, x = 1.
    aperta(abas[nomes.index("Exponencial")])
    bombeia(1)
    confere(rotulos(campo_x) == ["X = "], f"X rotulado por {rotulos(campo_x)}")
    media = exige(frame, pyatspi.ROLE_TEXT, "Média")
    confere(rotulos(media) == ["Média"], f"Média rotulada por {rotulos(media)}")
    confere(rotulos(exige(frame, pyatspi.ROLE_TEXT, "F(x): Distribuição")) == ["F(x): Distribuição"],
            "F(x) sem rótulo")
    escreve(media, "2")
    escreve(campo_x, "1")
    del eventos[:]
    aperta(exige(frame, pyatspi.ROLE_PUSH_BUTTON, "Calcular"))
    esperado = "f(x) 0,3033; F(x) 0,3935"
    confere(bombeia(3, lambda: esperado in anuncios()), f"Calcular não anunciou {esperado!r}: {anuncios()}")
    return frame


def analise_confere(app, frame):
    # Opened from its menu item, as the keyboard opens it with F2.
    aperta(exige(frame, pyatspi.ROLE_MENU_ITEM, "Análise…"))
    analise = None
    if bombeia(5, lambda: janela(app, TITULO_ANALISE) is not None):
        analise = janela(app, TITULO_ANALISE)
    confere(analise is not None, "a janela de análise não abriu")
    if analise is None:
        return
    confere(analise.getRole() == pyatspi.ROLE_FRAME, f"a janela de análise é {analise.getRoleName()}, não frame")
    # Readers name a combo by its label: the label carries the choice.
    regiao = rotulada(analise, pyatspi.ROLE_COMBO_BOX, "Região: P(X ≤ a)")
    # The window's own distribution: its list and its parameter fields,
    # labelled as on the page and following the main window.
    parametros = exige(analise, pyatspi.ROLE_FILLER, "Parâmetros")
    rotulada(parametros, pyatspi.ROLE_COMBO_BOX, "Distribuição: Exponencial")
    media = rotulada(parametros, pyatspi.ROLE_TEXT, "Média")
    confere(media.description == "Média, 2", f"descrição do parâmetro Média: {media.description!r}")
    momentos = exige(analise, pyatspi.ROLE_PANEL, "Momentos")
    confere(acha(momentos, pyatspi.ROLE_TEXT, "Média") is not None, "Média fora do grupo Momentos")
    campo_a = exige(analise, pyatspi.ROLE_TEXT, "a")
    confere(rotulos(campo_a) == ["a"], f"a rotulado por {rotulos(campo_a)}")
    confere(campo_a.description == "a, 1", f"descrição de a: {campo_a.description!r}")
    prob = exige(analise, pyatspi.ROLE_TEXT, "Probabilidade")
    confere(prob.description == "Probabilidade, 0,3934693403", f"descrição da probabilidade: {prob.description!r}")

    # A new x in the main window reaches a, its description and the result.
    escreve(exige(frame, pyatspi.ROLE_TEXT, "X"), "3")
    aperta(exige(frame, pyatspi.ROLE_PUSH_BUTTON, "Calcular"))
    confere(bombeia(3, lambda: campo_a.description == "a, 3"), f"descrição de a após x = 3: {campo_a.description!r}")
    confere(prob.description == "Probabilidade, 0,7768698399", f"descrição da probabilidade: {prob.description!r}")

    # One key in a: every event it sends is about something that changed,
    # and nothing is said twice.
    campo_a.queryComponent().grabFocus()
    bombeia(1)
    tecla(0xFF57)  # End
    bombeia(1)
    del eventos[:]
    tecla(0x0030)  # 0: a = 30
    bombeia(0.4)
    porTecla = [(e.type, e.source_name) for e in eventos]
    print(f"Eventos de uma tecla em a: {len(porTecla)}", porTecla)
    confere(len(porTecla) == len(set(porTecla)), f"eventos repetidos numa tecla: {porTecla}")
    confere({nome for _, nome in porTecla} <= {"a", "Probabilidade", "Gráfico"},
            f"uma tecla em a mexeu no que não mudou: {porTecla}")

    # Typing in a: the new probability is spoken once the typing pauses.
    del eventos[:]
    escreve(campo_a, "2")
    esperado = "P(X ≤ 2) = 0,6321205588"
    confere(bombeia(4, lambda: esperado in anuncios()), f"a análise não anunciou {esperado!r}: {anuncios()}")
    # Another region chosen with the keyboard: spoken with its value.
    # Qt's combo takes no focus from a reader: Shift+Tab from a reaches it.
    campo_a.queryComponent().grabFocus()
    bombeia(1)
    tecla(0xFF09, SHIFT)  # Tab
    confere(bombeia(2, lambda: regiao.getState().contains(pyatspi.STATE_FOCUSED)), "Shift+Tab de a não foi à região")
    tecla(0xFF54)  # Down
    esperado = "P(X < 2) = 0,6321205588"
    confere(bombeia(4, lambda: esperado in anuncios()), f"a análise não anunciou {esperado!r}: {anuncios()}")
    escreve(campo_a, "x")
    confere(bombeia(4, lambda: any("O valor de a é inválido" in (t or "") for t in anuncios())),
            f"a análise não anunciou o erro de a: {anuncios()}")

    # A parameter typed here: the window says it no longer follows the main
    # window, and follows it again when asked.
    proprios = "Parâmetros próprios: não acompanha a janela principal"
    del eventos[:]
    escreve(media, "4")
    confere(bombeia(4, lambda: any((t or "").startswith(proprios) for t in anuncios())),
            f"a análise não anunciou que deixou de acompanhar: {anuncios()}")
    confere(acha(parametros, pyatspi.ROLE_LABEL, proprios) is not None, "nenhum rótulo diz que não acompanha")
    aperta(exige(parametros, pyatspi.ROLE_PUSH_BUTTON, "Acompanhar a janela principal"))
    confere(bombeia(3, lambda: media.description == "Média, 2"),
            f"Acompanhar não trouxe de volta a média 2: {media.description!r}")


def main():
    inicio = time.monotonic()
    programa_caminho = os.path.abspath(sys.argv[1])
    config = tempfile.mkdtemp()
    ambiente = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                    LANG="pt_BR.UTF-8", XDG_CONFIG_HOME=config)
    ambiente.pop("LC_ALL", None)
    ambiente.pop("LC_NUMERIC", None)
    pyatspi.Registry.registerEventListener(ao_evento, "object:", "focus:")
    processo = subprocess.Popen([programa_caminho], env=ambiente)
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        app = None
        if bombeia(20, lambda: programa(desktop) is not None and janela(programa(desktop), TITULO) is not None):
            app = programa(desktop)
        if app is None:
            raise SystemExit("FALHA: o programa não apareceu no barramento de acessibilidade")
        Atspi.Accessible.set_cache_mask(app, Atspi.Cache.NONE)
        frame = principal_confere(app)
        analise_confere(app, frame)
    finally:
        processo.terminate()
        processo.wait(10)
    print(f"Leitor de tela (AT-SPI): {len(falhas)} falha(s) em {time.monotonic() - inicio:.1f} s")
    sys.exit(1 if falhas else 0)


if __name__ == "__main__":
    main()
