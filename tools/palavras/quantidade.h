// Um número com o seu substantivo no singular ou no plural: "1 palavra", "2 palavras".
#pragma once

#include <cstddef>
#include <string>

namespace Palavras {

inline std::string quantidade(std::size_t n, const char* singular, const char* plural)
{
    return std::to_string(n) + " " + (n == 1 ? singular : plural);
}

}
