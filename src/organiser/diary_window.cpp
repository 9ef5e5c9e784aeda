// The Calendar tab's diary views: the day memo with its heading and
// character counter, the seven week memos with their headings, and the Save
// button that stores them.
#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

#include "calendar/calendar_views.h"
#include "calendar/calendar_widgets.h"
#include "core/date_texts.h"
#include "organiser/diary_editing.h"
#include "organiser/diary_store.h"
#include "organiser/record_boxes.h"
#include "platform/services.h"
#include "platform/user_file_net.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/mouse_press_filter.h"
#include "shell/program_icon.h"
#include "shell/read_only_look.h"
#include "shell/startup_repairs.h"

namespace {

constexpr int kWeekLeftBlock = 67;   // Monday .. Friday in the left panel
constexpr int kWeekRightBlock = 65;  // Saturday, Sunday in the right panel
constexpr int kHeadingHeight = 15;

const char* const kDiaryWeekMemoNames[7] = {"Memo5_2010", "Memo6_2010", "Memo7_2010", "Memo8_2010",
                                            "Memo9_2010", "Memo10_2010", "Memo11_2010"};
const char* const kDiaryWeekHeadingNames[7] = {"TextMonday_2010",   "TextTuesday_2010", "TextWednesday_2010",
                                               "TextThursday_2010", "TextFriday_2010",  "TextSaturday_2010",
                                               "TextSunday_2010"};

// A diary memo wraps its lines; Tab moves the focus on, as in the other
// text boxes, since the diary keeps a tab only as a blank. A memo of a day
// the diary keeps no text for looks read-only.
void setUpDiaryMemo(QPlainTextEdit* memo)
{
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setTabChangesFocus(true);
    qv::KeepReadOnlyLook(memo);
    qv::LimitToRecord(memo, qv::KeepsCharacters(qv::DiaryTextLimit));
}

QPlainTextEdit* makeDiaryMemo(QWidget* parent, const char* name, const QRect& where)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setGeometry(where);
    setUpDiaryMemo(memo);
    return memo;
}

// The heading of a diary day: weekday word, day, long month name and year.
QString diaryHeading(const qv::LocaleNames& locale, const qv::DiaryDay& day, int weekday, bool weekView)
{
    std::string month;
    qv::LongMonthName(locale, day.Month, month);
    return qv::DiaryWeekdayWord(weekday, weekView) + QString::number(day.DayOfMonth) + u' ' +
           QString::fromStdString(month) + u' ' + QString::number(day.Year);
}

// The year buffers around `year`; lines cut as they were read are said at
// once (at the start, by the start's notice).
void loadDiaryYearBuffers(qv::DiaryStore& diary, int year)
{
    qv::ReplacedValues cut = diary.loadYearBuffers(year);
    if (cut.empty())
        return;
    if (qv::State().Run.StartupInProgress) {
        for (qv::ReplacedValue& value : cut)
            qv::noteReplacedValue(std::move(value));
    } else if (qv::services().messages) {
        qv::services().messages->warning(qv::ReplacedValuesMessage(cut));
    }
}

} // namespace

