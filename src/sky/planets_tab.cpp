// The Planets tab: rise, set, transit and the present position of the eight
// bodies at home, following the clock or for a chosen date and time; a click
// on a planet in the picture opens its encyclopaedia article.
#include "sky/planets_tab.h"

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimeEdit>

#include "platform/clock.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/clock_texts.h"
#include "shell/main_window.h"
#include "shell/text_look.h"
#include "shell/web_site.h"
#include "shell/when_shown.h"
#include "sky/astronomy_tab_texts.h"
#include "sky/planets_tab_texts.h"

namespace {

using namespace qv;

// The tab's picture: read once, when the tab first shows it.
void showPlanetsPicture(TForm1& form, QLabel* picture)
{
    // The image is cached on the form and read only while it is still null, so a failed read
    // leaves it null and the next show tries again; the label gets its pixmap only once, when it
    // has none and the image has loaded.
    if (form.FPlanetsPicture.isNull())
        form.FPlanetsPicture = QImage(services().workFolder.path(QString::fromLatin1(PlanetsPictureFile)));
    if (picture->pixmap().isNull() && !form.FPlanetsPicture.isNull())
        picture->setPixmap(QPixmap::fromImage(form.FPlanetsPicture));
}

// The black band holding the two top lines is this tall, so the picture and every text placed over
// it start this far down; each text line is kPlanetLine pixels high.
constexpr int kPictureTop = 24;
constexpr int kPlanetLine = 13;
// The text columns beside the planets of the picture; the rows start at
// the tops of the picture's click regions.
constexpr int kLeftColumn = 94, kLeftWidth = 190;
constexpr int kRightColumn = 386, kRightWidth = 182;
// These tops equal the Top values of kArticleRows, so a caption sits at the top of the click
// region that opens the same body's article.
constexpr int kRowTops[4] = {9, 103, 199, 293};

// The index here is the body index passed to the engine and the row of the computed table; indexes
// 0 to 3 go in the left column and 4 onward in the right, on the same four rows.
constexpr const char* kCaptions[PlanetCount] = {"MERCURY", "VENUS",   "MARS",    "JUPITER",
                                                "SATURN",  "URANUS", "NEPTUNE", "PLUTO (Dwarf)"};
// Object names of each body's four line labels, in the order rise and set, azimuths, transit,
// position, matching Rows[k][line].
constexpr const char* kRowNames[PlanetCount][4] = {
    {"Label15", "Label16", "Label17", "Label18"}, {"Label26", "Label27", "Label28", "Label29"},
    {"Label32", "Label33", "Label34", "Label35"}, {"Label36", "Label37", "Label38", "Label39"},
    {"Label42", "Label43", "Label44", "Label45"}, {"Label46", "Label47", "Label48", "Label49"},
    {"Label51", "Label52", "Label53", "Label54"}, {"Label56", "Label57", "Label58", "Label59"},
};

// The lines in white, the planets' names in bold yellow.
enum class PlanetText { Line, Caption };

// Creates a child label at a fixed place in page coordinates; captions are bold yellow and lines
// are plain white, both at size 10.
QLabel* makePlanetLabel(QWidget* parent, const QString& name, const QRect& geometry, PlanetText look)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    if (look == PlanetText::Caption)
        SetTextLook(label, QColor(0xFF, 0xD0, 0x00), 10, true);
    else
        SetTextLook(label, Qt::white, 10);
    return label;
}

// Joins the long date and the clock time with " at ", choosing the 24-hour or am/pm pattern from
// the flag.
QString DateLine(const LocaleNames& Locale, const QDateTime& Moment, bool Use24Hour)
{
    return FormatClockText(Locale, QStringLiteral("dddd, d mmmm yyyy"), Moment) + QStringLiteral(" at ") +
           FormatClockText(Locale, Use24Hour ? QStringLiteral("hh:nn") : QStringLiteral("h:nn am/pm"), Moment);
}

} // namespace

using namespace qv;

