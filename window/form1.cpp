#include "window/form1.h"

#include "calc/answers/calculator.h"
#include "calc/numbers/locale.h"
#include "window/boxaccessible.h"
#include "window/captions.h"
#include "window/designcontrols.h"
#include "window/designwindow.h"
#include "window/fonts.h"
#include "window/pastelimit.h"
#include "window/resultbox.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace korvane {

namespace {

using namespace controls;

constexpr std::size_t ct = place("CT"), rt = place("RT"), rd = place("RD"), f = place("F"),
                      t = place("T"), command1 = place("Command1"), command2 = place("Command2");

// A result is cut by the calculation to ten characters and its unit; the room left is for
// what a person types into a result box, which nothing reads.
constexpr int maxResultLength = 64;

// System stands for no colour and gives an invalid QColor; colour() returns before asking for it.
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

// Integer division drops the remainder, so a measure that is not a multiple of twipsPerPixel loses
// its part of a pixel.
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
        limitPastes(box);
        return box;
    }
    case Kind::ResultBox: {
        auto *box = new ResultBox(windowFont(c.face, c.points), parent);
        box->setAlignment(Qt::AlignCenter);
        box->setMaxLength(maxResultLength);
        return box;
    }
    case Kind::Label: {
        auto *label = new Caption(caption, parent);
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

// A label draws its text with WindowText and a line edit with Text, so the role depends on the
// kind.
void colour(QWidget *widget, const Control &c) {
    if (c.ink == Ink::System)
        return;
    QPalette palette = widget->palette();
    palette.setColor(c.kind == Kind::Label ? QPalette::WindowText : QPalette::Text,
                     inkColour(c.ink));
    widget->setPalette(palette);
}

} // namespace

// On Windows a fixed size alone still leaves a sizing border; the fixed-size hint drops it.
Form1::Form1(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Korvane"));
    setFixedSize(clientWidth / twipsPerPixel, clientHeight / twipsPerPixel);
    // The native window from the start: the desktop can be asked about it while the controls
    // are made.
    create();
    // The labels stand on the fixed lavender, so their text is dark whatever the desktop's
    // theme; the boxes and buttons draw their own backgrounds and keep the desktop's colours.
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(192, 192, 255));
    background.setColor(QPalette::WindowText, Qt::black);
    setPalette(background);
    setAutoFillBackground(true);
    drawCaptionsAhead();

    createDesignAction();
    // Before the boxes are made: Qt keeps the first interface it makes.
    installBoxInterface();
    createControls();
    balloon = new Balloon(this);
    reachByKeyboard();
    showTypingGuides(hintedBoxes());
    connect(control<QPushButton>(command1), &QPushButton::clicked, this, &Form1::command1Click);
    connect(control<QPushButton>(command2), &QPushButton::clicked, this, &Form1::command2Click);
    controls[ct]->setFocus();
}

Form1::~Form1() = default;

void Form1::drawCaptionsAhead() {
    std::vector<CaptionText> captions;
    for (const Control &c : form1)
        if (c.kind == Kind::Label)
            captions.push_back(
                {QString::fromUtf16(c.caption), c.face, c.points,
                 c.ink == Ink::System ? palette().color(QPalette::WindowText) : inkColour(c.ink),
                 pixels(c)});
    captionPictures = std::make_unique<CaptionPictures>(std::move(captions), size(),
                                                        palette().color(QPalette::Window),
                                                        devicePixelRatio(), logicalDpiY());
}

void Form1::createControls() {
    QWidget *previous = nullptr;
    std::size_t caption = 0;
    for (std::size_t i = 0; i < std::size(form1); ++i) {
        const Control &c = form1[i];
        QWidget *widget = makeWidget(c, this);
        controls[i] = widget;
        widget->setObjectName(QString::fromLatin1(c.name));
        widget->setGeometry(pixels(c));
        widget->setFont(windowFont(c.face, c.points));
        colour(widget, c);
        if (c.kind != Kind::Label) {
            if (previous)
                setTabOrder(previous, widget);
            previous = widget;
            widget->setAccessibleName(QString::fromUtf16(c.caption));
        }
        if (c.description)
            widget->setAccessibleDescription(guideOf(i));
        if (c.kind == Kind::Label)
            static_cast<Caption *>(widget)->showPicture(captionPictures.get(), caption++);
        if (auto *box = qobject_cast<QLineEdit *>(widget)) {
            box->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(box, &QWidget::customContextMenuRequested, this,
                    [this, box](const QPoint &at) { showBoxMenu(box, at); });
        }
    }
    // Each label names its box, for the keyboard and for screen readers.
    for (std::size_t i = 0; i < std::size(form1); ++i) {
        if (!form1[i].buddy)
            continue;
        auto *label = control<QLabel>(i);
        QWidget *box = controls[place(form1[i].buddy)];
        label->setBuddy(box);
        box->setAccessibleName(label->text());
    }
}

