#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace korvane {

void translateToolkitTexts(QCoreApplication &app) {
    auto *translator = new QTranslator(&app);
    // Not the user's locale: under C or en_US a menu of English entries with one Chinese item
    // of the program's own would be two languages and two fonts.
    if (translator->load(QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China),
                         QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace korvane
