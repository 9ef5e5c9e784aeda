// The Calendar tab's month grid in its plain form (weekday headers, 42 day
// labels, week numbers and the two markers behind them), the Mini tab's
// headers and markers, and the two date pickers.
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QToolButton>

#include "calendar/label_colour.h"
#include "calendar/month_grid_cells.h"
#include "core/calendar.h"
#include "platform/locale_names.h"
#include "shell/app_state.h"
#include "shell/colours.h"
#include "shell/elided_label.h"
#include "shell/main_window.h"
#include "shell/text_ground.h"

namespace {

constexpr int kGridLeft = 297;
constexpr int kGridTop = 97;
constexpr int kCellWidth = 32;
constexpr int kCellHeight = 19;
constexpr int kMiniCellWidth = 30;
constexpr int kMiniCellHeight = qv::MiniGridRowHeight;

// Label numbers of the Calendar tab's day cells, row by row.
int calendarCellLabelNumber(int cell)
{
    static constexpr int kFirstRow[7] = {21, 84, 101, 104, 200, 201, 202};
    const int row = (cell - 1) / 7;
    const int column = (cell - 1) % 7;
    return row == 0 ? kFirstRow[column] : 210 + 7 * (row - 1) + column;
}

constexpr int kCalendarHeaderNumbers[7] = {81, 251, 252, 253, 254, 255, 256};
constexpr int kMiniHeaderNumbers[7] = {375, 383, 390, 397, 404, 411, 418};

QLabel* makeLabel(QWidget* parent, int number, const QRect& geometry, Qt::Alignment alignment)
{
    auto* label = new qv::LaidOutLabel(parent);
    label->setObjectName(QStringLiteral("Label%1").arg(number));
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

// The selected-day marker (navy with a white pen) and today's (yellow),
// made before the day labels so that the transparent labels lie above them.
// Today's lies above the selected day's: a selected today is drawn in navy,
// which shows on yellow and would vanish on navy. Today's starts hidden.
void makeMarkers(QWidget* parent, const char* selectedName, const char* todayName, const QSize& size,
                 QFrame*& selected, QFrame*& today)
{
    auto make = [&](const char* name, const char* style) {
        auto* shape = new QFrame(parent);
        shape->setObjectName(QString::fromLatin1(name));
        shape->setStyleSheet(QString::fromLatin1(style));
        shape->resize(size);
        return shape;
    };
    selected = make(selectedName, "background:#000080; border:1px solid white; border-radius:4px;");
    today = make(todayName, "background:#FFFF00; border:1px solid black; border-radius:4px;");
    today->hide();
}

QDateEdit* makePicker(QWidget* parent, const char* name)
{
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setDateRange(QDate(1753, 1, 1), QDate(2150, 12, 31));
    picker->setDisplayFormat(QStringLiteral("dd MMMM yyyy"));
    return picker;
}

} // namespace

void TForm1::createCalendarGrid()
{
    DesktopLocale = qv::LocaleNamesFromQLocale(QLocale());
    QWidget* page = CalendarTabSheet;

    DateTimePicker1 = makePicker(page, "DateTimePicker1");
    DateTimePicker1->setGeometry(kGridLeft, 40, 7 * kCellWidth, 24);
    connect(DateTimePicker1, &QDateEdit::dateChanged, this, [this] { DateTimePicker1Change(DateTimePicker1); });

    JvToolButton55 = new QToolButton(page);
    JvToolButton55->setObjectName(QStringLiteral("JvToolButton55"));
    JvToolButton55->setText(QStringLiteral("Daily Diary"));
    JvToolButton55->move(kGridLeft, 10);

    // The grid stands on its own light ground over the month picture:
    // headers, days and week numbers, under the markers.
    qv::MakeTextGround(page, QStringLiteral("CalendarGridGround"),
                       QRect(kGridLeft - 4, kGridTop - 2, 7 * kCellWidth + 24 + 8, 7 * kCellHeight + 4),
                       qv::TextGround::Light);
    makeMarkers(page, "Shape9", "Shape10", QSize(kCellWidth - 2, kCellHeight), Shape9, Shape10);

    for (int column = 0; column < 7; ++column)
        CalendarDayHeaders[std::size_t(column)] =
            makeLabel(page, kCalendarHeaderNumbers[column],
                      QRect(kGridLeft + kCellWidth * column, kGridTop, kCellWidth - 4, kCellHeight),
                      Qt::AlignRight | Qt::AlignVCenter);
    for (int cell = 1; cell <= qv::MonthGridCells; ++cell) {
        const int row = (cell - 1) / 7 + 1;
        const int column = (cell - 1) % 7;
        QLabel* label = makeLabel(page, calendarCellLabelNumber(cell),
                                  QRect(kGridLeft + kCellWidth * column, kGridTop + kCellHeight * row,
                                        kCellWidth - 4, kCellHeight),
                                  Qt::AlignRight | Qt::AlignVCenter);
        CalendarDayLabels[std::size_t(cell - 1)] = label;
    }
    for (int row = 1; row <= 6; ++row) {
        QLabel* label = makeLabel(page, 244 + row,
                                  QRect(kGridLeft + kCellWidth * 7, kGridTop + kCellHeight * row, 24, kCellHeight),
                                  Qt::AlignRight | Qt::AlignVCenter);
        qv::SetLabelTextColour(label, 0x800000); // navy
        CalendarWeekLabels[std::size_t(row - 1)] = label;
    }

    QWidget* mini = QVOriginalTabSheet;
    DateTimePicker3 = makePicker(mini, "DateTimePicker3");
    DateTimePicker3->setGeometry(40, 230, 180, 24);
    Panel8 = new QWidget(mini);
    Panel8->setObjectName(QStringLiteral("Panel8"));
    Panel8->setGeometry(20, 60, 7 * kMiniCellWidth + 4, 7 * kMiniCellHeight + 24);
    makeMarkers(Panel8, "Shape46", "Shape44", QSize(kMiniCellWidth - 2, kMiniCellHeight), Shape46, Shape44);
    for (int column = 0; column < 7; ++column)
        MiniDayHeaders[std::size_t(column)] =
            makeLabel(Panel8, kMiniHeaderNumbers[column],
                      QRect(2 + kMiniCellWidth * column, 2, kMiniCellWidth - 4, kMiniCellHeight),
                      Qt::AlignRight | Qt::AlignVCenter);

    createCalendarViews();
    createMiniTab();
    createPreviewGrid();
    connectCalendarGridClicks();
    createDayTextControls();
}

void TForm1::showWeekdayHeaders(bool weekStartsSunday)
{
    std::string text;
    for (int column = 0; column < 7; ++column) {
        // Monday-first weekday number of the column.
        const int weekday = weekStartsSunday ? (column + 6) % 7 : column;
        text.clear();
        qv::TwoLetterDayNameMonFirst(DesktopLocale, weekday, text);
        const QString caption = QString::fromStdString(text);
        CalendarDayHeaders[std::size_t(column)]->setText(caption);
        MiniDayHeaders[std::size_t(column)]->setText(caption);
    }
}

void TForm1::placeGridMarkers(const qv::MonthGridMarks& marks)
{
    Shape9->move(marks.CalendarMarker.Left, marks.CalendarMarker.Top);
    if (marks.MoveTodayMarkers) {
        Shape10->move(marks.CalendarMarker.Left, marks.CalendarMarker.Top);
        Shape44->move(marks.MiniMarker.Left, marks.MiniMarker.Top);
    }
    Shape10->setVisible(marks.TodayMarkersVisible);
    // The Julian view shows a month of its own on the Mini grid: no marker of
    // the selected month's may show there, and its own marks the day clicked.
    // Leaving the view refreshes the grid and places both again.
    if (qv::JulianMode)
        return;
    Shape46->move(marks.MiniMarker.Left, marks.MiniMarker.Top);
    Shape44->setVisible(marks.TodayMarkersVisible);
}

void TForm1::OldCalDisplay(const qv::MonthGrid& Cells, const qv::WeekNumberRows& WeekNumbers)
{
    noteRefreshStep("OldCalDisplay");
    qv::ShowMonthGridCells(CalendarDayLabels, Cells);
    const bool sundayFirst = qv::State().Options.WeekStartsSunday;
    for (int row = 0; row < 6; ++row) {
        QLabel* label = CalendarWeekLabels[std::size_t(row)];
        const QString text = sundayFirst ? QString() : QString::number(WeekNumbers[std::size_t(row)]);
        if (label->text() != text)
            label->setText(text);
    }
}
