#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qv {

// The lines of the tips file as the tips window counts them: a missing or
// empty file counts one empty line.
QStringList ReadTipLines(const QString& path);
// The tip shown when the window is made, for the random number r (0 ..
// count - 1): line r - 1 (counted from 1) for r of 2 or more, else the last.
QString TipOnOpening(const QStringList& lines, int r);
// The tip of "Next Tip": line r + 1 (counted from 1).
QString NextTip(const QStringList& lines, int r);

} // namespace qv

// "Quen Vradik Tips": one tip of TIPS.TXT at a time.
class TNewTipForm : public QDialog {
public:
    explicit TNewTipForm(QWidget* owner);

    void FormCreate();
    void FormShow();
    void Button4Click(QObject* Sender);  // "Next Tip"
    void Button3Click(QObject* Sender);  // "Close"

    QLabel* Label1 = nullptr;  // "Did You Know?"
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;

private:
    // Reads the file afresh and draws the random line number.
    bool readTips(QStringList& lines, int& r);
};
