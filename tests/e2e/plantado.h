// O plugin plantado como o Qt o vê: um objeto com os metadados de um plugin de imagem ou de tema.
#pragma once

#include <QObject>

class Plantado : public QObject {
    Q_OBJECT
#ifdef PLANTADO_DE_IMAGEM
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QImageIOHandlerFactoryInterface" FILE "plantado.json")
#else
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformThemeFactoryInterface.5.1" FILE "plantado.json")
#endif
};
