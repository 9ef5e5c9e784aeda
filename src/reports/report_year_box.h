#pragma once

#include <QSpinBox>

namespace qv {

// The Reports page's year box. Its arrows step through the calendar's years
// (the box's range); a typed year is taken when the typing ends (Return, or
// the box left) and is held to the typed years, 1753..2100, so the box
// always shows the year the reports print: "1700" becomes 1753, "2120"
// becomes 2100. A text that holds no year keeps the year shown.
class ReportYearBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
};

} // namespace qv
