// The event schemes: the scheme box and buttons of the Event Editor tab, the
// scheme menu of the Events tab and the conversion of old scheme files.
#include <algorithm>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>

#include "organiser/event_scheme_cache.h"
#include "organiser/event_edits.h"
#include "organiser/scheme_slots.h"
#include "platform/paths.h"
#include "platform/platform_error.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "platform/user_file_net.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"
#include "shell/settings_files.h"
#include "shell/startup_second_half.h"

namespace {

QString schemeSlotName(int Slot)
{
    if (Slot == 0)
        return qv::MasterSchemeName;
    const QStringList& names = qv::State().Options.SchemeNames;
    return Slot - 1 < names.size() ? names[Slot - 1] : QString();
}

void setSchemeSlotName(int Slot, const QString& Name)
{
    QStringList& names = qv::State().Options.SchemeNames;
    while (names.size() < Slot)
        names << QString();
    names[Slot - 1] = Name;
}

QString schemeSlotPath(int Slot)
{
    return qv::services().workFolder.path(QStringLiteral("Data\\") + qv::EventSchemeFileName(Slot));
}

// The index of the schemes first (it wins at the start), then DI600.INI's
// copy of their names.
void writeSchemeIndexAndNames()
{
    const qv::WorkFolder& folder = qv::services().workFolder;
    qv::WriteSchemeIndex(folder, qv::State().Options);
    qv::WriteSchemeNames(folder, QStringLiteral("DI600.INI"), qv::State().Options);
}

// A scheme name is one line of a settings file.
QString schemeNameProblem(const QString& Name)
{
    if (Name.isEmpty())
        return QStringLiteral("You must give your event scheme a name!");
    for (QChar c : Name)
        if (c.category() == QChar::Other_Control || c == u'[' || c == u']' || c == u'=')
            return QStringLiteral("A scheme name cannot hold a line break, a control character, \"[\", \"]\" or \"=\"!");
    return {};
}

// The box after a conversion that moved the user's schemes aside: where each
// of them is now.
QString schemesMovedAsideMessage(const QStringList& paths)
{
    QStringList shown;
    for (const QString& path : paths)
        shown << QDir::toNativeSeparators(path);
    return (paths.size() == 1 ? QStringLiteral("The converted event scheme took the place of a scheme of yours, "
                                               "which is kept under this name:\r\r")
                              : QStringLiteral("The converted event schemes took the places of schemes of yours, "
                                               "which are kept under these names:\r\r")) +
           shown.join(QLatin1Char('\r'));
}

} // namespace

void TForm1::FillSchemeMenus()
{
    const qv::Settings& options = qv::State().Options;
    const int count = std::clamp(options.SchemeCount, 0, qv::LastSchemeNumber);
    {
        const QSignalBlocker quiet(SchemeBox);
        SchemeBox->clear();
        for (int slot = 0; slot <= count; ++slot)
            SchemeBox->addItem(schemeSlotName(slot));
        SchemeBox->setCurrentIndex(std::clamp(options.SchemeChosen, 0, count));
    }
    PopupMenu7->clear();
    for (int slot = 0; slot <= count; ++slot) {
        QAction* item = PopupMenu7->addAction(schemeSlotName(slot));
        item->setCheckable(true);
        item->setData(slot);
        item->setChecked(slot == options.SchemeChosen);
        connect(item, &QAction::triggered, this, [this, slot] { MyShow(slot); });
    }
    qv::State().Selected.SortEventsByName = true;
    EventLabel100->setText(QStringLiteral("Scheme: ") + SchemeBox->currentText());
}

