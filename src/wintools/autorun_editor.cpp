#include "wintools/autorun_editor.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "platform/common_dialogs.h"
#include "platform/services.h"
#include "shell/main_window.h"

namespace {

QString EntryFolderText(const qv::StartupEntry& e)
{
    switch (e.source) {
    case qv::StartupEntry::Source::User:
        return e.overridesSystem ? QStringLiteral("User (over the system's)") : QStringLiteral("User");
    case qv::StartupEntry::Source::System:
        return QStringLiteral("System");
    case qv::StartupEntry::Source::UserUnit:
        return QStringLiteral("systemd user unit, ") + e.command;
    }
    return {};
}

qv::MessageBoxes* AutoRunMessages()
{
    return qv::services().messages;
}

} // namespace

TNewAutoRunForm::TNewAutoRunForm(const qv::StartupFolders& Folders, QWidget* parent)
    : QDialog(parent), folders_(Folders)
{
    setObjectName("NewAutoRunForm");
    setWindowTitle("Windows AutoRun Entries");
    // Shown above the other windows, as the list of what starts is looked at
    // beside them.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setFixedSize(606, 326);

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName("ListView1");
    ListView1->setGeometry(0, 0, 606, 279);
    ListView1->setColumnCount(3);
    ListView1->setHeaderLabels({"Program", "Path", "Entry"});
    ListView1->setColumnWidth(0, 175);
    ListView1->setColumnWidth(1, 225);
    ListView1->setColumnWidth(2, 185);
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setCursor(Qt::PointingHandCursor);
    ListView1->setAlternatingRowColors(true);
    // Even rows on the tooltip colour, odd ones white.
    ListView1->setStyleSheet("QTreeWidget { background: #FFFFE1; alternate-background-color: white; }");
    connect(ListView1, &QTreeWidget::itemPressed, this, [this](QTreeWidgetItem* item) { ListView1MouseDown(item); });
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { ListView1DblClick(); });

    auto* status = new QLabel(this);
    status->setGeometry(0, 281, 605, 17);
    status->setStyleSheet("background: white;");
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(2, 283, 601, 13);
    Label1->setAlignment(Qt::AlignCenter);

    auto button = [this](const char* name, const char* caption, int left, int width) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setGeometry(left, 300, width, 25);
        b->setCursor(Qt::PointingHandCursor);
        b->setAutoDefault(false);
        return b;
    };
    Button5 = button("Button5", "Add File to Current User Startup", 0, 200);
    Button4 = button("Button4", "Add File to All Users Startup", 202, 200);
    Button6 = button("Button6", "Save Registry Entries", 404, 201);
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });

    ChooseProgram = [this] {
        return qv::ChooseOpenFile(this, "Open", QString(), "Programs (*)");
    };
    AskTitle = [this]() -> std::optional<QString> {
        return qv::AskText(this, "Autorun Program Title Confirmation",
                           "Please enter the title to appear in the Startup menu.");
    };
    FormCreate();
}

void TNewAutoRunForm::FormCreate()
{
    ListView1->clear();
    AutoRunEntries = qv::ListStartupEntries(folders_);
    for (const qv::StartupEntry& e : AutoRunEntries) {
        auto* row = new QTreeWidgetItem(ListView1, {e.name, e.command, EntryFolderText(e)});
        row->setCheckState(0, e.enabled ? Qt::Checked : Qt::Unchecked);
        // The units are the service manager's to switch: shown, not changed.
        if (e.source == qv::StartupEntry::Source::UserUnit)
            row->setFlags(row->flags() & ~Qt::ItemIsUserCheckable);
        row->setToolTip(1, e.command);
    }
    const int rows = ListView1->topLevelItemCount();
    ListView1->setFixedHeight(rows > 15 ? 278 : rows * 17 + 23);
}

void TNewAutoRunForm::ListView1MouseDown(QTreeWidgetItem* Item)
{
    const int row = Item ? ListView1->indexOfTopLevelItem(Item) : -1;
    if (row < 0 || row >= AutoRunEntries.size())
        return;
    AutoRunSelectedIndex = row + 1;
    ListView1->setCurrentItem(Item);
    Label1->setText(AutoRunEntries[row].filePath);
}

void TNewAutoRunForm::ListView1DblClick()
{
    const int row = AutoRunSelectedIndex - 1;
    if (row < 0 || row >= AutoRunEntries.size() || !AutoRunMessages())
        return;
    AutoRunMessages()->information(AutoRunEntries[row].command);
}

void TNewAutoRunForm::Button6Click()
{
    qv::MessageBoxes* messages = AutoRunMessages();
    if (!messages || messages->confirm("Are you sure you want to go ahead?", qv::mbYes | qv::mbNo, this) != qv::mrYes)
        return;
    QStringList failed;
    for (int row = 0; row < AutoRunEntries.size(); ++row) {
        qv::StartupEntry& e = AutoRunEntries[row];
        const bool keep = ListView1->topLevelItem(row)->checkState(0) == Qt::Checked;
        if (e.source == qv::StartupEntry::Source::UserUnit || keep == e.enabled)
            continue;
        if (qv::SetStartupEntryEnabled(folders_, e, keep))
            e.enabled = keep;
        else
            failed.append(e.name);
    }
    if (!failed.isEmpty())
        messages->warning("These entries could not be changed:\r\r" + failed.join("\r"), qv::mbOK, this);
}

void TNewAutoRunForm::addToAutostart(const QString& Folder, const QString& Done)
{
    const QString program = ChooseProgram ? ChooseProgram() : QString();
    if (program.isEmpty())
        return;
    const std::optional<QString> title = AskTitle ? AskTitle() : std::nullopt;
    if (!title || title->trimmed().isEmpty())
        return;
    qv::MessageBoxes* messages = AutoRunMessages();
    if (qv::AddProgramToAutostart(Folder, program, *title).isEmpty()) {
        if (messages)
            messages->warning("The start-up entry could not be written to " + Folder + ".", qv::mbOK, this);
        return;
    }
    if (messages)
        messages->information(Done + *title, qv::mbOK, this);
}

void TNewAutoRunForm::Button5Click()
{
    addToAutostart(folders_.user, "Program successfully added to your Startup folder:\r\r");
}

void TNewAutoRunForm::Button4Click()
{
    // The system's folder; writing there needs the administrator's rights.
    addToAutostart(folders_.system.value(0, "/etc/xdg/autostart"),
                   "Program successfully added to the common Startup folder:\r\r");
}

void TForm1::JvImgBtn7Click(QObject* /*Sender*/)
{
    if (!NewAutoRunForm)
        NewAutoRunForm = new TNewAutoRunForm(qv::DefaultStartupFolders(), this);
    NewAutoRunForm->show();
    NewAutoRunForm->raise();
}
