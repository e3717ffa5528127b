// A família de uma palavra pelas letras: termos já dobrados (minúsculas, sem marcas) da mesma raiz.
#pragma once

#include <string_view>

namespace Palavras {

// Um termo é da família do outro quando o mais longo começa pelo radical do mais curto (sem o S
// do plural e sem a vogal final, ou o -ão, -ões, -ães: "dentes" dá "dent"), se esse radical tem
// cinco letras ou mais (GOIABADA e "goiaba", "jornal" e JORNALISTA). Radicais de três e quatro
// letras dão falso alarme demais ("cam" de CAMA em "caminho"); deles só conta o derivado em -ista,
// em -ada de palavra em -o e o diminutivo do mesmo gênero ("coco" e COCADA, DENTE e "dentista",
// BOLA e "bolinha"). O M final do mais curto vale também como N ("jardim" e JARDINEIRO).
bool mesmaRaiz(std::string_view um, std::string_view outro);

// O que um parente do termo costuma guardar inteiro: sem o S do plural e sem a vogal final, ou o
// -ão, -ões, -ães ("dentes" dá "dent", "estação" dá "estac", "pequena" e "pequeno" dão "pequen").
std::string_view radical(std::string_view termo);

// O termo está em qualquer lugar da palavra: ele mesmo ou no singular, com três letras ou mais
// ("mar" e "mares" em SUBMARINO), ou o seu radical, com quatro ou mais ("terra" em TERREMOTO).
// Um radical de três letras estaria dentro de palavras demais ("cam" de "cama" em CAMARÃO e
// CAMINHÃO, "pip" de "pipa" em PIPOCA).
bool dentroDaPalavra(std::string_view palavra, std::string_view termo);

}
