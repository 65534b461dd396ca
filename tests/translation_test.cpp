// Qt's own texts are Chinese under every locale, as the program's are: the text boxes' context
// menu, under the locale the test is run in (LC_ALL).
#include "app/translations.h"
#include "window/form1.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QtTest>

#include <memory>

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void contextMenuIsChineseUnderEveryLocale() {
        const QStringList chinese = {
            QString::fromUtf16(u"撤消(&U)"), QString::fromUtf16(u"重做(&R)"),
            QString::fromUtf16(u"剪切(&T)"), QString::fromUtf16(u"复制(&C)"),
            QString::fromUtf16(u"粘贴(&P)"), QString::fromUtf16(u"删除"),
            QString::fromUtf16(u"全选")};
        korvane::translateToolkitTexts(*QCoreApplication::instance());
        korvane::Form1 form;
        auto *box = form.findChild<QLineEdit *>(QStringLiteral("CT"));
        QVERIFY(box);
        box->setText(QStringLiteral("103"));
        const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        QStringList shown;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                shown.append(action->text().section(u'\t', 0, 0));
        QCOMPARE(shown, chinese);
    }
};

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
