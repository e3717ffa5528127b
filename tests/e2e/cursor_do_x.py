#!/usr/bin/env python3
"""O cursor que o servidor X mostra agora (XFixes): "LARGURA ALTURA PONTO_X PONTO_Y" na saída e, se for
dado um arquivo, a figura dele em PAM RGBA, para comparar pixel a pixel com a esperada.
Uso: cursor_do_x.py [ARQUIVO.pam] (com DISPLAY da tela do teste)."""
import ctypes
import ctypes.util
import sys


class ImagemDoCursor(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


def main():
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    xfixes = ctypes.CDLL(ctypes.util.find_library("Xfixes") or "libXfixes.so.3")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(ImagemDoCursor)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    tela = x11.XOpenDisplay(None)
    if not tela:
        sys.exit("cursor_do_x: não abri a tela")
    imagem = xfixes.XFixesGetCursorImage(tela)
    if not imagem:
        sys.exit("cursor_do_x: o servidor não deu o cursor")
    c = imagem.contents
    print(c.width, c.height, c.xhot, c.yhot)
    if len(sys.argv) > 1:
        # Cada pixel é um ARGB pré-multiplicado de 32 bits num unsigned long.
        rgba = bytearray()
        for i in range(c.width * c.height):
            p = c.pixels[i] & 0xFFFFFFFF
            rgba += bytes(((p >> 16) & 255, (p >> 8) & 255, p & 255, p >> 24))
        with open(sys.argv[1], "wb") as saida:
            saida.write(b"P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n" % (c.width, c.height))
            saida.write(rgba)


main()
