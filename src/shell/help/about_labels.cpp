// The About tab's labels, the date surprise and the tray menu's "Print Form".
#include <cmath>

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>

#include "calendar/calendar_widgets.h"
#include "platform/ini_file.h"
#include "platform/services.h"
#include "printing/page_collector.h"
#include "printing/page_painter.h"
#include "shell/app_state.h"
#include "shell/clock_texts.h"
#include "shell/main_window.h"
#include "shell/system_helpers.h"
#include "wintools/system_queries.h"

namespace {

// The About labels are mouse zones over the page: a press or click on one
// reaches the page (labels pass the mouse on), which hands it to the
// label's handler. The system line is made later by the heartbeat, so the
// labels are found by name at the press.
class AboutPageMouse : public QObject {
public:
    AboutPageMouse(TForm1& form, QWidget* page) : QObject(page), form_(form), page_(page)
    {
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == page_ &&
            (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            QWidget* hit = page_->childAt(mouse->position().toPoint());
            const QString name = hit ? hit->objectName() : QString();
            if (event->type() == QEvent::MouseButtonPress)
                press(name, mouse->button());
            else if (mouse->button() == Qt::LeftButton && (name == QLatin1String("About274") ||
                                                            name == QLatin1String("About273")))
                form_.DateSurpriseClick(hit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void press(const QString& name, Qt::MouseButton button)
    {
        if (name == QLatin1String("About274"))
            form_.About274MouseDown(button);
        else if (name == QLatin1String("About83"))
            form_.About83MouseDown(button);
        else if (name == QLatin1String("About348"))
            form_.About348MouseDown(button);
        else if (name == QLatin1String("About209"))
            form_.About209MouseDown(button);
        else if (name == QLatin1String("About651"))
            form_.About651MouseDown(button);
    }

    TForm1& form_;
    QWidget* page_;
};

} // namespace

void TForm1::createAboutControls()
{
    if (About274 || !AboutTabSheet)
        return;
    About274 = qv::MakeNamedLabel(AboutTabSheet, QStringLiteral("About274"), {16, 320, 540, 17}, Qt::AlignLeft);
    // The busy-cursor zone has no text: it lies on the picture's left, on the
    // product name's line, clear of the title and of every other label.
    About209 = qv::MakeNamedLabel(AboutTabSheet, QStringLiteral("About209"), {16, 340, 130, 17}, Qt::AlignLeft);
    ProgressBar2 = new QProgressBar(AboutTabSheet);
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    ProgressBar2->setGeometry(16, 300, 540, 14);
    ProgressBar2->hide();
    new AboutPageMouse(*this, AboutTabSheet);

    if (PopupMenu1 && !Register1) {
        Register1 = new QAction(QStringLiteral("Print Form"), PopupMenu1);
        Register1->setObjectName(QStringLiteral("Register1"));
        PopupMenu1->insertAction(Close1, Register1);
        connect(Register1, &QAction::triggered, this, [this] { Register1Click(Register1); });
    }
}

void TForm1::About274MouseDown(Qt::MouseButton Button)
{
    if (qv::WindowsVersionCode() < 5)
        return;
    if (Button == Qt::RightButton)
        About274->setText(qv::GetProcessorName() + QStringLiteral(", ") + qv::GetProcessorIdentifier());
    else
        About274->clear();
}

void TForm1::About83MouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::RightButton) {
        About274->setText(QStringLiteral("v1.02 - Monday 1st June 2015 (Release 1), 8.1/7/Vista/XP"));
        return;
    }
    About274->clear();
    const QString released = qv::IniFile(qv::services().workFolder.path(QStringLiteral("news2014a.ini")))
                                 .readString(QStringLiteral("Latest"), QStringLiteral("Released"), QString());
    qv::services().messages->information(QStringLiteral("Data Files Release Date: ") + released +
                                         QStringLiteral("."));
}

void TForm1::About348MouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::RightButton) {
        if (Label371)
            Label371->show();
        return;
    }
    if (Label371)
        Label371->hide();
    qv::Services& platform = qv::services();
    const qint64 uptime = platform.system ? platform.system->uptimeMilliseconds() : 0;
    // The moment the session started, to the minute the uptime is counted in.
    const QDateTime started = qv::Now().addSecs(-qint64(std::llround(qv::UptimeDays(uptime) * 86400.0)));
    platform.messages->information(QStringLiteral("Windows session started on:\r\r") +
                                   qv::FormatClockText(DesktopLocale, QStringLiteral("dddd, d mmmm yyyy"), started) +
                                   QStringLiteral(" at ") + qv::FormatClockText(DesktopLocale, QStringLiteral("h:nn am/pm"), started));
}

void TForm1::About209MouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::RightButton)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    if (Label371)
        Label371->clear();
}

void TForm1::About651MouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::RightButton)
        Benchmark(qv::IsShiftDown() ? 2 : 1);
    else
        Benchmark(0);
}

void TForm1::DateSurpriseClick(QObject*)
{
    const qv::SelectedDateState& selected = qv::State().Selected;
    if (selected.SelectedDay != 23 || selected.SelectedMonth != 1 || selected.SelectedYear != 1971)
        return;
    qv::Services& platform = qv::services();
    const QString tune = platform.workFolder.path(QStringLiteral("On This Day\\Italy.Mid"));
    if (QFileInfo(tune).isFile() && platform.sound)
        platform.sound->play(tune, qv::SoundMode::Asynchronous);
    else
        platform.messages->warning(QStringLiteral("23 January 1971: a day someone at Quen Vradik will never forget!"));
}

void TForm1::Register1Click(QObject*)
{
    // The window's picture on one page, as wide as the page allows.
    const QImage picture = grab().toImage();
    qv::TPreviewPrinter printer;
    printer.Title = QStringLiteral("Quen Vradik 2015");
    printer.BeginDoc();
    const qv::DeviceMetrics& m = printer.metrics();
    const int margin = 100;  // 10 mm
    const int pageWidth = int(m.PageWidth * qv::PageUnitsPerInch / std::max(1, m.PixelsPerInchX));
    const int width = pageWidth - 2 * margin;
    const int height = picture.width() > 0 ? width * picture.height() / picture.width() : 0;
    printer.PageCanvas().stretchDraw(margin, -margin, margin + width, -margin - height, picture);
    printer.EndDoc();
    try {
        printer.PrintPages();
    } catch (const qv::PrinterError& e) {
        qv::services().messages->error(QString::fromUtf8(e.what()));
    }
}
