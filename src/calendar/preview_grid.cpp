// The Options tab's preview of the month grid: the selected month as the
// Calendar tab shows it, small and without week numbers, redrawn when the
// week start changes, at start-up and at the day change.
#include <QFont>
#include <QFrame>
#include <QLabel>

#include "calendar/label_colour.h"
#include "shell/app_state.h"
#include "shell/main_window.h"

namespace {

// Below the saint of the day, clear of the window switches' longest
// caption ("Run at Windows Startup") and left of "Calendar Stats".
constexpr int kPreviewLeft = 196;
constexpr int kPreviewTop = 84;
constexpr int kPreviewCellWidth = 14;
constexpr int kPreviewRowHeight = 12;

constexpr int kPreviewHeaderNumbers[7] = {282, 288, 294, 300, 306, 312, 322};
constexpr const char* kPreviewDesignHeaders[7] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};

// Label numbers of the preview's day cells: rows 1 to 5 count on from the
// column's first, row 6 has numbers of its own.
int previewCellLabelNumber(int cell)
{
    static constexpr int kFirstRow[7] = {283, 289, 295, 301, 307, 313, 323};
    const int row = (cell - 1) / 7;
    const int column = (cell - 1) % 7;
    return row < 5 ? kFirstRow[column] + row : 334 + column;
}

QLabel* makePreviewLabel(QWidget* parent, int number, int column, int row)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("Label%1").arg(number));
    label->setGeometry(kPreviewLeft + kPreviewCellWidth * column, kPreviewTop + kPreviewRowHeight * row,
                       kPreviewCellWidth, kPreviewRowHeight);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

} // namespace

void TForm1::createPreviewGrid()
{
    QWidget* page = PreferencesTabSheet;
    // Made first, so that the transparent day labels lie above it.
    PreviewDayMarker = new QFrame(page);
    PreviewDayMarker->setObjectName(QStringLiteral("PreviewDayMarker"));
    PreviewDayMarker->resize(kPreviewCellWidth + 1, kPreviewRowHeight);
    PreviewDayMarker->hide();

    QFont small = page->font();
    small.setPixelSize(9);
    // The headers a size smaller, so that "Tu" and "We" stay apart.
    QFont smaller = page->font();
    smaller.setPixelSize(8);
    for (int column = 0; column < 7; ++column) {
        QLabel* header = makePreviewLabel(page, kPreviewHeaderNumbers[column], column, 0);
        header->setFont(smaller);
        header->setText(QString::fromLatin1(kPreviewDesignHeaders[column]));
        PreviewDayHeaders[std::size_t(column)] = header;
    }
    for (int cell = 1; cell <= qv::MonthGridCells; ++cell) {
        QLabel* label = makePreviewLabel(page, previewCellLabelNumber(cell), (cell - 1) % 7, (cell - 1) / 7 + 1);
        label->setFont(small);
        PreviewDayLabels[std::size_t(cell - 1)] = label;
    }
}

void TForm1::showPreviewHeaders(bool weekStartsSunday)
{
    std::string text;
    for (int column = 0; column < 7; ++column) {
        const int weekday = weekStartsSunday ? (column + 6) % 7 : column;  // Monday first
        text.clear();
        qv::TwoLetterDayNameMonFirst(DesktopLocale, weekday, text);
        PreviewDayHeaders[std::size_t(column)]->setText(QString::fromStdString(text));
    }
}

void TForm1::PrefCalDisplay()
{
    noteRefreshStep("PrefCalDisplay");
    const qv::MonthGrid& grid = qv::State().Selected.MonthGrid;
    int markedCell = -1;
    for (int n = 0; n < qv::MonthGridCells; ++n) {
        const qv::MonthCell& cell = grid[std::size_t(n)];
        QLabel* label = PreviewDayLabels[std::size_t(n)];
        label->setText(QString::fromStdString(cell.Caption));
        qv::SetLabelTextColour(label, cell.FontColour);
        if (cell.FontColour == qv::CellColourSelected || cell.FontColour == qv::CellColourSelectedToday)
            markedCell = n;
    }
    // The selected day is drawn white (navy when it is today), so it gets
    // the Calendar tab's marker behind it: navy, or yellow for today.
    if (markedCell < 0) {
        PreviewDayMarker->hide();
        return;
    }
    const bool today = grid[std::size_t(markedCell)].FontColour == qv::CellColourSelectedToday;
    const QString style = today ? QStringLiteral("background:#FFFF00; border:1px solid black; border-radius:3px;")
                                : QStringLiteral("background:#000080; border:1px solid white; border-radius:3px;");
    if (PreviewDayMarker->styleSheet() != style)
        PreviewDayMarker->setStyleSheet(style);
    const QLabel* label = PreviewDayLabels[std::size_t(markedCell)];
    PreviewDayMarker->move(label->x() + 1, label->y());
    PreviewDayMarker->show();
}
