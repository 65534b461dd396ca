// Finding the window's controls by name and filling in a calculation, for the widget tests.
#pragma once

#include "window/form1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QtTest>

namespace korvane::test {

// A window's control by its name, which is its objectName.
template <typename W> W *control(QWidget &window, const char *name) {
    auto *widget = window.findChild<W *>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

// The three inputs as if pasted, without a click.
inline void typeInputs(Form1 &form, const QString &ct, const QString &rt, const QString &rd) {
    control<QLineEdit>(form, "CT")->setText(ct);
    control<QLineEdit>(form, "RT")->setText(rt);
    control<QLineEdit>(form, "RD")->setText(rd);
}

// The three inputs, then a click of 计算.
inline void calculate(Form1 &form, const QString &ct, const QString &rt, const QString &rd) {
    typeInputs(form, ct, rt, rd);
    QTest::mouseClick(control<QPushButton>(form, "Command1"), Qt::LeftButton);
}

} // namespace korvane::test