void TForm1::SchemeBoxChange(QObject* /*Sender*/)
{
    qv::AppState& state = qv::State();
    int slot = SchemeBox->currentIndex();
    if (slot < 0 || slot > state.Options.SchemeCount)
        return;
    // A scheme whose file has gone shows the master scheme; the list keeps it.
    if (slot > 0 && !qv::SchemeSlotFileExists(qv::services().workFolder, slot)) {
        qv::services().messages->warning(QStringLiteral("The event scheme file %1 is missing; the master scheme is "
                                                        "shown instead.")
                                             .arg(schemeSlotPath(slot)));
        slot = 0;
        const QSignalBlocker quiet(SchemeBox);
        SchemeBox->setCurrentIndex(0);
    }
    state.Options.SchemeChosen = slot;
    EventEditorListBox->clear();
    CopyEventListBox->clear();
    EventSchemeFileName = qv::EventSchemeFileName(slot);
    EventSchemePath = schemeSlotPath(slot);
    EventScheme.SchemeFilePath = EventSchemePath;
    // One read: the lists, the Calendar tab's day texts, then the Events tab's rows.
    ReloadEventList();
    RefreshEventEditorTab();
    EventLabel100->setText(QStringLiteral("Scheme: ") + SchemeBox->currentText());
    qv::WriteSchemeLocation(state, qv::services().workFolder);
    for (QAction* item : PopupMenu7->actions())
        item->setChecked(item->data().toInt() == slot);
}

void TForm1::MyShow(int Slot)
{
    // The menu is made at start-up; an item of a scheme deleted since does nothing.
    if (Slot < 0 || Slot > qv::State().Options.SchemeCount || Slot >= SchemeBox->count())
        return;
    SchemeBox->setCurrentIndex(Slot);
    SchemeBoxChange(SchemeBox);
    ClearJulianCalendar();
}

void TForm1::Image15MouseDown(Qt::MouseButton Button, const QPoint& GlobalPos)
{
    if (Button == Qt::RightButton)
        return;
    PopupMenu7->popup(GlobalPos + QPoint(-90, 10));
}

void TForm1::JvImgBtn50Click(QObject* /*Sender*/)
{
    qv::Settings& options = qv::State().Options;
    // Scheme files after the count are the user's: they join the list, and
    // the new scheme takes the first slot after them.
    const QList<int> taken = qv::TakeInSchemeFilesAfterCount(qv::services().workFolder, options);
    if (!taken.isEmpty()) {
        FillSchemeMenus();
        QStringList shown;
        for (int slot : taken)
            shown << QStringLiteral("%1 (%2)").arg(schemeSlotName(slot), qv::EventSchemeFileName(slot));
        qv::services().messages->information(
            QStringLiteral("Event schemes found after the last one listed are kept and listed again:\r\r") +
            shown.join(u'\r'));
    }
    if (options.SchemeCount >= qv::LastSchemeNumber) {
        qv::services().messages->warning(QStringLiteral("Maximum of %1 Event Schemes allowed!").arg(qv::LastSchemeNumber));
        return;
    }
    // The name first: the editor behind the question stays on the scheme it
    // shows until the name is given; then the new scheme starts as a copy of
    // the master's events.
    const std::optional<QString> answer =
        SchemeNameInput(QStringLiteral("New Event Scheme"), QStringLiteral("Scheme Name"), QStringLiteral("My Scheme Name"));
    if (!answer)
        return;
    const QString problem = schemeNameProblem(*answer);
    if (!problem.isEmpty()) {
        qv::services().messages->error(problem);
        return;
    }
    SchemeBox->setCurrentIndex(0);
    SchemeBoxChange(SchemeBox);
    const QString name = answer->left(qv::EventTextLimit);
    const int slot = options.SchemeCount + 1;
    // The master's events become the new scheme's file first, and only then
    // does the index name it: without its file the scheme is not added, and
    // the master scheme stays shown.
    if (qv::SchemeSlotFileExists(qv::services().workFolder, slot) || !WriteEventsTo(schemeSlotPath(slot))) {
        EventScheme.LastRead.reset();
        ReadEvents(true);
        return;
    }
    EventScheme.SchemeFilePath = schemeSlotPath(slot);
    EventScheme.LastRead.reset();
    ReadEvents(false);
    setSchemeSlotName(slot, name);
    options.SchemeCount = slot;
    options.SchemeChosen = slot;
    SchemeBox->addItem(name);
    SchemeBox->setCurrentIndex(slot);
    EventSchemeFileName = qv::EventSchemeFileName(slot);
    EventSchemePath = EventScheme.SchemeFilePath;
    writeSchemeIndexAndNames();
    qv::WriteSchemeLocation(qv::State(), qv::services().workFolder);
}

