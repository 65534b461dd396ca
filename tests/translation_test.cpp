// Qt's own texts follow the user's locale: the text boxes' context menu, under the locale the
// test is run in (LC_ALL), which names the texts it expects.
#include "app/translations.h"
#include "window/form1.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QtTest>

#include <memory>

// Loads the toolkit's translations, builds the form and compares the standard context menu of one
// text box, in order, with the texts listed for the process's locale. One run checks one locale,
// so covering both entries takes a run under each.
class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void contextMenuSpeaksTheLocalesLanguage() {
        struct Menu {
            const char *locale;
            QStringList actions;
        };
        const Menu menus[] = {
            {"zh_CN",
             {QString::fromUtf16(u"撤消(&U)"), QString::fromUtf16(u"重做(&R)"),
              QString::fromUtf16(u"剪切(&T)"), QString::fromUtf16(u"复制(&C)"),
              QString::fromUtf16(u"粘贴(&P)"), QString::fromUtf16(u"删除"),
              QString::fromUtf16(u"全选")}},
            {"en_US", {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}},
        };
        // Must come before the menu is created, since its action texts are translated at that
        // moment.
        korvane::translateToolkitTexts(*QCoreApplication::instance());
        korvane::Form1 form;
        auto *box = form.findChild<QLineEdit *>(QStringLiteral("CT"));
        QVERIFY(box);
        box->setText(QStringLiteral("103"));
        // The caller owns this menu; declared after the form, it is destroyed before the box that
        // is its parent.
        const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        QStringList shown;
        // Action texts may carry a shortcut after a tab: "&Undo\tCtrl+Z" is compared as "&Undo".
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                shown.append(action->text().section(u'\t', 0, 0));
        const QString locale = QLocale().name();
        for (const Menu &m : menus)
            if (locale == QLatin1String(m.locale)) {
                QCOMPARE(shown, m.actions);
                return;
            }
        // An unlisted locale, such as "C", fails instead of passing unchecked.
        QFAIL(qPrintable(QStringLiteral("no texts known for the locale ") + locale));
    }
};

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
