#pragma once

#include <functional>

#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace qv {

// A line of text that shows one of its lines at a time and fades from one
// to the next after the line delay; empty lines are passed over. The lines
// are painted as plain text.
class TextFader : public QWidget {
public:
    explicit TextFader(QWidget* parent = nullptr);

    QStringList Lines;            // the lines, 42 for the headlines
    int LineDelayMs = 3000;
    // The line shown (0-based), -1 when none is.
    int shownLine() const { return shown_; }
    void showLine(int index);
    std::function<void(Qt::MouseButton, int line)> onMousePress;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void advance();
    void fadeStep();
    QTimer lineTimer_;
    QTimer fadeTimer_;
    int shown_ = -1;
    int fade_ = 255;  // alpha of the text while it fades in
};

} // namespace qv
