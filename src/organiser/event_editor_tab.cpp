// The Event Editor tab: every event of the chosen scheme with its switch,
// the year's events by name or date, the event edits and the writer of the
// scheme file.
#include <QBitmap>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>

#include "organiser/event_scheme_cache.h"
#include "organiser/event_edits.h"
#include "organiser/event_editor_texts.h"
#include "organiser/new_event_dialog.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "platform/user_file_net.h"
#include "shell/app_state.h"
#include "shell/elided_label.h"
#include "shell/end_sequence.h"
#include "shell/label_fit.h"
#include "shell/main_window.h"

namespace {

constexpr int kCalculatedMark = 255;  // the line's colour mark: pure red
constexpr int kEventMarkRole = Qt::UserRole;
// The category of a line of the year list as showEventEditorLists made it.
constexpr int kYearLineCategoryRole = Qt::UserRole + 1;

// A line of the year list, on the background of its place (light blue and
// white by turns); a long line takes a smaller font so that it shows whole
// beside its icon, clear of the scroll bar.
QListWidgetItem* addYearListLine(QListWidget& list, const QIcon& icon, const QString& text)
{
    static const QColor lightBlue(218, 234, 250);
    auto* item = new QListWidgetItem(icon, text, &list);
    item->setBackground(list.count() % 2 == 1 ? lightBlue : QColor(Qt::white));
    QStyle* style = list.style();
    const int width = list.width() - 2 * list.frameWidth() - style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list) -
                      2 * style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) - list.iconSize().width() - 4;
    const QFont font = qv::FittedFont(list.font(), text, width);
    if (font != list.font())
        item->setFont(font);
    return item;
}

// The year list already holds these lines.
bool yearListShows(const QListWidget& list, const QList<qv::EventYearLine>& lines)
{
    if (list.count() != lines.size())
        return false;
    for (int row = 0; row < list.count(); ++row) {
        const QListWidgetItem* item = list.item(row);
        const qv::EventYearLine& line = lines[row];
        if (item->text() != line.Text || item->data(kYearLineCategoryRole) != QVariant(line.Category))
            return false;
    }
    return true;
}

// Shows the lines in the year list (backgrounds alternating light blue and
// white). The refresh shows the lines at every date, and they stay while the
// year does: a list that already holds them, made with the icons there are
// now (iconsKept), is left standing, only put back to its top with nothing
// chosen, as a list made again would be.
void showEventYearListLines(QListWidget& list, const QList<qv::EventYearLine>& lines, const std::array<QIcon, 20>& icons,
                            bool iconsKept)
{
    if (iconsKept && yearListShows(list, lines)) {
        list.clearSelection();
        list.setCurrentItem(nullptr);
        list.scrollToTop();
        return;
    }
    list.clear();
    for (const qv::EventYearLine& line : lines) {
        QListWidgetItem* item = addYearListLine(list, icons[std::size_t(line.Category)], line.Text);
        item->setData(kYearLineCategoryRole, line.Category);
    }
}

// Draws a line of the check list in black, or in pure red for a calculated
// event; the list draws the check box.
class EventEditorListBoxDrawItem : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QColor colour = index.data(kEventMarkRole).toInt() == kCalculatedMark ? QColor(255, 0, 0) : QColor(0, 0, 0);
        option->palette.setColor(QPalette::Text, colour);
        option->palette.setColor(QPalette::HighlightedText, colour);
    }
};

template <class W>
W* editorControl(W* widget, const char* name, const QRect& geometry)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

} // namespace