// Builds every control at fixed positions, lays the pickers out from the right edge, and starts in
// the follow-the-clock mode with the pickers and "NOW" hidden.
PlanetsTabPage::PlanetsTabPage(TForm1& form, QWidget* page) : QObject(page), form_(form)
{
    setObjectName(QStringLiteral("PlanetsTabPage"));
    Shape1 = new QFrame(page);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(0, 0, 576, kPictureTop);
    Shape1->setStyleSheet(QStringLiteral("background:black;"));
    Label12 = makePlanetLabel(page, QStringLiteral("Label12"), {4, 0, 400, 12}, PlanetText::Line);
    Label11 = makePlanetLabel(page, QStringLiteral("Label11"), {4, 12, 400, 12}, PlanetText::Line);
    Label12->setCursor(Qt::PointingHandCursor);
    Label11->setCursor(Qt::PointingHandCursor);
    Label11->setToolTip(QStringLiteral("Click to choose a date and time"));

    DateTimePicker6 = new QDateEdit(page);
    DateTimePicker6->setObjectName(QStringLiteral("DateTimePicker6"));
    DateTimePicker6->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateTimePicker6->setDateRange(QDate(1753, 1, 1), QDate(2150, 12, 31));
    DateTimePicker7 = new QTimeEdit(page);
    DateTimePicker7->setObjectName(QStringLiteral("DateTimePicker7"));
    DateTimePicker7->setDisplayFormat(QStringLiteral("h:mm"));
    Button2 = new QPushButton(QStringLiteral("NOW"), page);
    Button2->setObjectName(QStringLiteral("Button2"));
    // The pickers and "NOW" at the band's right end, as wide as their
    // contents need in the window's font.
    int right = 576 - 2;
    // "NOW" is sized to its text plus 16 pixels of padding; the pickers take their size hints.
    Button2->setFixedWidth(Button2->fontMetrics().horizontalAdvance(Button2->text()) + 16);
    // The controls are placed right to left from x 574, each ending 2 pixels left of the previous
    // one. For example, a 50-pixel "NOW" lands at x 524 and moves right to 522 for the time
    // picker.
    for (QWidget* control : std::initializer_list<QWidget*>{Button2, DateTimePicker7, DateTimePicker6}) {
        const int width = control == Button2 ? Button2->width() : control->sizeHint().width();
        control->setGeometry(right - width, 1, width, 22);
        right -= width + 2;
    }
    // The two lines end where the pickers begin.
    Label12->resize(right - 4, Label12->height());
    // Both labels start at x 4, so a width of right − 4 makes them end exactly where the leftmost
    // picker begins.
    Label11->resize(right - 4, Label11->height());
    DisplayPlanets = new QPushButton(QStringLiteral("Display"), page);
    DisplayPlanets->setObjectName(QStringLiteral("DisplayPlanets"));
    // Hidden and placed off the page, so it is never clicked by hand; only its clicked connection
    // to DisplayPlanetsClick matters.
    DisplayPlanets->setGeometry(-200, -200, 75, 25);
    DisplayPlanets->hide();  // never seen: it only carries the display's handler
    // With these hidden, chosenTimeMode is false and the tab follows the clock until the home line
    // is clicked.
    for (QWidget* hidden : std::initializer_list<QWidget*>{DateTimePicker6, DateTimePicker7, Button2})
        hidden->hide();

    PlanetsImg = new QLabel(page);
    PlanetsImg->setObjectName(QStringLiteral("PlanetsImg"));
    PlanetsImg->setGeometry(0, kPictureTop, 568, 408);
    PlanetsImg->setStyleSheet(QStringLiteral("background:black;"));
    // The picture is read lazily on the label's first show rather than while the tab is built.
    qv::OnShow(PlanetsImg, [&form, picture = PlanetsImg] { showPlanetsPicture(form, picture); });
    PlanetsImg->setCursor(Qt::PointingHandCursor);

    for (int k = 0; k < PlanetCount; ++k) {
        const bool left = k < 4;
        const int x = left ? kLeftColumn : kRightColumn;
        const int width = left ? kLeftWidth : kRightWidth;
        // k % 4 gives bodies k and k + 4 the same row. For example, k = 2 gives a caption top of
        // 24 + 199 + 4 = 227, and its four lines start at 240, 253, 266 and 279.
        const int top = kPictureTop + kRowTops[k % 4] + 4;
        Captions[std::size_t(k)] = makePlanetLabel(page, QStringLiteral("PlanetCaption%1").arg(k + 1),
                                             {x, top, width, kPlanetLine}, PlanetText::Caption);
        Captions[std::size_t(k)]->setText(QString::fromLatin1(kCaptions[k]));
        for (int line = 0; line < 4; ++line)
            Rows[std::size_t(k)][std::size_t(line)] =
                makePlanetLabel(page, QString::fromLatin1(kRowNames[k][line]),
                          {x, top + (line + 1) * kPlanetLine, width, kPlanetLine}, PlanetText::Line);
    }
    // The texts lie over the picture; clicks on them are the picture's.
    for (const auto& row : Rows)
        for (QLabel* label : row)
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The texts are created after the picture and lie on top of it; letting mouse presses pass
    // through sends them to PlanetsImg, whose filter maps them to articles.
    for (QLabel* label : Captions)
        label->setAttribute(Qt::WA_TransparentForMouseEvents);

    // One filter serves all three widgets; eventFilter tells them apart by the watched pointer.
    for (QObject* watched : std::initializer_list<QObject*>{Label12, Label11, PlanetsImg})
        watched->installEventFilter(this);
    // Each handler reaches the controls through form.PlanetsTab. That pointer is assigned only
    // after this constructor returns, which is fine because the signals fire later.
    QObject::connect(Button2, &QPushButton::clicked, &form, [&form] { form.Button2Click(form.PlanetsTab->Button2); });
    QObject::connect(DisplayPlanets, &QPushButton::clicked, &form,
                     [&form] { form.DisplayPlanetsClick(form.PlanetsTab->DisplayPlanets); });
    QObject::connect(DateTimePicker6, &QDateEdit::dateChanged, &form,
                     [&form] { form.DateTimePicker6Change(form.PlanetsTab->DateTimePicker6); });
    QObject::connect(DateTimePicker7, &QTimeEdit::timeChanged, &form,
                     [&form] { form.DateTimePicker7Change(form.PlanetsTab->DateTimePicker7); });
    // setMoment blocks the pickers' signals, so no change handler runs here while form.PlanetsTab
    // is still unassigned.
    setMoment(Now());
}

