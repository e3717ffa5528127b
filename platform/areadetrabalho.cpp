// A escolha da área de trabalho pela plataforma do Qt, feita uma vez no início.
#include "platform/areadetrabalho.h"

#include "platform/areadetrabalhowayland.h"
#include "platform/areadetrabalhox11.h"

#include <QGuiApplication>

std::unique_ptr<AreaDeTrabalho> areaDeTrabalhoDoSistema()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            return std::make_unique<AreaDeTrabalhoX11>(*x11->connection());
    return std::make_unique<AreaDeTrabalhoWayland>();
}