void TForm1::createEventEditorControls()
{
    QWidget* page = EventEditorTabSheet;
    Label257 = editorControl(new QLabel(page), "Label257", QRect(8, 6, 560, 18));
    EventEditorListBox = editorControl(new QListWidget(page), "EventEditorListBox", QRect(8, 28, 270, 300));
    EventEditorListBox->setItemDelegate(new EventEditorListBoxDrawItem(EventEditorListBox));
    CopyEventListBox = editorControl(new QListWidget(page), "CopyEventListBox", QRect(286, 28, 282, 300));
    CopyEventListBox->setIconSize(QSize(16, 16));
    CopyEventListBox->setUniformItemSizes(true);
    Label207 = editorControl(new qv::ElidedLabel(page), "Label207", QRect(8, 334, 560, 18));

    auto button = [page](const char* name, const char* caption, int x, int y, int w) {
        return editorControl(new QPushButton(QString::fromLatin1(caption), page), name, QRect(x, y, w, 26));
    };
    NewEventButton2010 = button("NewEventButton2010", "New Event", 8, 358, 88);
    EditEventButton2010 = button("EditEventButton2010", "Edit Event", 99, 358, 88);
    DeleteEventButton2010 = button("DeleteEventButton2010", "Delete Event", 190, 358, 88);
    SortByDateButton2010 = button("SortByDateButton2010", "Sort By Date", 286, 358, 139);
    SortByNameButton2010 = button("SortByNameButton2010", "Sort By Name", 429, 358, 139);
    SchemeBox = editorControl(new QComboBox(page), "SchemeBox", QRect(8, 392, 270, 26));
    SchemeBox->setMaxVisibleItems(21);
    JvImgBtn50 = button("JvImgBtn50", "New Scheme", 286, 392, 92);
    JvImgBtn51 = button("JvImgBtn51", "Rename", 381, 392, 92);
    JvImgBtn52 = button("JvImgBtn52", "Delete Scheme", 476, 392, 92);
    Button26 = button("Button26", "Event Conv", 8, 460, 88);
    Button26->hide();

    EventCombo1 = editorControl(new QComboBox(page), "EventCombo1", QRect(8, 460, 60, 22));
    EventCombo2 = editorControl(new QComboBox(page), "EventCombo2", QRect(8, 460, 60, 22));
    EventCombo3 = editorControl(new QComboBox(page), "EventCombo3", QRect(8, 460, 60, 22));
    for (int i = 0; i <= 31; ++i)
        EventCombo1->addItem(qv::dayOrdinalText(i));
    EventCombo2->addItems({"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday", "N/A"});
    EventCombo3->addItems({"January", "February", "March", "April", "May", "June", "July", "August", "September",
                           "October", "November", "December", "N/A"});
    for (QComboBox* hidden : {EventCombo1, EventCombo2, EventCombo3})
        hidden->hide();

    connect(EventEditorListBox, &QListWidget::currentRowChanged, this, [this] { EventEditorListBoxClick(EventEditorListBox); });
    connect(EventEditorListBox, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!EventListFilling)
            EventEditorListBoxClickCheck(EventEditorListBox->row(item));
    });
    connect(EventEditorListBox, &QListWidget::itemDoubleClicked, this, [this] { EventEditorListBoxDblClick(EventEditorListBox); });
    connect(NewEventButton2010, &QPushButton::clicked, this, [this] { NewEventButton2010Click(NewEventButton2010); });
    connect(EditEventButton2010, &QPushButton::clicked, this, [this] { EditEventButton2010Click(EditEventButton2010); });
    connect(DeleteEventButton2010, &QPushButton::clicked, this, [this] { DeleteEventButton2010Click(DeleteEventButton2010); });
    connect(SortByDateButton2010, &QPushButton::clicked, this, [this] { SortByDateButton2010Click(SortByDateButton2010); });
    connect(SortByNameButton2010, &QPushButton::clicked, this, [this] { SortByNameButton2010Click(SortByNameButton2010); });
    connect(SchemeBox, &QComboBox::activated, this, [this] { SchemeBoxChange(SchemeBox); });
    connect(JvImgBtn50, &QPushButton::clicked, this, [this] { JvImgBtn50Click(JvImgBtn50); });
    connect(JvImgBtn51, &QPushButton::clicked, this, [this] { JvImgBtn51Click(JvImgBtn51); });
    connect(JvImgBtn52, &QPushButton::clicked, this, [this] { JvImgBtn52Click(JvImgBtn52); });
    connect(Button26, &QPushButton::clicked, this, [this] { Button26Click(Button26); });
}

