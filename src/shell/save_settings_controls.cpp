// The Options page's "Automatic Updates" and star sign, "&Save Settings"
// with its right-click default set, and the Help page's "Run QV At Start"
// (the logon task).
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QPushButton>
#include <QToolButton>

#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/autostart.h"
#include "shell/main_window.h"
#include "shell/mouse_press_filter.h"
#include "shell/system_helpers.h"

namespace {

const QString kLogonTaskQuestion = QStringLiteral(
    "Are you sure you want Quen Vradik to bypass UAC at Startup?\r\r%1\r\rN.B. If yes, Quen Vradik will create the "
    "automated task and\rQuen Vradik will automatically start on each Windows log on!");

// Checks or clears a box; a change runs the box's handler.
void setSwitch(QCheckBox* box, bool on)
{
    if (box)
        box->setChecked(on);
}

} // namespace

void TForm1::createSaveSettingsControls()
{
    if (BitBtnApply2010)
        return;
    QWidget* page = PreferencesTabSheet;
    HoroscopeList = new QComboBox(page);
    HoroscopeList->setObjectName(QStringLiteral("HoroscopeList"));
    HoroscopeList->addItems({"Capricorn", "Aquarius", "Pisces", "Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
                             "Libra", "Scorpio", "Sagittarius"});
    HoroscopeList->setGeometry(16, 480, 150, 22);
    AutomaticUpdatesCheckBox = new QCheckBox(QStringLiteral("Automatic Updates"), page);
    AutomaticUpdatesCheckBox->setObjectName(QStringLiteral("AutomaticUpdatesCheckBox"));
    AutomaticUpdatesCheckBox->move(176, 482);
    BitBtnApply2010 = new QPushButton(QStringLiteral("&Save Settings"), page);
    BitBtnApply2010->setObjectName(QStringLiteral("BitBtnApply2010"));
    BitBtnApply2010->setGeometry(446, 480, 120, 22);
    connect(HoroscopeList, &QComboBox::activated, this, [this] { HoroscopeListChange(HoroscopeList); });
    connect(AutomaticUpdatesCheckBox, &QCheckBox::toggled, this,
            [this] { AutomaticUpdatesCheckBoxClick(AutomaticUpdatesCheckBox); });
    connect(BitBtnApply2010, &QPushButton::clicked, this, [this] { BitBtnApply2010Click(BitBtnApply2010); });
    qv::OnMousePress(BitBtnApply2010, [this](Qt::MouseButton b) { BitBtnApply2010MouseDown(b); });

    JvBitBtn34 = new QPushButton(QStringLiteral("Run QV At Start"), HelpTabSheet);
    JvBitBtn34->setObjectName(QStringLiteral("JvBitBtn34"));
    JvBitBtn34->setGeometry(152, 282, 128, 26);  // beside "QV Work Folder", above the status lines
    connect(JvBitBtn34, &QPushButton::clicked, this, [this] { JvBitBtn34Click(JvBitBtn34); });
}

void TForm1::AutomaticUpdatesCheckBoxClick(QObject* /*Sender*/)
{
    qv::State().Options.AutomaticUpdates = AutomaticUpdatesCheckBox->isChecked() ? 1 : 0;
}

void TForm1::HoroscopeListChange(QObject* /*Sender*/)
{
    if (HoroscopeList->currentIndex() >= 0)
        qv::State().Options.StarSign = HoroscopeList->currentIndex();
}

void TForm1::BitBtnApply2010Click(QObject* /*Sender*/)
{
    SaveAllSettings(false);
}

void TForm1::BitBtnApply2010MouseDown(Qt::MouseButton Button)
{
    if (Button != Qt::RightButton)
        return;
    ApplyDefaultOptionSet();
    qv::services().messages->information(
        QStringLiteral("The default settings are now active.\r\rPress \"Save Settings\" to keep them."));
}

