// O que acabou de acontecer no jogo, para o leitor de tela dizer.
#pragma once

enum class Lance {
    JogoNovo,              // quem joga
    PalavraNova,           // quantas letras
    Vez,                   // de quem é a vez
    Letra,                 // a letra, certa ou errada, e a palavra até aqui
    LetraUsada,            // letra recusada por já ter saído nesta palavra
    TeclaRecusada,         // tecla que não é letra de A a Z
    EntradaCheia,          // a caixa da palavra já tem todas as letras
    PalavraErrada,         // palavra digitada errada: mais um erro
    Mensagem,              // acerto, derrota ou vitória, como a mensagem mostra
    Pista,                 // a pista que acabou de aparecer
    Tempo,                 // a contagem, só quando faltam poucos tiques
    TempoEsgotado,         // a vez passa sem erro
    TempoEsgotadoComErro,  // escolhendo letra ou digitando: mais um erro
    Enforcado,             // o jogador da vez chegou ao sétimo erro
    FimDeJogo,
    Situacao,              // tudo o que se vê agora, a pedido do jogador
    Preparacao,            // a situação e a tecla que a repete, uma vez, quando a janela abre
    Espera,                // tecla durante a animação
    AtalhoRecusado,        // combinação de Alt que não vale agora
    NomeRecusado,          // caractere que o arquivo de nomes não guarda
};
