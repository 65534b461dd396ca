#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace korvane {

void translateToolkitTexts(QCoreApplication &app) {
    auto *translator = new QTranslator(&app);
    // QLocale() is the user's locale, from LC_ALL, LC_MESSAGES, LANG and LANGUAGE.
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace korvane
