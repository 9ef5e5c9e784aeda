// The small commands that jump between pages (the Mini page's toolbar and
// lines, the Calendar page's next-event line), the compact Location view
// and the window's re-centring commands.
#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVariant>

#include "core/calendar.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/window_client_placement.h"
#include "shell/mouse_press_filter.h"
#include "shell/page_placement.h"

namespace {

// A page opened by a command: the tabs on their rows, then the page.
void jumpTo(TForm1& form, int page)
{
    form.PageControl1->setMultiLine(true);
    form.PageControl1->setCurrentIndex(page);
}

// The window height of the compact Location view set by its command.
constexpr int kCompactCommandHeight = 170;

// Connects the page jumps of the controls of a page that later features
// make, once each, when the page is first shown.
const char* const kWiredProperty = "qvPageJumpWired";

bool takeForWiring(QObject* control)
{
    if (!control || control->property(kWiredProperty).toBool())
        return false;
    control->setProperty(kWiredProperty, true);
    return true;
}

QSize screenSizeOf(const QWidget& window)
{
    const QScreen* s = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize(qv::PagePlacementWidth, qv::PlacementScreenHeight);
}

} // namespace

void TForm1::wirePageJumps()
{
    using Click = void (TForm1::*)(QObject*);
    struct Jump {
        const char* name;
        Click click;
    };
    static constexpr Jump kToolbar[] = {
        {"ToolButton2", &TForm1::ToolButton2Click},   {"ToolButton3", &TForm1::ToolButton3Click},
        {"ToolButton4", &TForm1::ToolButton4Click},   {"ToolButton5", &TForm1::ToolButton5Click},
        {"ToolButton6", &TForm1::ToolButton6Click},   {"ToolButton7", &TForm1::ToolButton7Click},
        {"ToolButton8", &TForm1::ToolButton8Click},   {"ToolButton10", &TForm1::ToolButton10Click},
        {"ToolButton11", &TForm1::ToolButton11Click}, {"ToolButton12", &TForm1::ToolButton12Click},
    };
    for (const Jump& jump : kToolbar) {
        auto* button = QVOriginalTabSheet->findChild<QAbstractButton*>(QString::fromLatin1(jump.name));
        if (takeForWiring(button))
            connect(button, &QAbstractButton::clicked, this, [this, button, click = jump.click] {
                (this->*click)(button);
            });
    }
    auto pressed = [this](QWidget* page, const char* name, void (TForm1::*handler)(Qt::MouseButton)) {
        QWidget* control = page->findChild<QWidget*>(QString::fromLatin1(name));
        if (takeForWiring(control))
            qv::OnMousePress(control, [this, handler](Qt::MouseButton button) { (this->*handler)(button); });
    };
    pressed(QVOriginalTabSheet, "Label448", &TForm1::Label448MouseDown);
    pressed(CalendarTabSheet, "Label279", &TForm1::Label279MouseDown);
    pressed(CalendarTabSheet, "StarSignImage", &TForm1::StarSignImageMouseDown);
    pressed(LocationTabSheet, "Label494", &TForm1::Label494MouseDown);
    QWidget* moonBar = QVOriginalTabSheet->findChild<QWidget*>(QStringLiteral("Label446"));
    if (takeForWiring(moonBar))
        qv::OnMousePress(moonBar, [this, moonBar](Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                Label446Click(moonBar);
        });
}

void TForm1::ToolButton2Click(QObject*) { jumpTo(*this, PageCalendar); }
void TForm1::ToolButton3Click(QObject*) { jumpTo(*this, PageMoonPhases); }
void TForm1::ToolButton4Click(QObject*) { jumpTo(*this, PageEvents); }
void TForm1::ToolButton5Click(QObject*) { jumpTo(*this, PageOnThisDay); }
void TForm1::ToolButton6Click(QObject*) { jumpTo(*this, PageAstronomy); }
void TForm1::ToolButton7Click(QObject*) { jumpTo(*this, PageLocation); }
void TForm1::ToolButton8Click(QObject*) { jumpTo(*this, PageClocks); }

void TForm1::ToolButton10Click(QObject* Sender)
{
    // In the Julian view the button makes the one-year Julian calendar page
    // and the Mini page stays.
    if (qv::JulianMode) {
        OneYearJulianCalendar360Click(Sender);
        return;
    }
    jumpTo(*this, PageReports);
}

void TForm1::ToolButton11Click(QObject*) { jumpTo(*this, PageSun); }
void TForm1::ToolButton12Click(QObject*) { jumpTo(*this, PageHelp); }

void TForm1::Label448MouseDown(Qt::MouseButton) { jumpTo(*this, PageEvents); }
void TForm1::Label446Click(QObject*) { jumpTo(*this, PageAstronomy); }

void TForm1::Label279MouseDown(Qt::MouseButton)
{
    // The one jump that leaves the tab rows as they are.
    PageControl1->setCurrentIndex(PageEvents);
}

void TForm1::Label494MouseDown(Qt::MouseButton Button)
{
    if (Button != Qt::RightButton)
        return;
    CompactLocationView = true;
    setFixedSize(width(), kCompactCommandHeight);
}

void TForm1::StarSignImageMouseDown(Qt::MouseButton Button)
{
    if (Button != Qt::RightButton)
        return;
    const QSize screen = screenSizeOf(*this);
    // By its client area, as the start and the pages place the window.
    qv::PlaceClientArea(*this, QPoint(qv::CentredLeft(screen.width(), width()),
                                      qv::CentredTop(screen.height(), TaskbarTopOffset, false)));
}

void TForm1::FormDblClick(QObject*)
{
    // A fixed place, not a centring: half the client size from the corner.
    move(width() / 2, height() / 2);
}

void TForm1::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Only the form's own surface, outside the page control.
    if (!childAt(event->position().toPoint())) {
        FormDblClick(this);
        event->accept();
        return;
    }
    QMainWindow::mouseDoubleClickEvent(event);
}