void TForm1::createDiaryControls()
{
    for (QWidget* panel : {Diary_Panel_Left_2010, Diary_Panel_Right_2010, Small_Diary_Panel_2010})
        panel->setAutoFillBackground(true);
    // The week's halves end above the Calendar tab's quotation and event
    // lines; the left one leaves the Save button's column free.
    Diary_Panel_Left_2010->resize(248, 5 * kWeekLeftBlock + 1);
    Diary_Panel_Right_2010->resize(291, 2 * kWeekRightBlock);
    for (int i = 0; i < 7; ++i) {
        const bool left = i < 5;
        QWidget* panel = left ? Diary_Panel_Left_2010 : Diary_Panel_Right_2010;
        const int block = left ? kWeekLeftBlock : kWeekRightBlock;
        const int top = (left ? i : i - 5) * block;
        DiaryWeekHeadings[std::size_t(i)] = qv::MakeNamedLabel(
            panel, QString::fromLatin1(kDiaryWeekHeadingNames[i]), QRect(2, top, panel->width() - 4, kHeadingHeight),
            Qt::AlignLeft | Qt::AlignVCenter);
        DiaryWeekMemos[std::size_t(i)] = makeDiaryMemo(
            panel, kDiaryWeekMemoNames[i], QRect(0, top + kHeadingHeight, panel->width(), block - kHeadingHeight - 2));
    }

    // The day view: the heading's text with the count of characters above the memo.
    TextDiary_2010 = qv::MakeNamedLabel(Small_Diary_Panel_2010, QStringLiteral("TextDiary_2010"),
                                        QRect(2, 0, 287, kHeadingHeight), Qt::AlignLeft | Qt::AlignVCenter);
    TextDiary_2010->hide();
    Label347_2010 = qv::MakeNamedLabel(Small_Diary_Panel_2010, QStringLiteral("Label347_2010"),
                                       QRect(2, 0, 287, kHeadingHeight), Qt::AlignLeft | Qt::AlignVCenter);
    TransMemo2_2010->setGeometry(0, kHeadingHeight + 1, 291, Small_Diary_Panel_2010->height() - kHeadingHeight - 1);
    setUpDiaryMemo(TransMemo2_2010);
    connect(TransMemo2_2010, &QPlainTextEdit::textChanged, this, [this] { TransMemo2_2010Change(TransMemo2_2010); });

    JvToolButton53A = new QToolButton(CalendarTabSheet);
    JvToolButton53A->setObjectName(QStringLiteral("JvToolButton53A"));
    JvToolButton53A->setToolTip(QStringLiteral("Save Diary"));
    JvToolButton53A->setIcon(qv::StyleIcon(QStyle::SP_DialogSaveButton));
    // Between the home globe and the date picker, under the clock control
    // panel's button at the end of the tool row: free in every view, so that
    // no control lies over it.
    JvToolButton53A->setGeometry(qv::SidePanelLeft - 27, 38, 24, 24);
    connect(JvToolButton53A, &QToolButton::clicked, this, [this] { JvToolButton53AClick(JvToolButton53A); });
    // The right button puts the system tools on the desktop.
    qv::OnMousePressKeepingRight(JvToolButton53A, [this](Qt::MouseButton b) { JvToolButton53AMouseDown(b); });
    // However the page changes, from the tab strip or from code. (Tied to the
    // day memo, so that the pages' removal as the window is destroyed no
    // longer reaches it.)
    connect(PageControl1, &QTabWidget::currentChanged, TransMemo2_2010, [this] { KeepTypedDiary(); });
}

void TForm1::FillDiaryViews()
{
    noteRefreshStep("FillDiaryViews");
    // The memos still hold the days shown before: what was typed there is
    // kept before they show others.
    KeepTypedDiary();
    DiaryShownDays.clear();
    const qv::SelectedDateState& s = qv::State().Selected;
    const int mode = qv::State().Options.CalendarViewMode;
    const qv::DiaryDay selectedDay = qv::DiaryDayOf(s.SelectedYear, s.SelectedMonth, s.SelectedDay);
    const auto showDayHeading = [&] {
        const int weekday = QDate(s.SelectedYear, s.SelectedMonth, s.SelectedDay).dayOfWeek() - 1;
        TextDiary_2010->setText(diaryHeading(DesktopLocale, selectedDay, weekday, false));
        Label347_2010->setText(TextDiary_2010->text());
    };
    if (!qv::IsDiaryYear(s.SelectedYear)) {
        TransMemo2_2010->clear();
        TransMemo2_2010->setReadOnly(true);
        for (QPlainTextEdit* memo : DiaryWeekMemos) {
            memo->clear();
            memo->setReadOnly(true);
        }
        // The headings still name the day or week shown beside the grid.
        if (mode == 3)
            showDayHeading();
        else if (mode == 4)
            showDiaryWeekHeadings();
        return;
    }
    qv::DiaryStore& diary = Organiser.Diary;
    // The year buffers keep what was saved; they are read again only for a
    // new year.
    if (diary.BuffersYear != s.SelectedYear)
        loadDiaryYearBuffers(diary, s.SelectedYear);
    if (mode == 3) {
        showDayHeading();
        TransMemo2_2010->setReadOnly(false);
        TransMemo2_2010->setPlainText(diary.text(selectedDay.Year, selectedDay.Day));
        TransMemo2_2010->document()->setModified(false);
        // The memo's change wrote the count: the refresh shows the heading alone.
        Label347_2010->setText(TextDiary_2010->text());
        DiaryShownDays = {selectedDay};
    } else if (mode == 4) {
        LoadDiaryPosition();
        const auto week = qv::DiaryWeekDays(s.SelectedYear, s.SelectedMonth, s.SelectedDay);
        DiaryShownDays.assign(week.begin(), week.end());
    }
}

void TForm1::LoadDiaryPosition()
{
    if (qv::State().Options.CalendarViewMode != 4)
        return;
    const auto week = showDiaryWeekHeadings();
    for (int i = 0; i < 7; ++i) {
        const qv::DiaryDay& day = week[std::size_t(i)];
        QPlainTextEdit* memo = DiaryWeekMemos[std::size_t(i)];
        // A day the diary keeps no text for (before 2000) is shown empty and
        // takes no typing, which could never be stored.
        memo->setReadOnly(!Organiser.Diary.holds(day.Year));
        memo->setPlainText(Organiser.Diary.text(day.Year, day.Day));
        memo->document()->setModified(false);
    }
}

