#pragma once

#include <QColor>
#include <QLineEdit>

namespace qv {

// An edit with its own colours while focused and not, a text alignment and,
// with RealValueOnly, a key filter that lets only the characters of a
// number through (digits, "+", "-", ".", "E", "e" and backspace).
class TLsAlignEdit : public QLineEdit {
public:
    explicit TLsAlignEdit(QWidget* Parent);

    void setColorNormal(const QColor& Colour);
    void setColorFocused(const QColor& Colour);
    QColor ColorNormal() const { return colorNormal_; }
    QColor ColorFocused() const { return colorFocused_; }
    void setTextAlignment(Qt::Alignment Alignment) { setAlignment(Alignment); }
    bool RealValueOnly = false;

    // Whether a typed character passes the number filter.
    static bool NumberKey(QChar Key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void paintWith(const QColor& Colour);
    QColor colorNormal_;
    QColor colorFocused_;
    bool focused_ = false;
};

} // namespace qv
