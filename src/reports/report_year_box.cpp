#include "reports/report_year_box.h"

#include "reports/report_settings_file.h"

namespace qv {

QValidator::State ReportYearBox::validate(QString& text, int& pos) const
{
    // The year shown, which the arrows may have taken past the typed years.
    if (text == textFromValue(value()))
        return QValidator::Acceptable;
    const QString typed = text.trimmed();
    bool number = !typed.isEmpty() && typed.size() <= 6;
    for (const QChar c : typed)
        number = number && c.isDigit() && c.unicode() < 128;
    if (!number)
        return typed.isEmpty() ? QValidator::Intermediate : QSpinBox::validate(text, pos);
    // Any other number is on its way to a year: fixup holds it to the typed years.
    const int year = typed.toInt();
    return year >= FirstTypedReportYear && year <= LastTypedReportYear ? QValidator::Acceptable
                                                                       : QValidator::Intermediate;
}

void ReportYearBox::fixup(QString& text) const
{
    text = textFromValue(ReportYearFromText(text, value()));
}

} // namespace qv
