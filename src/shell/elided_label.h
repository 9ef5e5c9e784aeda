#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace qv {

// A one-line label for texts of any length from files (events, quotations,
// saints): a text wider than the label is drawn cut with an ellipsis, and
// text() keeps it whole.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr) : QLabel(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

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