void TForm1::JvImgBtn51Click(QObject* /*Sender*/)
{
    const int slot = SchemeBox->currentIndex();
    if (slot <= 0) {
        qv::services().messages->warning(QStringLiteral(
            "The Master Event scheme cannot be renamed!\r\rPlease choose another event scheme to rename."));
        return;
    }
    const QString current = schemeSlotName(slot);
    const QString name =
        SchemeNameInput(QStringLiteral("Rename Event Scheme"), QStringLiteral("Scheme Name"), current).value_or(current);
    const QString problem = schemeNameProblem(name);
    if (!problem.isEmpty()) {
        qv::services().messages->error(problem);
        return;
    }
    setSchemeSlotName(slot, name.left(qv::EventTextLimit));
    SchemeBox->setItemText(slot, schemeSlotName(slot));
    SchemeBox->setCurrentIndex(qv::State().Options.SchemeChosen);
    writeSchemeIndexAndNames();
}

void TForm1::JvImgBtn52Click(QObject* /*Sender*/)
{
    qv::Settings& options = qv::State().Options;
    const int k = SchemeBox->currentIndex();
    const int n = options.SchemeCount;
    if (k <= 0) {
        qv::services().messages->warning(QStringLiteral(
            "The Master Event scheme cannot be deleted!\r\rPlease choose another event scheme to delete."));
        return;
    }
    if (k > n)
        return;
    if (qv::services().messages->confirm(QStringLiteral("Are you sure you want to delete this scheme?\r\r") +
                                         schemeSlotName(k)) != qv::mrYes)
        return;
    const qv::SchemeDeletion deletion = qv::DeleteSchemeFiles(qv::services().workFolder, options, k);
    if (!deletion.Error.isEmpty())
        qv::services().messages->error(QStringLiteral("The event scheme could not be deleted:\r") + deletion.Error);
    // The list shows what the index now names.
    FillSchemeMenus();
    SchemeBox->setCurrentIndex(std::clamp(options.SchemeChosen, 0, options.SchemeCount));
    SchemeBoxChange(SchemeBox);
}

void TForm1::Button26Click(QObject* /*Sender*/)
{
    const qv::WorkFolder& folder = qv::services().workFolder;
    // One command: the schemes moved aside and any copy the conversion kept
    // are said in one box.
    qv::UserFileCommand command;
    QStringList movedAside;
    const QStringList extra = qv::readTextLines(folder.path(QStringLiteral("Data\\v6 Extra Events.TXT")));
    for (int k = 1; k <= 9; ++k) {
        const QStringList old = qv::readTextLines(folder.path(QStringLiteral("Data\\Scheme30%1.txt").arg(k)));
        if (old.size() < 2 || old[0] != QLatin1String("3.00"))
            continue;
        int count = 0;
        qv::leadingInteger(old[1], count);
        // The file's events are read up to the table's size however many it names.
        count = std::clamp(count, 0, qv::EventTableSize);
        QStringList lines{QStringLiteral("6.00"), QString::number(count + 21)};
        lines += old.mid(2);
        lines += extra;
        const QString target = schemeSlotPath(k);
        // A scheme already in the slot is kept aside, never overwritten.
        if (QFileInfo::exists(target)) {
            const QFileInfo info(target);
            // A rename never replaces a file: where "~" + its name is taken,
            // the scheme is kept among the replaced files instead.
            const QString aside = info.absolutePath() + QStringLiteral("/~") + info.fileName();
            if (QFile::rename(target, aside))
                movedAside << aside;
            else if (qv::KeepUserFileBeforeReplacing(target, qv::encodeLines(lines)) == qv::KeptCopy::Failed)
                continue;
        }
        if (!qv::WriteUserFileLines(target, lines, nullptr))
            continue;
        qv::ForgetCachedEventScheme();
        EventScheme.SchemeFilePath = target;
        ReadEvents(true);
        qv::sortEventsByName(EventScheme.Table);
        WriteEventsToDisk();
    }
    if (!movedAside.isEmpty() && qv::services().messages)
        qv::services().messages->information(schemesMovedAsideMessage(movedAside) + command.takeNote());
}