HintedBoxes Form1::hintedBoxes() const {
    HintedBoxes boxes;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const std::size_t box = place(hintFields[i].name);
        boxes[i] = HintedBox{control<QLineEdit>(box), QString::fromUtf16(form1[box].description)};
        // F tells where the design window is, before and after a calculation.
        if (box == f)
            boxes[i].kept = designGuide();
    }
    return boxes;
}

QString Form1::designGuide() const {
    return QStringLiteral("按 ") + designAction->shortcut().toString(QKeySequence::NativeText) +
           QString::fromUtf16(designcontrols::openGuide);
}

QString Form1::guideOf(std::size_t place) const {
    QString guide = QString::fromUtf16(form1[place].description);
    if (place == f)
        guide += u'\n' + designGuide();
    return guide;
}

void Form1::command1Click() {
    const std::u16string texts[] = {control<QLineEdit>(ct)->text().toStdU16String(),
                                    control<QLineEdit>(rt)->text().toStdU16String(),
                                    control<QLineEdit>(rd)->text().toStdU16String()};
    const CalculatorAnswer answer =
        Calculate({texts[0], texts[1], texts[2]}, LocaleDecimalSeparator(), LocaleGroupSeparator());
    control<ResultBox>(f)->showResult(QString::fromStdU16String(answer.display.frequency));
    control<ResultBox>(t)->showResult(QString::fromStdU16String(answer.display.deadTime));
    showCircuitHints(hintedBoxes(), answer.hints);
    showWarnings(answer);
    announceResults(answer);
}

// The balloon points at the first box with a warning and shows that box's warnings; a
// calculation without any shows none.
void Form1::showWarnings(const CalculatorAnswer &answer) {
    if (!answer.firstWarned) {
        balloon->hide();
        return;
    }
    const Box box = *answer.firstWarned;
    balloon->pointAt(controls[place(HintFieldOf(box).name)],
                     QString::fromStdU16String(answer.warningsOf(box)));
}

void Form1::command2Click() {
    QCoreApplication::quit();
}

// Qt does not count a Qt::Tool window when it decides whether the last window has closed, so
// closing this one has to end the program itself.
void Form1::closeEvent(QCloseEvent *event) {
    event->accept();
    QCoreApplication::quit();
}

void Form1::createDesignAction() {
    designAction = new QAction(QString::fromUtf16(designcontrols::openCaption), this);
    designAction->setObjectName(QStringLiteral("designAction"));
    designAction->setShortcut(QKeySequence(QString::fromLatin1(designcontrols::openKey)));
    designAction->setShortcutContext(Qt::WindowShortcut);
    designAction->setShortcutVisibleInContextMenu(true);
    // A shortcut works only once its action belongs to a widget. The menus holding this action are
    // made on request, so without this line the key would do nothing before one was opened.
    addAction(designAction);
    connect(designAction, &QAction::triggered, this, &Form1::openDesignWindow);
}

// popup() returns at once, so the menu lives on the heap and deletes itself on closing. The action
// belongs to the form and outlives it.
void Form1::contextMenuEvent(QContextMenuEvent *event) {
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(designAction);
    menu->popup(event->globalPos());
}

void Form1::showBoxMenu(QLineEdit *box, const QPoint &at) {
    QMenu *menu = box->createStandardContextMenu();
    // Whether a paste would be cut is judged as the menu opens, before the text changes. The
    // message comes after the paste itself, since the line edit's own connection was made first. A
    // menu without a paste entry is left as it is.
    if (pasteWouldBeCut(box))
        if (auto *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste")))
            connect(paste, &QAction::triggered, box, [box] { sayPasteCut(box); });
    // createStandardContextMenu() leaves the menu to its caller, so it too must delete itself.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addAction(designAction);
    menu->popup(box->mapToGlobal(at));
}

void Form1::openDesignWindow() {
    if (!designWindow) {
        designWindow = new DesignWindow(this);
        connect(designWindow, &DesignWindow::chosen, this, &Form1::calculateChosen);
        // The board measured is the one in the calculator's boxes, on request.
        connect(designWindow, &DesignWindow::boardPartsWanted, this, [this] {
            designWindow->takeBoardParts(control<QLineEdit>(ct)->text(),
                                         control<QLineEdit>(rt)->text(),
                                         control<QLineEdit>(rd)->text());
        });
        // A window manager may give the keyboard to no window when a dialog goes (openbox
        // does): the calculator takes it back, as a click on it would.
        connect(designWindow, &QDialog::finished, this, [this] {
            raise();
            activateWindow();
        });
        designWindow->resize(designWindow->sizeHint());
        designWindow->placeBeside(this);
    }
    designWindow->present();
}

// All three boxes are filled before the calculation, because command1Click() reads its input back
// from them.
void Form1::calculateChosen(const QString &ctText, const QString &rtText, const QString &rdText) {
    control<QLineEdit>(ct)->setText(ctText);
    control<QLineEdit>(rt)->setText(rtText);
    control<QLineEdit>(rd)->setText(rdText);
    command1Click();
}

} // namespace korvane