// The year list's line backgrounds alternate light blue and white; its icons
// are the categories' pictures with pure red transparent.
void TForm1::showEventEditorLists(bool fillEditorList)
{
    if (PageFillDue(PageEventEditor))
        fillEventEditorLists(fillEditorList);
}

void TForm1::fillEventEditorLists(bool fillEditorList)
{
    bool iconsMadeNow = false;
    if (!CategoryIconsMade && !AppointmentIcons[0].isNull()) {
        for (std::size_t i = 0; i < CategoryIcons.size(); ++i) {
            QPixmap picture = QPixmap::fromImage(AppointmentIcons[i]);
            if (!picture.isNull())
                picture.setMask(picture.createMaskFromColor(QColor(255, 0, 0)));
            CategoryIcons[i] = QIcon(picture);
        }
        CategoryIconsMade = true;
        iconsMadeNow = true;
    }
    // Otherwise filled with the date-sorted lines by the caller.
    if (!YearListFilledByCaller)
        showEventYearListLines(*CopyEventListBox, EventScheme.YearLines, CategoryIcons, !iconsMadeNow);

    const qv::EventTable& table = EventScheme.Table;
    EventListFilling = true;
    if (fillEditorList) {
        // The lines are made again only when the names changed (the central
        // refresh reads the scheme at every date).
        bool same = EventEditorListBox->count() == table.EventCount;
        for (int k = 1; same && k <= table.EventCount; ++k)
            same = EventEditorListBox->item(k - 1)->text() == table[k].Name;
        if (!same) {
            EventEditorListBox->clear();
            for (int k = 1; k <= table.EventCount; ++k) {
                auto* item = new QListWidgetItem(table[k].Name, EventEditorListBox);
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            }
        }
    }
    const int lines = std::min(EventEditorListBox->count(), table.EventCount);
    for (int k = 1; k <= lines; ++k) {
        QListWidgetItem* item = EventEditorListBox->item(k - 1);
        item->setData(kEventMarkRole, table[k].Calculated == QLatin1String("True") ? kCalculatedMark : 0);
        item->setCheckState(table[k].Active == QLatin1String("True") ? Qt::Checked : Qt::Unchecked);
    }
    EventListFilling = false;
}

void TForm1::EventEditorListBoxClick(QObject* /*Sender*/)
{
    noteRefreshStep("EventEditorListBoxClick");
    const int line = EventEditorListBox->currentRow();
    const qv::EventTable& table = EventScheme.Table;
    Label257->setText(qv::eventCountsText(table, line + 1));
    if (line >= 0 && line < table.EventCount)
        Label207->setText(qv::eventDetailsText(table[line + 1]));
}

void TForm1::EventEditorListBoxClickCheck(int Line)
{
    qv::EventTable& table = EventScheme.Table;
    if (Line < 0 || Line >= table.EventCount)
        return;
    QListWidgetItem* item = EventEditorListBox->item(Line);
    const bool checked = item->checkState() == Qt::Checked;
    if (checked && table.ActiveEventCount >= qv::EventListSize) {
        qv::services().messages->warning(QStringLiteral("Maximum of 50 active events! Please deselect one first"));
        EventListFilling = true;
        item->setCheckState(Qt::Unchecked);
        EventListFilling = false;
        return;
    }
    table[Line + 1].Active = checked ? QStringLiteral("True") : QStringLiteral("False");
    WriteEventsToDisk();
}

void TForm1::EventEditorListBoxDblClick(QObject* /*Sender*/)
{
    EditEventButton2010Click(EventEditorListBox);
}

bool TForm1::WriteEventsTo(const QString& path)
{
    qv::EventSchemeState& s = EventScheme;
    QString error;
    bool written = false;
    if (!SchemeReadWhole) {
        error = QStringLiteral("The file was not read whole, and writing it would lose the events it could not hold.");
    } else {
        qv::nameSeasonEvents(s.Table);
        written = qv::WriteUserFileLines(path, qv::schemeFileLines(s.Table), &error);
        qv::ForgetCachedEventScheme();
    }
    if (!written)
        qv::services().messages->error(QStringLiteral("The event scheme file could not be written:\r") + path +
                                       QStringLiteral("\r") + error +
                                       QStringLiteral("\r\rIt was left as it was; the change was not stored."));
    return written;
}

