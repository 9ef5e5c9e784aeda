// The Reports page: choosing a report type shows its picture and its print
// settings; the font box, the style buttons and the resolution.
#include <QButtonGroup>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "platform/services.h"
#include "reports/report_types.h"
#include "shell/app_state.h"
#include "shell/end_sequence.h"
#include "shell/main_window.h"

namespace {

QComboBox* NewList(QWidget* page, const char* name, int x, int y, int width)
{
    auto* box = new QComboBox(page);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(x, y, width, 22);
    return box;
}

QToolButton* NewToggle(QWidget* page, const char* name, const QString& caption, const QRect& place)
{
    auto* button = new QToolButton(page);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setCheckable(true);
    button->setGeometry(place);
    return button;
}

// The sample of the report font: the font at 11 points (15 pixels).
void ShowFontSample(QLabel* label, const QString& family)
{
    QFont font(family);
    font.setPixelSize(15);
    label->setFont(font);
    label->setText(QStringLiteral("Example Font!"));
}

} // namespace

void TForm1::createReportControls()
{
    if (!ReportTypeButtons.empty())
        return;
    QWidget* page = ReportsTabSheet;

    // The report types in two columns of toggle buttons, exactly one down.
    auto* group = new QButtonGroup(page);
    group->setExclusive(true);
    for (std::size_t i = 0; i < qv::ReportTypes.size(); ++i) {
        const qv::ReportType& type = qv::ReportTypes[i];
        const int column = int(i) / 11;
        const int row = int(i) % 11;
        QToolButton* button = NewToggle(page, type.Button, QString::fromLatin1(type.Caption),
                                        QRect(8 + column * 150, 8 + row * 26, 146, 24));
        group->addButton(button);
        ReportTypeButtons.push_back(button);
        const int number = type.Number;
        connect(button, &QToolButton::clicked, this, [this, number] { ReportTypeButtonClick(number); });
    }

    // The captions of the start month, the number of months and the year.
    auto caption = [page](const char* text, int x, int y) {
        auto* label = new QLabel(QString::fromLatin1(text), page);
        label->move(x, y);
        return label;
    };
    caption("Starts", 322, 4);
    caption("Months", 442, 4);
    caption("Year", 406, 84);
    ComboBox2 = NewList(page, "ComboBox2", 320, 22, 110);
    ComboBox2->addItems({"January", "February", "March", "April", "May", "June", "July", "August", "September",
                         "October", "November", "December"});
    ComboBox5 = NewList(page, "ComboBox5", 440, 22, 60);
    ComboBox4 = NewList(page, "ComboBox4", 320, 50, 180);
    ComboBox4->setToolTip("Report Colour");
    ComboBox12 = NewList(page, "ComboBox12", 320, 78, 180);
    ComboBox12->addItems({"Mercury", "Venus", "Mars", "Jupiter", "Uranus", "Saturn", "Neptune", "Pluto"});
    ComboBox12->hide();

    dxfFontBox2 = new QFontComboBox(page);
    dxfFontBox2->setObjectName("dxfFontBox2");
    dxfFontBox2->setToolTip("Report Font");
    dxfFontBox2->setGeometry(320, 106, 180, 22);
    ComboBox7 = NewList(page, "ComboBox7", 320, 106, 180);
    ComboBox7->addItems(QFontDatabase::families());
    ComboBox7->hide();
    FontCombo = NewList(page, "FontCombo", 320, 106, 60);
    FontCombo->addItems({"1", "2", "3", "4", "5"});
    FontCombo->hide();
    ReportButtonItalics = NewToggle(page, "ReportButtonItalics", "I", QRect(506, 106, 24, 22));
    ReportButtonCentered = NewToggle(page, "ReportButtonCentered", "C", QRect(534, 106, 24, 22));
    Label260 = new QLabel("An Example Of This Font!", page);
    Label260->setObjectName("Label260");
    Label260->setGeometry(320, 132, 240, 24);

    DPIBut1 = new QRadioButton("300 dpi", page);
    DPIBut1->setObjectName("DPIBut1");
    DPIBut1->move(320, 162);
    DPIBut2 = new QRadioButton("360 dpi", page);
    DPIBut2->setObjectName("DPIBut2");
    DPIBut2->move(410, 162);

    auto* left = new QLabel("Left Margin", page);
    left->move(320, 190);
    XOffset = new QLineEdit(page);
    XOffset->setObjectName("XOffset");
    XOffset->setGeometry(400, 188, 60, 22);
    auto* top = new QLabel("Top Margin", page);
    top->move(320, 216);
    YOffset = new QLineEdit(page);
    YOffset->setObjectName("YOffset");
    YOffset->setGeometry(400, 214, 60, 22);

    PreviewImg = new QLabel(page);
    PreviewImg->setObjectName("PreviewImg");
    PreviewImg->setGeometry(320, 244, 240, 166);
    PreviewImg->setScaledContents(true);
    createReportRunControls();
    createReportTabCommands();

    connect(ReportButtonItalics, &QToolButton::clicked, this, [this] { ReportButtonItalicsClick(ReportButtonItalics); });
    connect(ReportButtonCentered, &QToolButton::clicked, this,
            [this] { ReportButtonCenteredClick(ReportButtonCentered); });
    connect(dxfFontBox2, &QFontComboBox::currentFontChanged, this, [this] { dxfFontBox2Change(dxfFontBox2); });
    connect(DPIBut1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            DPIBut1Click(DPIBut1);
    });
    connect(DPIBut2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            DPIBut2Click(DPIBut2);
    });
}

