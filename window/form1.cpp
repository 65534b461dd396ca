#include "form1.h"

#include "fonts.h"
#include "layout.h"
#include "oscillator.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace korvane::layout;

QColor inkColour(Ink ink) {
    switch (ink) {
    case Ink::Blue:
        return {0, 0, 255};
    case Ink::Magenta:
        return {255, 0, 255};
    case Ink::Red:
        return {255, 0, 0};
    case Ink::System:
        break;
    }
    return {};
}

QRect pixels(const Control &c) {
    return {c.left / twipsPerPixel, c.top / twipsPerPixel, c.width / twipsPerPixel,
            c.height / twipsPerPixel};
}

QWidget *makeWidget(const Control &c, QWidget *parent) {
    const QString caption = QString::fromUtf16(c.caption);
    switch (c.kind) {
    case Kind::TextBox: {
        auto *box = new QLineEdit(parent);
        box->setAlignment(Qt::AlignCenter);
        return box;
    }
    case Kind::Label: {
        auto *label = new QLabel(caption, parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case Kind::Button:
        break;
    }
    auto *button = new QPushButton(caption, parent);
    button->setAutoDefault(false);
    return button;
}

void colour(QWidget *widget, const Control &c) {
    if (c.ink == Ink::System)
        return;
    QPalette palette = widget->palette();
    palette.setColor(c.kind == Kind::Label ? QPalette::WindowText : QPalette::Text,
                     inkColour(c.ink));
    widget->setPalette(palette);
}

} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Korvane"));
    setFixedSize(clientWidth / twipsPerPixel, clientHeight / twipsPerPixel);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(192, 192, 255));
    setPalette(background);
    setAutoFillBackground(true);

    createControls();
    CT = findChild<QLineEdit *>(QStringLiteral("CT"));
    RT = findChild<QLineEdit *>(QStringLiteral("RT"));
    RD = findChild<QLineEdit *>(QStringLiteral("RD"));
    F = findChild<QLineEdit *>(QStringLiteral("F"));
    T = findChild<QLineEdit *>(QStringLiteral("T"));
    Command1 = findChild<QPushButton *>(QStringLiteral("Command1"));
    Command2 = findChild<QPushButton *>(QStringLiteral("Command2"));
    connect(Command1, &QPushButton::clicked, this, &Form1::command1Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::command2Click);
    CT->setFocus();
}

void Form1::createControls() {
    QWidget *previous = nullptr;
    for (const Control &c : controls) {
        QWidget *widget = makeWidget(c, this);
        widget->setObjectName(QString::fromLatin1(c.name));
        widget->setGeometry(pixels(c));
        widget->setFont(korvane::windowFont(c.face, c.points));
        colour(widget, c);
        if (c.kind != Kind::Label) {
            if (previous)
                setTabOrder(previous, widget);
            previous = widget;
            widget->setAccessibleName(QString::fromUtf16(c.caption));
        }
    }
    // Each label names its box, for the keyboard and for screen readers.
    for (const Control &c : controls) {
        if (!c.buddy)
            continue;
        auto *label = findChild<QLabel *>(QString::fromLatin1(c.name));
        auto *box = findChild<QWidget *>(QString::fromLatin1(c.buddy));
        label->setBuddy(box);
        box->setAccessibleName(label->text());
    }
}

void Form1::command1Click() {
    const korvane::OscillatorDisplay shown = korvane::ComputeOscillator(
        CT->text().toStdU16String(), RT->text().toStdU16String(), RD->text().toStdU16String());
    F->setText(QString::fromStdU16String(shown.frequency));
    T->setText(QString::fromStdU16String(shown.deadTime));
}

void Form1::command2Click() {
    QCoreApplication::quit();
}

void Form1::closeEvent(QCloseEvent *event) {
    event->accept();
    QCoreApplication::quit();
}