bool TForm1::WriteEventsToDisk(bool fillEditorList)
{
    const bool written = WriteEventsTo(EventScheme.SchemeFilePath);
    // The table is the file again: the new content, or the old after a failure
    // (read anew, the table in memory having been changed).
    EventScheme.LastRead.reset();
    ReadEvents(fillEditorList || !written);
    return written;
}

namespace {

// The year list's lines in date order (a read that rewrote the file leaves
// the list in table order until the next sort).
QList<qv::EventYearLine> dateOrderedYearLines(const qv::EventSchemeState& scheme, int selectedYear)
{
    const QString year = QString::number(selectedYear);
    qv::EventList sorted = scheme.List;
    qv::sortEventList(sorted, scheme.Table.ActiveEventCount);
    QList<qv::EventYearLine> lines;
    for (int r = 1; r <= scheme.Table.ActiveEventCount && r <= qv::EventListSize; ++r) {
        const qv::EventListEntry& row = sorted[std::size_t(r)];
        if (row.Category < 0 || row.Category >= qv::EventCategoryCount)
            continue;
        QString text = row.Name + QStringLiteral(": ") + row.WeekdayText + u' ' + row.DayText + u' ' + row.MonthText;
        if (row.Day != 32)
            text += QStringLiteral(", ") + year;
        lines.push_back({std::move(text), row.Category});
    }
    return lines;
}

void selectFirstEditorLine(QListWidget& list)
{
    if (list.count() > 0) {
        const QSignalBlocker quiet(&list);
        list.setCurrentRow(0);
    }
}

} // namespace

void TForm1::SortByNameButton2010Click(QObject* /*Sender*/)
{
    noteRefreshStep("SortByNameButton2010Click");
    qv::State().Selected.SortEventsByName = true;
    // One read fills both lists in table (name) order and sorts the year's
    // rows by date for the Events tab.
    EventDisplay2(true, true, false);
    if (PageFillDue(PageEventEditor))
        selectFirstEditorLine(*EventEditorListBox);
}

void TForm1::SortByDateButton2010Click(QObject* /*Sender*/)
{
    noteRefreshStep("SortByDateButton2010Click");
    qv::State().Selected.SortEventsByName = false;
    const bool iconsBefore = CategoryIconsMade;
    YearListFilledByCaller = true;
    EventDisplay2(true, true, false);
    YearListFilledByCaller = false;
    if (!PageFillDue(PageEventEditor))
        return;
    showEventYearListLines(*CopyEventListBox, dateOrderedYearLines(EventScheme, qv::State().Selected.SelectedYear),
                           CategoryIcons, iconsBefore);
    selectFirstEditorLine(*EventEditorListBox);
}

void TForm1::fillEventEditorPage()
{
    const bool byDate = !qv::State().Selected.SortEventsByName;
    const bool iconsBefore = CategoryIconsMade;
    YearListFilledByCaller = byDate;
    fillEventEditorLists(true);
    YearListFilledByCaller = false;
    if (byDate)
        showEventYearListLines(*CopyEventListBox, dateOrderedYearLines(EventScheme, qv::State().Selected.SelectedYear),
                               CategoryIcons, iconsBefore);
    selectFirstEditorLine(*EventEditorListBox);
}

void TForm1::RefreshEventEditorTab()
{
    BringPageUpToDate(PageEventEditor);
    if (EventEditorListBox->count() > 0) {
        const QSignalBlocker quiet(EventEditorListBox);
        EventEditorListBox->setCurrentRow(0);
    }
    EventEditorListBoxClick(EventEditorListBox);
}

// The New Event dialog is made on first use and kept.
void TForm1::createNewEventDialog()
{
    if (!Form2Pending)
        return;
    Form2 = new TForm2(this, CategoryIcons);
    Form2->onSave = [this] { SaveEventFromDialog(); };
    Form2Pending = false;
}