std::array<qv::DiaryDay, 7> TForm1::showDiaryWeekHeadings()
{
    const qv::SelectedDateState& s = qv::State().Selected;
    const auto week = qv::DiaryWeekDays(s.SelectedYear, s.SelectedMonth, s.SelectedDay);
    for (int i = 0; i < 7; ++i)
        DiaryWeekHeadings[std::size_t(i)]->setText(diaryHeading(DesktopLocale, week[std::size_t(i)], i, true));
    return week;
}

void TForm1::TransMemo2_2010Change(QObject* /*Sender*/)
{
    Label347_2010->setText(TextDiary_2010->text() + QStringLiteral(" (") +
                           QString::number(TransMemo2_2010->toPlainText().size()) + QStringLiteral("/255)"));
}

namespace {

// The memos that show the days of `shown`: the day memo for one day, the
// seven week memos for a week.
std::vector<QPlainTextEdit*> shownDiaryMemos(const TForm1& form, std::size_t shown)
{
    if (shown == 1)
        return {form.TransMemo2_2010};
    if (shown == 7)
        return {form.DiaryWeekMemos.begin(), form.DiaryWeekMemos.end()};
    return {};
}

void reportDiaryFailures(const QStringList& failures)
{
    if (!failures.isEmpty() && qv::services().messages)
        qv::services().messages->error(QStringLiteral("The diary could not be saved:\r") + failures.join(u'\r') +
                                       QStringLiteral("\rThese files keep their earlier texts."));
}

// Stores the texts of the memos into the days they show; the years from
// 2011 on whose own files need writing.
std::vector<int> storeShownDiaryTexts(TForm1& form, qv::DiaryStore& diary)
{
    const std::vector<QPlainTextEdit*> memos = shownDiaryMemos(form, form.DiaryShownDays.size());
    if (memos.empty())
        return {};
    // The buffers hold the years around the day the memos were filled for.
    const qv::DiaryDay& middle = form.DiaryShownDays[form.DiaryShownDays.size() / 2];
    if (middle.Year >= 2011 && !diary.yearBuffer(middle.Year))
        loadDiaryYearBuffers(diary, middle.Year);
    QStringList texts;
    for (QPlainTextEdit* memo : memos) {
        texts << memo->toPlainText();
        memo->document()->setModified(false);
    }
    return qv::StoreDiaryDays(diary, form.DiaryShownDays, texts);
}

} // namespace

void TForm1::KeepTypedDiary()
{
    const std::vector<QPlainTextEdit*> memos = shownDiaryMemos(*this, DiaryShownDays.size());
    if (std::none_of(memos.begin(), memos.end(), [](QPlainTextEdit* m) { return m->document()->isModified(); }))
        return;
    // At the end the memos go: what was typed goes into a file of its own
    // when the diary's files cannot take it. Each day's heading, then its text.
    QStringList typed;
    if (qv::State().Run.KeepingTypedAtEnd) {
        for (std::size_t i = 0; i < memos.size(); ++i) {
            if (!memos[i]->document()->isModified())
                continue;
            typed << (memos.size() == 1 ? TextDiary_2010->text() : DiaryWeekHeadings[i]->text());
            typed << memos[i]->toPlainText().split(u'\n');
        }
    }
    QDir().mkpath(qv::services().workFolder.path(QStringLiteral("Data\\DIARIES")));
    const std::vector<int> years = storeShownDiaryTexts(*this, Organiser.Diary);
    QStringList failures = qv::WriteDiaryFiles(Organiser.Diary, years);
    if (!failures.isEmpty() && !typed.isEmpty())
        failures << qv::KeepUnsavedText(QStringLiteral("Diary.TXT"), typed);
    reportDiaryFailures(failures);
}

void TForm1::JvToolButton53AClick(QObject* /*Sender*/)
{
    const qv::WorkFolder& folder = qv::services().workFolder;
    QDir().mkpath(folder.path(QStringLiteral("Data\\DIARIES")));
    const qv::SelectedDateState& s = qv::State().Selected;
    qv::DiaryStore& diary = Organiser.Diary;
    std::vector<int> years;
    if (qv::IsDiaryYear(s.SelectedYear)) {
        // The memos of the diary views shown; no text in the other views.
        years = storeShownDiaryTexts(*this, diary);
    } else {
        TransMemo2_2010->clear();
        for (QPlainTextEdit* memo : DiaryWeekMemos)
            memo->clear();
    }
    PlaySnapSound();
    reportDiaryFailures(qv::WriteDiaryFiles(diary, years));
}

void TForm1::PlaySnapSound()
{
    const QString snap = qv::services().workFolder.path(QStringLiteral("Sounds\\SNAP.WAV"));
    if (QFileInfo::exists(snap) && qv::services().sound)
        qv::services().sound->play(snap, qv::SoundMode::Asynchronous);
}
