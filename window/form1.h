// The calculator's one window: the three input boxes, the two result boxes, their labels and
// the two buttons, with the handlers of the buttons' clicks.
#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;
class ResultBox;

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

protected:
    // A tool window does not count for quitting on the last window's close; this one is
    // the whole program, so its close box ends it.
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void command1Click();
    void command2Click();

    QLineEdit *CT = nullptr;
    QLineEdit *RT = nullptr;
    QLineEdit *RD = nullptr;
    ResultBox *F = nullptr;
    ResultBox *T = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
};
