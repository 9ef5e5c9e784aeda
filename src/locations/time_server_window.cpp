#include "locations/time_server_window.h"

#include <algorithm>
#include <cmath>

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTimer>

#include "platform/ini_file.h"
#include "platform/message_boxes.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "shell/clock_texts.h"
#include "shell/main_window.h"

namespace qv {

namespace {

const QString kMemoSection = QStringLiteral("Default");
// The servers offered when TIMESERVER.TXT is missing; the first is the
// combo box's first text.
const char* const kBuiltInServers[] = {"pool.ntp.org", "time.google.com", "time.cloudflare.com"};

QString WorkFile(const char* Name)
{
    return services().workFolder.path(QLatin1String(Name));
}

double ReadRealKey(const IniFile& ini, const char* Key, double Default)
{
    bool ok = false;
    const double value = ini.readString(kMemoSection, QLatin1String(Key), QString()).trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : Default;
}

// Reals as the window writes them: "." and at least one decimal.
QString RealText(double Value)
{
    QString text = QString::number(Value, 'f', 6);
    while (text.endsWith(u'0') && !text.endsWith(QStringLiteral(".0")))
        text.chop(1);
    return text;
}

} // namespace

QString TimeMemoTime(const QDateTime& Moment)
{
    const QDate d = Moment.date();
    const QTime t = Moment.time();
    return QString::asprintf("%02d-%02d-%04d %02d:%02d:%02d.%03d", d.day(), d.month(), d.year(), t.hour(),
                             t.minute(), t.second(), t.msec());
}

QString TimeMemoResultLine(const QDateTime& UtcNow, const QDateTime& ServerUtc, double Offset, double Delay,
                           const QString& Sync)
{
    return TimeMemoTime(UtcNow) + QStringLiteral(" | ") + TimeMemoTime(ServerUtc) + QStringLiteral(" | ") +
           QString::asprintf("%8.2f", Offset) + QStringLiteral(" | ") + QString::asprintf("%5.2f", Delay) +
           QStringLiteral(" | ") + Sync;
}

QString TimeMemoErrorLine(const QDateTime& UtcNow)
{
    return TimeMemoTime(UtcNow) + QStringLiteral(" Server or connection error!");
}

QString TimeStampText(const QDateTime& Local)
{
    return FormatClockText(EnglishLocaleNames(), QStringLiteral("dddd, d mmmm yyyy \"at\" h:nn:ss"), Local);
}

void ReadTimeStamp(QString& Text)
{
    QStringList lines;
    if (readTextLines(WorkFile("TIMESTAMP.TXT"), lines) && !lines.isEmpty())
        Text = lines.first().left(255);
    else
        Text = QStringLiteral("Not known!");
}

TimeMemoSettings ReadTimeMemoIni(const QString& Path, const QString& DefaultHost)
{
    const IniFile ini(Path);
    TimeMemoSettings s;
    s.RefRate = ini.readInteger(kMemoSection, QStringLiteral("RefRate"), s.RefRate);
    s.SyncEvery = ini.readInteger(kMemoSection, QStringLiteral("SyncEvery"), s.SyncEvery);
    s.MinSync = ReadRealKey(ini, "MinSync", s.MinSync);
    s.MaxSync = ReadRealKey(ini, "MaxSync", s.MaxSync);
    s.NTPhost = ini.readString(kMemoSection, QStringLiteral("NTPhost"), DefaultHost).trimmed().left(255);
    if (s.NTPhost.isEmpty())
        s.NTPhost = DefaultHost;
    return s;
}

void WriteTimeMemoIni(const QString& Path, const TimeMemoSettings& s)
{
    IniFile ini(Path);
    ini.beginUpdate();
    ini.writeInteger(kMemoSection, QStringLiteral("RefRate"), s.RefRate);
    ini.writeInteger(kMemoSection, QStringLiteral("SyncEvery"), s.SyncEvery);
    ini.writeString(kMemoSection, QStringLiteral("MinSync"), RealText(s.MinSync));
    ini.writeString(kMemoSection, QStringLiteral("MaxSync"), RealText(s.MaxSync));
    ini.writeString(kMemoSection, QStringLiteral("NTPhost"), s.NTPhost);
    ini.writeString(kMemoSection, QStringLiteral("FileName"), QStringLiteral("TIMEMEMO.TXT"));
    ini.writeBool(kMemoSection, QStringLiteral("RecFile"), true);
    ini.writeBool(kMemoSection, QStringLiteral("AutoSync"), true);
    ini.commit();
}

} // namespace qv

