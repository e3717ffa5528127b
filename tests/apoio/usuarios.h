// Usuários de verdade para os testes de quem pode trocar um arquivo: criados pelo root, vividos num processo à parte.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

struct Usuario {
    uid_t uid;
    gid_t gid;
};

// O usuário do sistema com esse nome, criado (com o seu grupo particular) se ainda não existe; e, com
// grupoDe, também membro do grupo particular desse outro usuário. Nada se não deu para criar.
std::optional<Usuario> usuario(const std::string& nome, const std::string& grupoDe = {});

// Roda a função num processo à parte como o usuário, com os grupos suplementares dados; devolve o que
// ela devolveu, ou por que não virou o usuário.
std::string comoUsuario(const Usuario& quem, const std::function<std::string()>& funcao,
                        const std::vector<gid_t>& grupos = {});
