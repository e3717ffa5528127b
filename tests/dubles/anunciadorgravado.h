// Grava cada fala, com os assuntos das frases, em vez de mostrá-la ao leitor de tela.
#pragma once

#include "platform/anunciador.h"

#include <QString>
#include <QStringList>

#include <vector>

class AnunciadorGravado : public Anunciador {
public:
    QStringList falas;
    std::vector<std::vector<Assunto>> assuntos;

    void falar(const std::vector<FilaDeFala::Parte>& partes) override
    {
        QStringList frases;
        std::vector<Assunto> desta;
        for (const FilaDeFala::Parte& parte : partes) {
            frases << parte.frase;
            desta.push_back(parte.assunto);
        }
        falas << frases.join(' ');
        assuntos.push_back(desta);
    }
};
