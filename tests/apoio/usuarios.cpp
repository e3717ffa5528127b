// O useradd e o gpasswd do sistema; o setresuid num filho, para o processo dos testes seguir root.
#include "usuarios.h"

#include "processo.h"

#include <cstdlib>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// Outro teste pode estar criando um usuário ao mesmo tempo e segurar a trava do /etc/passwd.
constexpr int Tentativas = 50;

bool membro(const std::string& nome, const std::string& grupo)
{
    const group* dados = ::getgrnam(grupo.c_str());
    if (!dados)
        return false;
    for (char** m = dados->gr_mem; *m; ++m)
        if (nome == *m)
            return true;
    return false;
}

}

std::optional<Usuario> usuario(const std::string& nome, const std::string& grupoDe)
{
    for (int i = 0; i < Tentativas && !::getpwnam(nome.c_str()); ++i)
        std::system(("useradd --system --user-group --no-create-home --shell /usr/sbin/nologin " + nome + " 2>/dev/null")
                        .c_str());
    for (int i = 0; i < Tentativas && !grupoDe.empty() && !membro(nome, grupoDe); ++i)
        std::system(("gpasswd -a " + nome + " " + grupoDe + " >/dev/null 2>&1").c_str());
    const passwd* conta = ::getpwnam(nome.c_str());
    if (!conta || (!grupoDe.empty() && !membro(nome, grupoDe)))
        return std::nullopt;
    return Usuario{conta->pw_uid, conta->pw_gid};
}

std::string comoUsuario(const Usuario& quem, const std::function<std::string()>& funcao, const std::vector<gid_t>& grupos)
{
    return emOutroProcesso([&]() -> std::string {
        if (::setgroups(grupos.size(), grupos.data()) != 0 || ::setresgid(quem.gid, quem.gid, quem.gid) != 0
            || ::setresuid(quem.uid, quem.uid, quem.uid) != 0)
            return "não virou o usuário " + std::to_string(quem.uid);
        return funcao();
    });
}
