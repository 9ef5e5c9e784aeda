#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace qv {

// A label whose plain one-line text is drawn from a laid-out line kept
// between paints (shared by every such label, keyed by text and font):
// a repaint (the picture beneath changed) shapes nothing again. The pixels
// are those of a plain QLabel; a label with anything else to draw (rich
// text, wrapping, a picture, a mnemonic, another style than Fusion) paints
// as QLabel does.
class LaidOutLabel : public QLabel {
    Q_OBJECT
public:
    explicit LaidOutLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    // How many line layouts the shared store holds (for the checks).
    static int StoredLayouts();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Draws `line` (or what shownLine makes of it) as the label's plain
    // text in its text area; false, with nothing drawn, when the label or
    // the line needs QLabel's own paint.
    bool paintLineFromStore(const QString& line);
    // The line drawn for the whole line `whole`, `wholeWidth` wide, in a
    // text area `room` pixels wide: the whole line.
    virtual QString shownLine(const QString& whole, qreal wholeWidth, int room)
    {
        (void)wholeWidth;
        (void)room;
        return whole;
    }
};

// A one-line label for texts of any length from files (events, quotations,
// saints): a text wider than the label is drawn cut with an ellipsis, and
// text() keeps it whole.
class ElidedLabel : public LaidOutLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr) : LaidOutLabel(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    QString shownLine(const QString& whole, qreal wholeWidth, int room) override;

private:
    // The cut text of the last paint, for its whole text, width and font:
    // a repaint of an unchanged label measures nothing again.
    QString measuredText_;
    QString elided_;
    int measuredWidth_ = -1;
    bool fits_ = true;
    bool measured_ = false;
};

// A list box whose opened list is as wide as its widest item (a picture and
// a name), where the plain list cuts the names to the box's own width.
class WholeItemsComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    // The width the opened list needs for every item whole.
    int popupWidthNeeded() const;

protected:
    void showPopup() override;
};

// A display-only list box whose chosen line ends in an ellipsis when it is
// wider than the box; the whole line is its hint, and the opened list is
// wide enough for every line.
class ElidedComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ElidedComboBox(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showPopup() override;
};

// A read-only edit that shows a line wider than itself cut with an ellipsis
// (the whole line stays its text and is its hint); with the focus it
// scrolls as any edit does.
class ElidedLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit ElidedLineEdit(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace qv