void TForm1::NewEventButton2010Click(QObject* /*Sender*/)
{
    createNewEventDialog();
    Form2->resetForNewEvent(qv::Now().date().year());
    if (SchemeBox->currentIndex() != 0) {
        Form2->show();
        Form2->raise();
        Form2->Event->setFocus();
    } else {
        qv::services().messages->warning(QStringLiteral("You cannot add new events to the Master Event File !!"));
        Form2->hide();
    }
}

void TForm1::EditEventButton2010Click(QObject* /*Sender*/)
{
    createNewEventDialog();
    const int k = EventEditorListBox->currentRow() + 1;
    const qv::EventTable& table = EventScheme.Table;
    if (k < 1 || k > table.EventCount || table[k].Calculated == QLatin1String("True"))
        return;
    Form2->setWindowTitle(QStringLiteral("Edit Existing Event"));
    Form2->EditedEventNumber = k;
    Form2->showChoice(qv::eventChoiceOf(table[k]));
    Form2->MaskEdit1->setReadOnly(true);
    if (SchemeBox->currentIndex() != 0) {
        Form2->show();
        Form2->raise();
    } else {
        qv::services().messages->warning(QStringLiteral("You cannot edit an event from the Master Event File !!"));
        Form2->hide();
    }
}

bool TForm1::SaveEventFromDialog()
{
    qv::EventTable& table = EventScheme.Table;
    const bool newEvent = Form2->windowTitle() != QLatin1String("Edit Existing Event");
    if (newEvent && table.EventCount >= qv::EventTableSize) {
        qv::services().messages->error(QStringLiteral("Maximum of 600 stored events!"));
        Form2->hide();
        return false;
    }
    const qv::EventChoice choice = Form2->choice();
    const QString problem = qv::eventChoiceProblem(choice, table, newEvent);
    if (!problem.isEmpty()) {
        qv::services().messages->error(problem);
        return false;
    }
    const int k = newEvent ? table.EventCount + 1 : Form2->EditedEventNumber;
    if (k < 1 || k > table.EventCount + (newEvent ? 1 : 0))
        return false;
    qv::FileError(EventScheme.SchemeFilePath);
    qv::storeEventChoice(choice, table[k], newEvent);
    if (newEvent)
        ++table.EventCount;
    qv::sortEventsByName(table);
    if (!WriteEventsToDisk(true))
        return false;
    // The dialog stays open when the page is left: the lists catch up first.
    BringPageUpToDate(PageEventEditor);
    if (EventEditorListBox->count() > 0) {
        EventEditorListBox->setCurrentRow(EventEditorListBox->count() - 1);
        EventEditorListBoxClick(EventEditorListBox);
        const QSignalBlocker quiet(EventEditorListBox);
        EventEditorListBox->setCurrentRow(0);
    }
    Form2->hide();
    return true;
}

void TForm1::DeleteEventButton2010Click(QObject* /*Sender*/)
{
    qv::EventTable& table = EventScheme.Table;
    const int line = EventEditorListBox->currentRow();
    const int k = line + 1;
    if (k < 1 || k > table.EventCount)
        return;
    auto closeDialog = [this] {
        if (Form2)
            Form2->hide();
    };
    if (table[k].Calculated == QLatin1String("True")) {
        qv::services().messages->warning(QStringLiteral("You cannot delete an Quen Vradik calculated event!"));
        closeDialog();
        return;
    }
    if (SchemeBox->currentIndex() == 0) {
        qv::services().messages->warning(QStringLiteral("You cannot delete an event from the Master Event File !!"));
        closeDialog();
        return;
    }
    if (qv::services().messages->confirm(QStringLiteral("Delete Event?\r\r") + table[k].Name) != qv::mrYes)
        return;
    qv::FileError(EventScheme.SchemeFilePath);
    qv::removeEvent(table, k);
    qv::sortEventsByName(table);
    if (WriteEventsToDisk(true)) {
        EventEditorListBox->setCurrentRow(std::min(line, EventEditorListBox->count() - 1));
        EventEditorListBoxClick(EventEditorListBox);
        closeDialog();
    }
}
