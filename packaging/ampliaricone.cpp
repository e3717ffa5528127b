// Amplia o ícone de 32 pixels pelo vizinho mais próximo, sem borrar os pixels desenhados.
#include <QImage>
#include <cstdio>
#include <cstdlib>

// ampliaricone ORIGEM LADO DESTINO
int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("uso: ampliaricone ORIGEM LADO DESTINO\n", stderr);
        return 2;
    }
    const QImage origem(QString::fromLocal8Bit(argv[1]));
    const int lado = std::atoi(argv[2]);
    if (origem.isNull() || lado <= 0)
        return 1;
    return origem.scaled(lado, lado, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(QString::fromLocal8Bit(argv[3]))
        ? 0 : 1;
}