// Only mouse presses are acted on. The base result is returned, so the event still reaches its
// widget.
bool PlanetsTabPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == Label12)
            form_.Label12Click(Label12);
        else if (watched == Label11)
            form_.Label11Click(Label11);
        else if (watched == PlanetsImg) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->position().toPoint();
            // The position is relative to PlanetsImg, which is the frame PlanetArticlePath's
            // bounds are measured in.
            form_.PlanetsImgMouseDown(mouse->button(), at.x(), at.y());
        }
    }
    return QObject::eventFilter(watched, event);
}

void PlanetsTabPage::setMoment(const QDateTime& Moment)
{
    // The blockers restore signal delivery when they go out of scope, so later edits by the user
    // still recompute.
    const QSignalBlocker quietDate(DateTimePicker6);
    const QSignalBlocker quietTime(DateTimePicker7);
    DateTimePicker6->setDate(Moment.date());
    // Seconds are dropped to match the picker's "h:mm" display.
    DateTimePicker7->setTime(QTime(Moment.time().hour(), Moment.time().minute()));
}

bool PlanetsTabPage::chosenTimeMode() const
{
    // isHidden reflects the explicit hide or show, so the mode reads correctly even while the tab
    // page itself is not visible.
    return !DateTimePicker6->isHidden();
}

