#include "ui/Speaking.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>

void SpeakLanguage(const ostrevan::Language& language, QTranslator& translator)
{
    QGuiApplication::setLayoutDirection(
        language.RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    if (language.Tag == "en")
        return;
    // "pt-BR" is the locale pt_BR, whose file Qt names qtbase_pt_BR.qm.
    QString name = QString::fromLatin1(language.Tag.data(), static_cast<qsizetype>(language.Tag.size()));
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (translator.load(QLocale(name), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}
