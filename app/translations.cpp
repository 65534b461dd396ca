#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace korvane {

namespace {

void translateInto(QCoreApplication &app, const QLocale &locale) {
    auto *translator = new QTranslator(&app);
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void translateToolkitTexts(QCoreApplication &app) {
    // QLocale() is the user's locale, from LC_ALL, LC_MESSAGES, LANG and LANGUAGE.
    translateInto(app, QLocale());
}

void translateToolkitTextsToChinese(QCoreApplication &app) {
    translateInto(app, QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China));
}

} // namespace korvane
