#include "window/accessibility.h"

#include "window/boxaccessible.h"
#include "window/waveform.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QSizeGrip>

namespace korvane {

namespace {

// A choice as Qt's own interface presents it, but named by its caption (the accessible name
// given it), where Qt's names it by its current value; the value stays its value, and is its
// text too, which a screen reader reads as the choice's value where it finds no selected item
// (Qt 6.4 gives its list no selection interface).
class ChoiceAccessible : public QAccessibleWidget, public ShownTextInterface {
public:
    explicit ChoiceAccessible(QWidget *choice) : QAccessibleWidget(choice, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("activated(int)"));
        addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
    }

    [[nodiscard]] QComboBox *choice() const { return static_cast<QComboBox *>(object()); }
    [[nodiscard]] QString shownText() const override { return choice()->currentText(); }

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return choice()->currentText();
        if (t == QAccessible::Name && choice()->accessibleName().isEmpty())
            return choice()->currentText();
        return QAccessibleWidget::text(t);
    }

    [[nodiscard]] int childCount() const override { return 1; }
    [[nodiscard]] QAccessibleInterface *child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(choice()->view()) : nullptr;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *child) const override {
        return child && child->object() == choice()->view() ? 0 : -1;
    }
    [[nodiscard]] QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    [[nodiscard]] QStringList actionNames() const override {
        return {showMenuAction(), pressAction()};
    }
    void doAction(const QString &name) override {
        if (name != showMenuAction() && name != pressAction())
            return QAccessibleWidget::doAction(name);
        if (choice()->view()->isVisible())
            choice()->hidePopup();
        else
            choice()->showPopup();
    }
    [[nodiscard]] QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// The picture of the waveforms: an image, described in words by its description.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(QWidget *picture)
        : QAccessibleWidget(picture, QAccessible::Graphic) {}
};

// The window's size grip, which Qt leaves without a role or a name.
class GripAccessible : public QAccessibleWidget {
public:
    explicit GripAccessible(QWidget *grip) : QAccessibleWidget(grip, QAccessible::Grip) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return QString::fromUtf16(u"调整窗口大小");
        if (t == QAccessible::Description)
            return QString::fromUtf16(u"用鼠标拖动此处改变窗口的大小");
        return QAccessibleWidget::text(t);
    }
};

} // namespace

void installAccessibleInterfaces() {
    installBoxInterface();
    installInterface<QComboBox, ChoiceAccessible>();
    installInterface<Waveform, PictureAccessible>();
    installInterface<QSizeGrip, GripAccessible>();
}

void showNote(QLabel *note, const QString &text, const QString &guide) {
    note->setText(text);
    note->setAccessibleDescription(text.isEmpty() ? guide : text + u'\n' + guide);
}

} // namespace korvane
