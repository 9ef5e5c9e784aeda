#include "shell/typed_numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QLineEdit>

#include "core/unit_converters.h"
#include "platform/message_boxes.h"
#include "platform/services.h"

namespace qv {

std::optional<double> CheckedNumber(std::optional<double> read, const NumberBox& box)
{
    if (!read || !std::isfinite(*read) || *read < box.min || *read > box.max)
        return std::nullopt;
    if (box.whole && std::trunc(*read) != *read)
        return std::nullopt;
    return read;
}

std::optional<double> TypedNumber(const QString& text, const NumberBox& box)
{
    const std::string typed = text.trimmed().toStdString();
    return CheckedNumber(box.grouped ? ParseGroupedDecimalText(typed) : ParseDecimalText(typed), box);
}

QString NumberBoxMessage(const NumberBox& box)
{
    return QStringLiteral("%1 must be between %2 and %3")
        .arg(QString::fromLatin1(box.caption), QString::number(box.min, 'g', 15), QString::number(box.max, 'g', 15));
}

std::optional<double> ReadNumberBox(std::optional<double> read, const NumberBox& box)
{
    const std::optional<double> value = CheckedNumber(read, box);
    if (!value)
        services().messages->error(NumberBoxMessage(box));
    return value;
}

std::optional<double> ReadNumberBox(const QString& text, const NumberBox& box)
{
    return ReadNumberBox(ParseDecimalText(text.trimmed().toStdString()), box);
}

void SayNumberBoxOnLeave(QLineEdit* Edit, const NumberBox& Box)
{
    static const char* const said = "qvNumberBoxSaid";
    QObject::connect(Edit, &QLineEdit::editingFinished, Edit, [Edit, Box] {
        const QString text = Edit->text();
        if (TypedNumber(text, Box)) {
            Edit->setProperty(said, QVariant());
            return;
        }
        const QVariant last = Edit->property(said);
        if (last.isValid() && last.toString() == text)
            return;
        Edit->setProperty(said, text);
        services().messages->error(NumberBoxMessage(Box));
    });
}

int WholeBoxValue(double value)
{
    // A checked value always fits; the clamp keeps a stray one defined.
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return std::isfinite(value) ? int(std::clamp(std::trunc(value), lo, hi)) : 0;
}

} // namespace qv
