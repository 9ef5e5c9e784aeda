#pragma once

#include <functional>

#include <QDateTime>
#include <QPalette>
#include <QString>
#include <QWidget>

#include "platform/sntp_client.h"

class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qv {

// The date-time of the log lines: "dd-mm-yyyy hh:nn:ss.zzz".
QString TimeMemoTime(const QDateTime& Moment);
// A result line: our UTC time, the server's, the offset "%8.2f", the delay
// "%5.2f" and the last column ("OK!", "Failed!" or empty).
QString TimeMemoResultLine(const QDateTime& UtcNow, const QDateTime& ServerUtc, double Offset, double Delay,
                           const QString& Sync);
// The line of a query that got no usable answer.
QString TimeMemoErrorLine(const QDateTime& UtcNow);
// TIMESTAMP.TXT's line: "Monday, 7 March 2011 at 9:05:12".
QString TimeStampText(const QDateTime& Local);
// The first line of TIMESTAMP.TXT in the work folder, "Not known!" without it.
void ReadTimeStamp(QString& Text);

// TIMEMEMO.INI [Default], as the window reads it and writes it back.
struct TimeMemoSettings {
    int RefRate = 15;
    int SyncEvery = 60;
    double MinSync = 0.1;
    double MaxSync = 3600.0;
    QString NTPhost;
};
TimeMemoSettings ReadTimeMemoIni(const QString& Path, const QString& DefaultHost);
void WriteTimeMemoIni(const QString& Path, const TimeMemoSettings& Settings);

} // namespace qv

// The "Atomic Clock Synchronization" window: reads a time server's time,
// shows how far the PC clock is off and sets the clock from it. Closing it
// only hides it (and keeps its settings).
class TAtomicForm : public QWidget {
    Q_OBJECT
public:
    explicit TAtomicForm(QWidget* parent = nullptr);
    ~TAtomicForm() override;

    QLabel* Label1 = nullptr;  // "Synchronized: "
    QLabel* Label2 = nullptr;  // "Atomic Clock Server:"
    QLabel* Label3 = nullptr;  // "PC Time: "
    QLabel* Label4 = nullptr;  // "NT Time: "
    QLabel* Label8 = nullptr;  // the log's column heading
    QComboBox* ComboBox1 = nullptr;
    QPushButton* JvBitBtn1 = nullptr;  // "Show Time"
    QPushButton* JvBitBtn2 = nullptr;  // "Set Time"
    QFrame* Shape1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;  // this run's log lines, hidden

    qv::SntpClient SNTP;
    qv::TimeMemoSettings Memo;
    bool HideWindow = false;  // started with "-d"
    // Whether a person asked (a refusal is then explained in a message);
    // the heartbeat's synchronisation keeps quiet apart from the log.
    bool Interactive = true;

    void FormCreate();
    void FormClose();
    // "Show Time" and "Set Time" ask the server and return at once; the
    // result is shown when the answer (or the time-out) comes. "Set Time"
    // asks before setting the clock by more than MaxSync.
    void JvBitBtn1Click();  // "Show Time"
    void JvBitBtn2Click();  // "Set Time"
    // The heartbeat's synchronisation: two consistent replies, the clock set
    // only for an offset between MinSync and MaxSync, every refusal logged.
    // Done hears why the clock was not set, or nothing when it was.
    void AutoSync(std::function<void(const QString& Refusal)> Done);
    bool Busy() const { return SNTP.Running(); }

protected:
    void showEvent(class QShowEvent* event) override;
    void paintEvent(class QPaintEvent* event) override;
    void closeEvent(class QCloseEvent* event) override;

private:
    void log(const QString& Line);
    void addToMemo(const QString& Line);
    void startQuery();
    void queryEnded();
    void showFailure();
    void showTimeEnded(bool Ok);
    void setTimeEnded(bool Ok);
    void showSetResult(bool Set, double Offset);
    bool beyondMaxSync(double Offset) const;
    void flagBeyondMaxSync();
    QPalette warningPalette() const;
};
