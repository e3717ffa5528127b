// O qt.conf embutido no jogo aponta as mesmas pastas que o Qt instalado usaria sem ele.
#include <QDir>
#include <QLibraryInfo>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

struct Chave {
    const char* nome;
    QLibraryInfo::LibraryPath pasta;
};

// Este programa de teste não embute o qt.conf: o QLibraryInfo dele dá as pastas compiladas no Qt.
TEST(QtConfDoJogo, apontaAsPastasDoQtInstalado)
{
    QSettings conf(QStringLiteral(QT_CONF_DO_JOGO), QSettings::IniFormat);
    ASSERT_EQ(conf.status(), QSettings::NoError);
    conf.beginGroup("Paths");
    const QDir prefixo(conf.value("Prefix").toString());
    ASSERT_TRUE(prefixo.isAbsolute()) << "sem Prefix absoluto, o Qt tomaria a pasta do programa";
    const Chave chaves[] = {
        {"Prefix", QLibraryInfo::PrefixPath},
        {"Documentation", QLibraryInfo::DocumentationPath},
        {"Headers", QLibraryInfo::HeadersPath},
        {"Libraries", QLibraryInfo::LibrariesPath},
        {"LibraryExecutables", QLibraryInfo::LibraryExecutablesPath},
        {"Binaries", QLibraryInfo::BinariesPath},
        {"Plugins", QLibraryInfo::PluginsPath},
        {"QmlImports", QLibraryInfo::QmlImportsPath},
        {"ArchData", QLibraryInfo::ArchDataPath},
        {"Data", QLibraryInfo::DataPath},
        {"Translations", QLibraryInfo::TranslationsPath},
        {"Examples", QLibraryInfo::ExamplesPath},
        {"Tests", QLibraryInfo::TestsPath},
        {"Settings", QLibraryInfo::SettingsPath},
    };
    for (const Chave& chave : chaves) {
        ASSERT_TRUE(conf.contains(chave.nome)) << chave.nome << " falta: valeria uma pasta dentro do prefixo";
        const QString embutida = QDir::cleanPath(prefixo.absoluteFilePath(conf.value(chave.nome).toString()));
        EXPECT_EQ(embutida.toStdString(), QLibraryInfo::path(chave.pasta).toStdString()) << chave.nome;
    }
}

}
