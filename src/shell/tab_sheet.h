#pragma once

#include <QColor>
#include <QWidget>

// One page of the main window's page control. SheetColor fills the page
// background unless it is the button-face colour, when the style paints it.
class TTabSheet : public QWidget {
    Q_OBJECT
public:
    explicit TTabSheet(const QString& objectName, QWidget* parent = nullptr);

    QColor SheetColor;
    // The page's tab carries the highlight mark (the page shown last).
    bool Highlighted = false;

signals:
    // The page became the visible page: made current while the window is
    // shown, or the window shown with it current. Not raised when the
    // window system alone shows the window again (a restore from minimised).
    void shown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
