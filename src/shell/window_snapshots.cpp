// The main window's own keys (Esc, Shift+Esc, Shift+F1 snapshots, Ctrl+Tab from
// every control, and its date boxes' clicks) and the About tab's benchmark.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProgressBar>
#include <QTimer>

#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/benchmark.h"
#include "shell/date_box_input.h"
#include "shell/main_window.h"

namespace {

// The form sees every key of its controls first, as with a key preview.
class FormKeyPreview : public QObject {
public:
    explicit FormKeyPreview(TForm1& form) : QObject(&form), form_(form) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != &form_)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+Tab and Ctrl+Shift+Tab step through the pages from every
        // control, before a control can take them for its own (a combo box
        // searches its items for a tab, a text box types one).
        QWidget* pages = form_.PageControl1;
        if (pages && widget != pages && isPageStepKey(*key)) {
            QApplication::sendEvent(pages, key);
            return true;
        }
        return form_.FormKeyDown(key->key(), key->modifiers());
    }

private:
    static bool isPageStepKey(const QKeyEvent& key)
    {
        return (key.modifiers() & Qt::ControlModifier) && (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab);
    }

    TForm1& form_;
};

} // namespace

void TForm1::installFormKeys()
{
    if (!qApp || findChild<QObject*>(QStringLiteral("FormKeyPreview"), Qt::FindDirectChildrenOnly))
        return;
    (new FormKeyPreview(*this))->setObjectName(QStringLiteral("FormKeyPreview"));
    qv::InstallDateBoxInput(*this);
}

bool TForm1::FormKeyDown(int Key, Qt::KeyboardModifiers Shift)
{
    const bool shift = Shift.testFlag(Qt::ShiftModifier);
    if (Key == Qt::Key_Escape && shift) {
        TakeSnapshot(false);
        return true;
    }
    if (Key == Qt::Key_F1 && shift) {
        TakeSnapshot(true);
        return true;
    }
    if (Key == Qt::Key_Escape) {
        close();
        return true;
    }
    // The title bars of this desktop have no help button: F1 asks for the
    // help of the page in view, as that button did.
    if (Key == Qt::Key_F1 && Shift == Qt::NoModifier) {
        CaptionHelpClick();
        return true;
    }
    return false;
}

QString TForm1::TakeSnapshot(bool Jpeg)
{
    qv::Services& platform = qv::services();
    QWidget* target = QApplication::activeWindow();
    if (!target || !target->isVisible())
        target = this;
    const QImage image = target->grab().toImage();

    // The folder is made when missing rather than failing the snapshot.
    const QString folder = platform.workFolder.path(QStringLiteral("Snapshots"));
    QDir().mkpath(folder);
    const QString name = QStringLiteral("QVSNAP_") + qv::Now().toString(QStringLiteral("ddMMyy_hhmmss")) +
                         (Jpeg ? QStringLiteral(".JPG") : QStringLiteral(".BMP"));
    const QString path = folder + QLatin1Char('/') + name;
    constexpr int kJpegQuality = 100;
    if (image.isNull() || !image.save(path, Jpeg ? "JPEG" : "BMP", Jpeg ? kJpegQuality : -1)) {
        platform.messages->error(QStringLiteral("Unable to save the snapshot ") + path + QLatin1Char('.'));
        return {};
    }
    if (Jpeg)
        QGuiApplication::clipboard()->setImage(image);
    const QString sound = platform.workFolder.path(QStringLiteral("Sounds\\SNAP.WAV"));
    if (platform.sound && QFileInfo(sound).isFile())
        platform.sound->play(sound, qv::SoundMode::Asynchronous);
    const QString format = Jpeg ? QStringLiteral("JPEG") : QStringLiteral("BITMAP");
    if (platform.messages->information(QStringLiteral("Snapshot successfully taken in ") + format +
                                           QStringLiteral(" format!\r\rImage can be found at the following "
                                                          "location: \r") +
                                           QDir::toNativeSeparators(qv::resolvePath(path)) +
                                           QStringLiteral("\r\rClick the OK button below to view the snapshot."),
                                       qv::mbOK | qv::mbCancel) == qv::mrOk &&
        platform.shell)
        platform.shell->openFile(path);
    return path;
}

void TForm1::Benchmark(int Mode)
{
    if (BenchmarkRunning || !ProgressBar2)
        return;
    BenchmarkRunning = true;
    const qv::BenchmarkMode mode = qv::BenchmarkModeOf(Mode);
    ProgressBar2->setRange(0, mode.Years);
    ProgressBar2->setValue(0);
    ProgressBar2->show();

    // One year per turn of the event loop, so the window keeps answering;
    // only the computations are timed.
    struct Run {
        qv::HomeState home;
        int year;
        qint64 nanoseconds = 0;
    };
    auto run = std::make_shared<Run>(Run{qv::State().Home, mode.FirstYear});
    auto* ticker = new QTimer(this);
    ticker->setInterval(0);
    connect(ticker, &QTimer::timeout, this, [this, Mode, mode, run, ticker] {
        QElapsedTimer timer;
        timer.start();
        qv::BenchmarkYear(run->home, qv::State().AstroLib, DesktopLocale, run->year, Mode);
        run->nanoseconds += timer.nsecsElapsed();
        ++run->year;
        ProgressBar2->setValue(run->year - mode.FirstYear);
        if (run->year < mode.FirstYear + mode.Years)
            return;
        ticker->stop();
        ticker->deleteLater();
        ProgressBar2->hide();
        raise();
        BenchmarkRunning = false;
        qv::services().messages->warning(qv::BenchmarkResultText(Mode, double(run->nanoseconds) / 1e9));
    });
    ticker->start();
}