using namespace qv;

TAtomicForm::TAtomicForm(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AtomicForm"));
    setWindowTitle(QStringLiteral("Atomic Clock Synchronization"));
    setFixedSize(334, 134);

    auto label = [this](const char* name, const QRect& place) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(place);
        return l;
    };
    Label2 = label("Label2", {8, 9, 124, 17});
    Label2->setText(QStringLiteral("Atomic Clock Server:"));
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setMaxVisibleItems(17);
    ComboBox1->setGeometry(136, 6, 190, 22);
    for (const char* server : kBuiltInServers)
        ComboBox1->addItem(QLatin1String(server));
    ComboBox1->setCurrentIndex(0);

    JvBitBtn1 = new QPushButton(QStringLiteral("Show Time"), this);
    JvBitBtn1->setObjectName(QStringLiteral("JvBitBtn1"));
    JvBitBtn1->setGeometry(8, 33, 154, 25);
    JvBitBtn2 = new QPushButton(QStringLiteral("Set Time"), this);
    JvBitBtn2->setObjectName(QStringLiteral("JvBitBtn2"));
    JvBitBtn2->setGeometry(172, 33, 154, 25);
    connect(JvBitBtn1, &QPushButton::clicked, this, [this] { JvBitBtn1Click(); });
    connect(JvBitBtn2, &QPushButton::clicked, this, [this] { JvBitBtn2Click(); });

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setGeometry(8, 63, 318, 40);
    Label3 = label("Label3", {12, 65, 310, 17});
    Label4 = label("Label4", {12, 83, 310, 17});
    QPalette green = Label3->palette();
    green.setColor(QPalette::WindowText, QColor(0, 128, 0));
    Label3->setPalette(green);
    QPalette navy = Label4->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Label4->setPalette(navy);
    Label1 = label("Label1", {8, 109, 318, 17});
    Label1->setAlignment(Qt::AlignCenter);

    // Below the visible area, as the heading of the log's columns.
    Label8 = label("Label8", {8, 140, 640, 14});
    Label8->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Label8->setText(
        QStringLiteral("Local PC Time UT        | NTP Server Time UT      | Offset   | Delay | Sync. "));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setGeometry(8, 156, 640, 100);
    Memo1->hide();

    FormCreate();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->availableGeometry();
        move(desktop.x() + (desktop.width() - width()) / 2, desktop.y() + (desktop.height() - height()) / 2);
    }
}

TAtomicForm::~TAtomicForm() = default;

void TAtomicForm::FormCreate()
{
    Label3->clear();
    Label4->clear();
    QStringList servers;
    if (readTextLines(WorkFile("TIMESERVER.TXT"), servers)) {
        QStringList names;
        for (const QString& line : servers)
            if (!line.trimmed().isEmpty() && names.size() < 1000)
                names.append(line.trimmed().left(255));
        if (!names.isEmpty()) {
            ComboBox1->clear();
            ComboBox1->addItems(names);
            ComboBox1->setCurrentIndex(0);
        }
    }
    Memo = ReadTimeMemoIni(WorkFile("TIMEMEMO.INI"), ComboBox1->currentText());
    ComboBox1->setEditText(Memo.NTPhost);
    const QStringList arguments = QCoreApplication::arguments();
    HideWindow = arguments.mid(1).contains(QStringLiteral("-d"));
    QString stamp;
    ReadTimeStamp(stamp);
    Label1->setText(QStringLiteral("Synchronized: ") + stamp);
}

void TAtomicForm::FormClose()
{
    Memo.NTPhost = ComboBox1->currentText().trimmed().left(255);
    WriteTimeMemoIni(WorkFile("TIMEMEMO.INI"), Memo);
    Label3->clear();
    Label4->clear();
}

