// The window "按目标选元件": the targets typed in, the standard CT, RT and RD that meet them
// listed as the user types, and for the selected row the spread its parts' tolerances allow and
// a picture of its waveforms; the row goes into the calculator on request.
#pragma once

#include "calc/answers/designanswer.h"
#include "window/designcontrols.h"

#include <QDialog>
#include <QMargins>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <vector>

class QLabel;
class QPoint;
class QStackedWidget;
class QTreeWidget;

namespace korvane {

class ListVoice;

class DesignWindow : public QDialog {
    Q_OBJECT

public:
    explicit DesignWindow(QWidget *parent);
    // The window's controls go before it does, and the keyboard leaves them as they go: no
    // longer a typing that ends.
    ~DesignWindow() override { disconnect(typingEnds); }

    // A size that shows the list and the picture whole, within the screen's free area.
    [[nodiscard]] QSize sizeHint() const override;
    // Moves the window beside another one, on its screen's free area, frame and all (shrunk to
    // the free area where it is larger): to its right where there is room, else to its left,
    // else with the other moved to the screen's left edge and this one beside it, or where even
    // that leaves no room, the other at the right edge and this one at the left, over the
    // other's left part and not its buttons. Where the window manager's frame was not known
    // yet, the window is placed again once it shows in it.
    void placeBeside(QWidget *other);
    // Shows the window, raised and with the keyboard; also after it was closed from outside.
    void present();
    // Puts a measured board's parts into their boxes: the calculator's, as boardPartsWanted
    // asks for them.
    void takeBoardParts(const QString &ct, const QString &rt, const QString &rd);

signals:
    // The selected row's texts for the calculator's boxes: CT's code ("332"), RT and RD as the
    // list shows them.
    void chosen(const QString &ct, const QString &rt, const QString &rd);
    // The board's parts are to be the calculator's boxes' (takeBoardParts).
    void boardPartsWanted();

protected:
    bool event(QEvent *event) override;
    // Ctrl+C on the list copies its selected row whole.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void arrange();
    [[nodiscard]] QLabel *labelFor(std::size_t place);
    void connectInputs();
    // The keys, focus rings and voices that let a keyboard and a screen reader reach it all.
    void reachByKeyboard();
    void fillChoices();
    // The design's question as the boxes and choices hold it, and its answer.
    [[nodiscard]] DesignRequest request() const;
    [[nodiscard]] DesignAnswer ask() const;
    [[nodiscard]] DeadTimeMode chosenMode() const;
    void updateList();
    // A tolerance changed: the same rows, with their spread again.
    void updateSpread();
    // The lines over the list; none hides them.
    void showListNotes(const std::vector<NoteClauses> &lines);
    void showReason(const QString &why);
    // Sorts by a column: a click on its header sorts up, a second down, a third goes back to the
    // ranking; order nullopt is the ranking.
    void sortList(int column, std::optional<Qt::SortOrder> order);
    void headerClicked(int column);
    void showListMenu(const QPoint &at);
    // The selected row, or every row, with the columns' names in a first line, to the
    // clipboard: tab-separated, as a spreadsheet takes it.
    void copyRows(bool all) const;
    void updateDetails();
    // The window manager's frame around the window, or room for one before it is known.
    [[nodiscard]] QMargins frame() const;
    // Room for a window manager's frame: a title bar and borders.
    [[nodiscard]] QMargins frameRoom() const;
    void keepOnScreen();
    // The width at which the list shows its widest texts whole.
    [[nodiscard]] int listWidth();
    [[nodiscard]] QString spreadText(const DesignRow &row) const;
    [[nodiscard]] const DesignRow *selected() const;
    void choose();

    template <typename W> [[nodiscard]] W *control(std::size_t place) const {
        return static_cast<W *>(controls[place]);
    }

    // The controls made from the table, at their places in it, and what holds the list or the
    // reason in its place.
    std::array<QWidget *, std::size(designcontrols::design)> controls{};
    QStackedWidget *listOrReason = nullptr;
    // The rows in the design's ranking, and as the list shows them, row by row; why the rows
    // have no spread.
    std::vector<DesignRow> ranked, rows;
    // The list's columns, which the design's answer gives; the copies' first line, the TSV's
    // header names.
    std::vector<const DesignColumn *> listed;
    std::vector<std::u16string> fieldNames;
    std::vector<DesignFault> toleranceFaults;
    // The lines over the list, whole sentences.
    QStringList listNotes;
    int sortColumn = -1; // none: the ranking
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    char16_t separator;
    int widestList = 0;
    ListVoice *voice = nullptr;
    // The keyboard leaving a box: the typing has ended.
    QMetaObject::Connection typingEnds;
    // The window placed beside, until the window shows in its frame.
    QPointer<QWidget> placedBeside;
};

} // namespace korvane