QToolButton* TForm1::ReportTypeButton(int Number) const
{
    for (std::size_t i = 0; i < qv::ReportTypes.size() && i < ReportTypeButtons.size(); ++i)
        if (qv::ReportTypes[i].Number == Number)
            return ReportTypeButtons[i];
    return nullptr;
}

void TForm1::ReportTypeButtonClick(int Number)
{
    const qv::ReportType* type = qv::ReportTypeByNumber(Number);
    if (!type)
        return;
    createReportControls();
    qv::AppState& state = qv::State();
    qv::Settings& s = state.Options;

    ComboBox12->setVisible(Number == 19);
    if (type->Colour != qv::ReportColourList::Unchanged)
        ComboBox4->setEnabled(type->Colour == qv::ReportColourList::Enabled);

    ComboBox5->clear();
    for (int n = 1; n <= 12; ++n)
        ComboBox5->addItem(QString::number(n));
    if (type->ThreeYears)
        ComboBox5->addItems({"24", "36"});

    s.FavouriteReport = Number;

    const QString picture = qv::services().workFolder.path(qv::ReportPictureFile(type->Picture));
    qv::FileError(picture);
    FReportTypePicture = QImage(picture);
    PreviewImg->setPixmap(QPixmap::fromImage(FReportTypePicture));

    qv::ReportPrintSettings& slot = s.ReportPrint[type->Slot - 1];
    qv::FillYearReportDefaults(Number, slot);
    XOffset->setText(slot.XOffset);
    YOffset->setText(slot.YOffset);
    if (Number != 20) {  // "Monthly Gazette" leaves the style buttons as they are
        ReportButtonItalics->setChecked(slot.Italic);
        ReportButtonCentered->setChecked(slot.Centre);
    }
    ComboBox7->setCurrentIndex(ComboBox7->findText(slot.FontName));
    if (!slot.FontName.isEmpty())
        dxfFontBox2->setCurrentFont(QFont(slot.FontName));
    FontCombo->setCurrentIndex(slot.FontBit >= 0 && slot.FontBit < FontCombo->count() ? slot.FontBit : -1);

    ReportSettingsSlot = type->Slot;

    ComboBox5->setCurrentIndex(ComboBox5->findText(QString::fromLatin1(type->Months)));
    ComboBox5->setEnabled(!type->MonthsLocked);

    ShowFontSample(Label260, slot.FontName.isEmpty() ? dxfFontBox2->currentFont().family() : slot.FontName);

    switch (type->Starts) {
    case qv::ReportStartMonth::January:
        ComboBox2->setCurrentIndex(0);
        break;
    case qv::ReportStartMonth::SelectedMonth:
        ComboBox2->setCurrentIndex(state.Selected.SelectedMonth - 1);
        break;
    case qv::ReportStartMonth::Unchanged:
        break;
    }
    ComboBox2->setEnabled(!type->StartsLocked);
}

void TForm1::ReportButtonItalicsClick(QObject* /*Sender*/)
{
    qv::Settings& s = qv::State().Options;
    if (ReportSettingsSlot > 0 && qv::ReportKeepsStyleButtons(s.FavouriteReport))
        s.ReportPrint[ReportSettingsSlot - 1].Italic = ReportButtonItalics->isChecked();
}

void TForm1::ReportButtonCenteredClick(QObject* /*Sender*/)
{
    qv::Settings& s = qv::State().Options;
    if (ReportSettingsSlot > 0 && qv::ReportKeepsStyleButtons(s.FavouriteReport))
        s.ReportPrint[ReportSettingsSlot - 1].Centre = ReportButtonCentered->isChecked();
}

void TForm1::dxfFontBox2Change(QObject* /*Sender*/)
{
    ShowReportFontSample(dxfFontBox2->currentFont().family());
}

void TForm1::ShowReportFontSample(const QString& Family)
{
    ShowFontSample(Label260, Family);
}

void TForm1::DPIBut1Click(QObject* /*Sender*/)
{
    qv::State().Options.ReportDpi = 300;
}

void TForm1::DPIBut2Click(QObject* /*Sender*/)
{
    qv::State().Options.ReportDpi = 360;
}