void TAtomicForm::log(const QString& Line)
{
    QFile file(WorkFile("TIMEMEMO.TXT"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(Line.toUtf8() + "\r\n");
}

void TAtomicForm::addToMemo(const QString& Line)
{
    Memo1->appendPlainText(Line);
}

void TAtomicForm::startQuery()
{
    SNTP.TargetHost = ComboBox1->currentText().trimmed();
    // TIMEMEMO.INI's limits: a negative or zero MaxSync is no limit anyone meant.
    SNTP.MinSyncDiff = std::max(0.0, Memo.MinSync);
    SNTP.MaxSyncDiff = Memo.MaxSync > 0 ? Memo.MaxSync : TimeMemoSettings().MaxSync;
    log(QStringLiteral("NTP Server : ") + SNTP.TargetHost);
    Label3->setPalette(palette());
    Label3->setText(QStringLiteral("Asking ") + SNTP.TargetHost.left(60) + QStringLiteral(" ..."));
    Label4->clear();
    JvBitBtn1->setEnabled(false);
    JvBitBtn2->setEnabled(false);
}

void TAtomicForm::queryEnded()
{
    JvBitBtn1->setEnabled(true);
    JvBitBtn2->setEnabled(true);
    const int lines = Memo1->document()->blockCount();
    if (lines > 0 && lines % 100 == 0) {
        QTextCursor cursor(Memo1->document());
        cursor.movePosition(QTextCursor::Start);
        cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, 50);
        cursor.removeSelectedText();
    }
}

void TAtomicForm::showFailure()
{
    // The failure where the user looks, not only in the hidden log: the
    // last result does not stay on screen as if it were this one.
    const QString line = TimeMemoErrorLine(Now().toUTC());
    addToMemo(line);
    log(line);
    Label3->setPalette(warningPalette());
    Label3->setText(QStringLiteral("No time from ") + SNTP.TargetHost.left(60) + QStringLiteral(":"));
    Label4->setText(QStringLiteral("Server or connection error! (") + SntpFailureText(SNTP.Answered, SNTP.LastCheck)
                    + QLatin1Char(')'));
}

bool TAtomicForm::beyondMaxSync(double Offset) const
{
    return std::fabs(Offset) > SNTP.MaxSyncDiff;
}

QPalette TAtomicForm::warningPalette() const
{
    QPalette red = Label3->palette();
    red.setColor(QPalette::WindowText, QColor(192, 0, 0));
    return red;
}

void TAtomicForm::flagBeyondMaxSync()
{
    Label3->setPalette(warningPalette());
    Label3->setText(QStringLiteral("Offset beyond MaxSync (") + QString::number(SNTP.MaxSyncDiff)
                    + QStringLiteral(" s): check the server!"));
}

void TAtomicForm::JvBitBtn1Click()
{
    if (SNTP.Running())
        return;
    startQuery();
    SNTP.Query([this](bool Ok) { showTimeEnded(Ok); });
}

void TAtomicForm::showTimeEnded(bool Ok)
{
    if (Ok) {
        const QDateTime now = Now();
        const QString line = TimeMemoResultLine(now.toUTC(), SNTP.NTPTime, SNTP.NTPOffset, SNTP.NTPDelay, QString());
        Label3->setPalette(palette());
        Label3->setText(QStringLiteral("PC Time: ") + TimeMemoTime(now));
        Label4->setText(QStringLiteral("NT Time: ") + TimeMemoTime(now.addMSecs(qint64(std::llround(SNTP.NTPOffset * 1000)))) +
                        QStringLiteral(", Difference: ") + QString::asprintf("%1.3f", SNTP.NTPOffset) +
                        QStringLiteral("s"));
        if (beyondMaxSync(SNTP.NTPOffset))
            flagBeyondMaxSync();
        addToMemo(line);
        log(line);
    } else {
        showFailure();
    }
    queryEnded();
}

void TAtomicForm::JvBitBtn2Click()
{
    if (SNTP.Running())
        return;
    startQuery();
    SNTP.Query([this](bool Ok) { setTimeEnded(Ok); });
}

void TAtomicForm::setTimeEnded(bool Ok)
{
    if (!Ok) {
        showFailure();
        queryEnded();
        return;
    }
    const double offset = SNTP.NTPOffset;
    bool set = false;
    bool refused = false;
    if (beyondMaxSync(offset)) {
        // Far off: likely a fault of the server or of the way to it. The
        // user decides, seeing how far.
        refused = !Interactive
                  || services().messages->confirm(
                         QStringLiteral("The time server's time differs from the PC clock by ")
                         + QString::asprintf("%1.3f", offset) + QStringLiteral(" seconds, more than MaxSync (")
                         + QString::number(SNTP.MaxSyncDiff) + QStringLiteral(" seconds).\r\rServer time (UT): ")
                         + TimeMemoTime(SNTP.NTPTime) + QStringLiteral("\r\rSet the PC clock to it anyway?"),
                         mbYes | mbNo, this)
                         != mrYes;
    }
    if (!refused)
        set = SNTP.SetClockBy(offset);
    showSetResult(set, offset);
    if (!set && !refused && Interactive) {
        if (SNTP.LastSet == ClockSetResult::NotPermitted)
            services().messages->warning(
                QStringLiteral("The PC clock was not set: changing the system time needs administrator "
                               "rights on this system.\r\rThe time server's time is shown above."),
                mbOK, this);
        else
            services().messages->warning(
                QStringLiteral("The PC clock was not set: the system refused to change the time.\r\rThe time "
                               "server's time is shown above."),
                mbOK, this);
    }
    queryEnded();
}

void TAtomicForm::showSetResult(bool Set, double Offset)
{
    const QDateTime now = Now();
    const QString serverNow = TimeMemoTime(Set ? now : now.addMSecs(qint64(std::llround(Offset * 1000))));
    Label3->setPalette(palette());
    Label3->setText(QStringLiteral("PC Time: ") + TimeMemoTime(now));
    if (Set) {
        Label4->setText(QStringLiteral("NT Time: ") + serverNow);
        const QString stamp = TimeStampText(now);
        if (!writeTextLines(WorkFile("TIMESTAMP.TXT"), {stamp}))
            log(QStringLiteral("TIMESTAMP.TXT could not be written"));
        Label1->setText(QStringLiteral("Synchronized: ") + stamp);
        if (Form1 && Form1->Help19) {
            Form1->Help19->setText(QStringLiteral("PC Clock ") + Label1->text());
            Form1->Help19->setToolTip(QString());
        }
    } else {
        Label4->setText(QStringLiteral("NT Time: ") + serverNow + QStringLiteral(", Difference: ") +
                        QString::asprintf("%1.3f", Offset));
        if (beyondMaxSync(Offset))
            flagBeyondMaxSync();
    }
    const QString line = TimeMemoResultLine(now.toUTC(), SNTP.NTPTime, Offset, SNTP.NTPDelay,
                                            Set ? QStringLiteral("OK!") : QStringLiteral("Failed!"));
    addToMemo(line);
    log(line);
}

void TAtomicForm::AutoSync(std::function<void(const QString& Refusal)> Done)
{
    if (SNTP.Running()) {
        if (Done)
            Done(QStringLiteral("Clock not set: a query was already under way"));
        return;
    }
    startQuery();
    SNTP.SyncAutomatically([this, Done](AutoSyncResult Result) {
        const QString why = AutoSyncRefusalText(Result, SNTP.AutoOffset, SNTP.MinSyncDiff, SNTP.MaxSyncDiff);
        if (Result == AutoSyncResult::NoAnswer)
            showFailure();
        else
            showSetResult(Result == AutoSyncResult::Set, SNTP.AutoOffset);
        if (!why.isEmpty())
            log(why);
        queryEnded();
        if (Done)
            Done(why);
    });
}

void TAtomicForm::showEvent(QShowEvent* event)
{
    // Above the other windows again at every showing (it stays on top).
    setFixedHeight(134);
    raise();
    QWidget::showEvent(event);
    // Started with "-d", the window works but is never seen.
    if (HideWindow)
        QTimer::singleShot(0, this, &QWidget::hide);
}

void TAtomicForm::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (HideWindow)
        QTimer::singleShot(0, this, &QWidget::hide);
}

void TAtomicForm::closeEvent(QCloseEvent* event)
{
    FormClose();
    hide();
    event->ignore();
}