void TForm1::ApplyDefaultOptionSet()
{
    createOptionSwitches();
    qv::AppState& state = qv::State();
    state.Options.CalendarViewMode = 0;
    if (MiniCalendarBox) {
        MiniCalendarBox->setCurrentIndex(0);
        MiniCalendarBoxChange(MiniCalendarBox);
    }
    setSwitch(CheckBox13, false);
    setSwitch(CheckBox15, true);
    setSwitch(CheckBox21, true);
    setSwitch(CheckBox22, true);
    setSwitch(CheckBox14, false);
    if (DateTimePicker2)
        DateTimePicker2->setDate(qv::Now().date());
    if (QuoteBut2010) {
        QuoteBut2010->setChecked(true);
        QuoteBut2010Click(QuoteBut2010);
    }
    setSwitch(SunMonCheckBox, false);
    setSwitch(OnTopCheckBox, false);
    setSwitch(Hour24CheckBox, false);
    setSwitch(CheckBox16, true);
    setSwitch(CheckBox17, true);
    setSwitch(CheckBox6, true);
    setSwitch(CheckBox10, true);
    setSwitch(CheckBox1, false);
    setSwitch(CheckBox5, false);
    setSwitch(CheckBox11, false);
    setSwitch(CheckBox2, false);
    setSwitch(CheckBox19, false);
    setSwitch(CheckBox20, false);
    setSwitch(CheckBox3, false);
    setSwitch(CheckBox4, true);
    setSwitch(CheckBox13, false);
    setSwitch(CheckBox15, true);
    setSwitch(CheckBox21, true);

    const qv::WorkFolder& folder = qv::services().workFolder;
    const std::pair<int, const char*> pictures[] = {
        {PageEvents, "Backgrounds\\Sea3.JPG"},
        {PageAstronomy, "Backgrounds\\NEBULA.JPG"},
        {PageMoonPhases, "Backgrounds\\Apollo 11 Spaceman_580.JPG"},
    };
    for (const auto& [page, file] : pictures) {
        const QString path = folder.path(QString::fromLatin1(file));
        if (QFileInfo::exists(path))
            ReplaceTabPicture(page, path);
    }
    if (ComboBox6) {
        ComboBox6->setCurrentIndex(0);
        ComboBox6Change(ComboBox6);
    }
}

void TForm1::JvBitBtn34Click(QObject* /*Sender*/)
{
    qv::MessageBoxes& messages = *qv::services().messages;
    if (qv::WindowsVersionCode() <= 10) {
        messages.warning(QStringLiteral("This function is only used in Windows 8/7/Vista !!\r\rUse the Run at Windows "
                                        "Startup feature in the Options tab."));
        return;
    }
    int status = 0;
    QString program;
    RegRead(QStringLiteral("Software\\Quen Vradik\\"), QStringLiteral("Path"), status, program);
    if (status != 0 || program.isEmpty() || program.contains(QLatin1Char('"')))
        program = qv::State().Run.ProgramPath;

    // The account-control policy as the registry keeps it; a system without
    // one has it off.
    QString lua;
    int luaStatus = 0;
    RegRead(QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\System"),
            QStringLiteral("EnableLUA"), luaStatus, lua);
    const QString uac = luaStatus == 0 && lua.trimmed() == QLatin1String("1")
                            ? QStringLiteral("UAC is currently Enabled!")
                            : QStringLiteral("UAC is currently Disabled!");
    const qv::ModalResult answer = messages.confirm(kLogonTaskQuestion.arg(uac), qv::mbYes | qv::mbNo | qv::mbCancel);
    if (answer != qv::mrYes && answer != qv::mrNo)
        return;

    // The logon task is the session's autostart entry "Quen Vradik 2015";
    // whether it could be written is not examined, as with the task tool.
    const bool create = answer == qv::mrYes;
    qv::AutostartEntries entries;
    if (create)
        entries.write(qv::AutostartKind::LogonTask, program);
    else
        entries.remove(qv::AutostartKind::LogonTask);
    createOptionSwitches();
    qv::State().Options.RunAtStartup = create;
    CheckBox4->setChecked(create);
    SaveAllSettings(true);
    messages.information(create ? QStringLiteral("Quen Vradik 2015 automated startup task created!\r\rQuen Vradik "
                                                 "will automatically start on Windows logon!")
                                : QStringLiteral("Quen Vradik 2015 automated startup task deleted!\r\rQuen Vradik "
                                                 "will no longer automatically start on Windows logon!"));
}