PlanetsTabPage* TForm1::planetsTab()
{
    // The page object is made on first use and is owned, as a QObject child, by the tab sheet.
    if (!PlanetsTab)
        PlanetsTab = new PlanetsTabPage(*this, PlanetsTabSheet);
    return PlanetsTab;
}

void TForm1::DisplayPlanetsClick(QObject* /*Sender*/)
{
    PlanetsTabPage& tab = *planetsTab();
    AppState& state = State();
    const QDate date = tab.DateTimePicker6->date();
    const QTime time = tab.DateTimePicker7->time();
    // In clock mode the date line is left as it is; only a chosen moment rewrites it from the
    // pickers.
    if (tab.chosenTimeMode())
        tab.Label12->setText(DateLine(DesktopLocale, QDateTime(date, time), state.Home.Use24HourClock));

    PlanetsMoment moment;
    moment.Year = date.year();
    moment.Month = date.month();
    moment.Day = date.day();
    moment.Hour = time.hour();
    moment.Minute = time.minute();
    PlanetTable table;
    // Table entry k feeds Rows[k], in the same order as the labels' four lines.
    ComputePlanetTable(AstronomyEngine, state.Home, DesktopLocale, moment, table);
    for (int k = 0; k < PlanetCount; ++k) {
        const PlanetLines& lines = table[std::size_t(k)];
        const auto& labels = tab.Rows[std::size_t(k)];
        labels[0]->setText(QString::fromStdString(lines.RiseSet));
        labels[1]->setText(QString::fromStdString(lines.Azimuths));
        labels[2]->setText(QString::fromStdString(lines.Transit));
        labels[3]->setText(QString::fromStdString(lines.Position));
    }
}

// Toggles the mode. If the tab is following the clock, the pickers and "NOW" appear and the
// function returns without recomputing. If a time was chosen, all three are hidden, the pickers
// are reset to now, and the table is recomputed once.
void TForm1::Label11Click(QObject* /*Sender*/)
{
    PlanetsTabPage& tab = *planetsTab();
    const bool show = tab.DateTimePicker6->isHidden();
    tab.DateTimePicker6->setVisible(show);
    tab.DateTimePicker7->setVisible(show);
    if (tab.Button2->isHidden()) {
        tab.Button2->show();
        return;
    }
    tab.Button2->hide();
    const QDateTime now = Now();
    // Signals are blocked here, so the explicit DisplayPlanetsClick below is the only recompute.
    tab.setMoment(now);
    tab.Label12->setText(DateLine(DesktopLocale, now, State().Home.Use24HourClock));
    DisplayPlanetsClick(tab.Label11);
}

// Stays in chosen mode, so DisplayPlanetsClick also rewrites the date line from the reset pickers.
void TForm1::Button2Click(QObject* /*Sender*/)
{
    PlanetsTabPage& tab = *planetsTab();
    tab.setMoment(Now());
    DisplayPlanetsClick(tab.Button2);
}

void TForm1::Label12Click(QObject* Sender)
{
    // A click on the date line recomputes for the moment currently held by the pickers.
    DisplayPlanetsClick(Sender);
}

void TForm1::DateTimePicker6Change(QObject* Sender)
{
    // Every date edit recomputes at once.
    DisplayPlanetsClick(Sender);
}

void TForm1::DateTimePicker7Change(QObject* Sender)
{
    // Every time edit recomputes at once.
    DisplayPlanetsClick(Sender);
}

void TForm1::PlanetsImgMouseDown(Qt::MouseButton /*Button*/, int X, int Y)
{
    // Any mouse button counts; a click outside every article region gives an empty path and opens
    // nothing.
    const std::string_view path = PlanetArticlePath(X, Y);
    if (!path.empty())
        OpenWebSite(QString::fromLatin1(EncyclopaediaHost.data(), qsizetype(EncyclopaediaHost.size())) +
                    QString::fromLatin1(path.data(), qsizetype(path.size())));
}

void TForm1::ShowPlanetsPicture()
{
    // Form-level entry that loads the picture, creating the tab page first if needed.
    showPlanetsPicture(*this, planetsTab()->PlanetsImg);
}
