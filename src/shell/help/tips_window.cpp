#include "shell/help/tips_window.h"

#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>

#include "platform/services.h"
#include "platform/text_file.h"
#include "shell/program_font.h"

namespace qv {

QStringList ReadTipLines(const QString& path)
{
    QStringList lines = readTextLines(path);
    if (lines.isEmpty())
        lines.append(QString());
    return lines;
}

QString TipOnOpening(const QStringList& lines, int r)
{
    if (lines.isEmpty())
        return {};
    if (r >= 2 && r - 2 < lines.size())
        return lines[r - 2];
    return lines.last();
}

QString NextTip(const QStringList& lines, int r)
{
    return r >= 0 && r < lines.size() ? lines[r] : QString();
}

} // namespace qv

TNewTipForm::TNewTipForm(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("NewTipForm"));
    setWindowTitle(QStringLiteral("Quen Vradik Tips"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFixedSize(261, 187);
    Label1 = new QLabel(QStringLiteral("Did You Know?"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont heading(QStringLiteral("Broadway"));
    heading.setPixelSize(23);
    Label1->setFont(heading);
    Label1->setGeometry(8, 6, 245, 30);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setGeometry(8, 40, 245, 106);
    Button3 = new QPushButton(QStringLiteral("Close"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setGeometry(96, 154, 75, 25);
    Button4 = new QPushButton(QStringLiteral("Next Tip"), this);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button4->setGeometry(178, 154, 75, 25);
    for (QPushButton* b : {Button3, Button4})
        b->setFont(qv::ProgramFont());
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(Button3); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(Button4); });
    FormCreate();
}

bool TNewTipForm::readTips(QStringList& lines, int& r)
{
    Memo1->clear();
    const QString path = qv::services().workFolder.path(QStringLiteral("TIPS.TXT"));
    if (!QFileInfo(path).isFile()) {
        Memo1->setPlainText(QStringLiteral("The tips file TIPS.TXT is missing from the work folder."));
        return false;
    }
    lines = qv::ReadTipLines(path);
    r = int(QRandomGenerator::global()->bounded(quint32(lines.size())));
    return true;
}

void TNewTipForm::FormCreate()
{
    QStringList lines;
    int r = 0;
    if (readTips(lines, r))
        Memo1->setPlainText(qv::TipOnOpening(lines, r));
}

void TNewTipForm::FormShow()
{
    show();
    raise();
    activateWindow();
}

void TNewTipForm::Button4Click(QObject*)
{
    QStringList lines;
    int r = 0;
    if (readTips(lines, r))
        Memo1->setPlainText(qv::NextTip(lines, r));
}

void TNewTipForm::Button3Click(QObject*) { close(); }
