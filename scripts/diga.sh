# A mensagem de um script para quem o roda, com o nome de quem fala: "zelvo:" nos comandos, "e2e:" nos testes.
diga() { printf '%s: %s\n' "${QUEM_DIZ:-zelvo}" "$*" >&2; }
