#!/usr/bin/python3
"""Teclas de verdade no mutter, pela área de trabalho remota dele (org.gnome.Mutter.RemoteDesktop), no
barramento de sessão do ambiente: cada argumento é um texto, digitado letra a letra, ou "tecla:NOME" (Return,
Tab) ou "alt+LETRA". Uso: teclado_do_mutter.py ARGUMENTO..."""
import sys
import time

from gi.repository import Gio, GLib

DESTINO = "org.gnome.Mutter.RemoteDesktop"
SESSAO = "org.gnome.Mutter.RemoteDesktop.Session"
TECLAS = {"Return": 0xFF0D, "Tab": 0xFF09, "Shift_L": 0xFFE1, "Alt_L": 0xFFE9}
ENTRE_TECLAS = 0.05

barramento = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def chamar(caminho, interface, metodo, argumentos=None, tipo=None):
    return barramento.call_sync(DESTINO, caminho, interface, metodo, argumentos,
                                tipo and GLib.VariantType(tipo), Gio.DBusCallFlags.NONE, -1, None)


def main():
    sessao = chamar("/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop", "CreateSession",
                    None, "(o)").unpack()[0]
    chamar(sessao, SESSAO, "Start")

    def simbolo(codigo, apertada):
        chamar(sessao, SESSAO, "NotifyKeyboardKeysym", GLib.Variant("(ub)", (codigo, apertada)))
        time.sleep(ENTRE_TECLAS)

    def tecla(codigo):
        simbolo(codigo, True)
        simbolo(codigo, False)

    # O teclado virtual nasce com a sessão: a primeira tecla só leva o foco do teclado à janela, que a
    # recebe como já apertada, e não como tecla. Vai um Shift sozinho antes.
    tecla(TECLAS["Shift_L"])
    time.sleep(0.5)
    for argumento in sys.argv[1:]:
        if argumento.startswith("tecla:"):
            tecla(TECLAS[argumento[len("tecla:"):]])
        elif argumento.startswith("alt+"):
            simbolo(TECLAS["Alt_L"], True)
            tecla(ord(argumento[len("alt+"):]))
            simbolo(TECLAS["Alt_L"], False)
        else:
            for letra in argumento:
                tecla(ord(letra))
    chamar(sessao, SESSAO, "Stop")


main()
