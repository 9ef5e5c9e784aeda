#include "printing/page_setup_form.h"

#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/common_dialogs.h"
#include "platform/dialog_place.h"
#include "platform/services.h"
#include "printing/page_collector.h"
#include "shell/typed_numbers.h"

namespace qv {

namespace {

constexpr const char* kTag = "tag";

QRadioButton* taggedRadio(QWidget* group, const char* name, const QString& caption, int tag)
{
    auto* radio = new QRadioButton(caption, group);
    radio->setObjectName(QString::fromLatin1(name));
    radio->setProperty(kTag, tag);
    group->layout()->addWidget(radio);
    return radio;
}

QLineEdit* namedEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QGroupBox* newGroup(const QString& title, QWidget* parent)
{
    auto* group = new QGroupBox(title, parent);
    new QHBoxLayout(group);
    return group;
}

void checkByTag(std::initializer_list<QRadioButton*> buttons, int tag)
{
    for (QRadioButton* b : buttons)
        if (b->property(kTag).toInt() == tag)
            b->setChecked(true);
}

// The tag of the checked button of a group; -1 when none is checked.
int checkedTag(std::initializer_list<QRadioButton*> buttons)
{
    for (QRadioButton* b : buttons)
        if (b->isChecked())
            return b->property(kTag).toInt();
    return -1;
}

QString marginText(double value)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', 3);
}

// The margin boxes take 0 to 50 of the page's units (inches or centimetres).
constexpr NumberBox kPageMarginBoxes[] = {{"Left", 0, 50},          {"Right", 0, 50},
                                          {"Top", 0, 50},           {"Bottom", 0, 50},
                                          {"Header Margin", 0, 50}, {"Footer Margin", 0, 50}};

// A margin box read with the locale's separators.
std::optional<double> marginRead(const QLineEdit* edit)
{
    bool ok = false;
    const double value = QLocale().toDouble(edit->text().trimmed(), &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// A text that isn't a margin the box takes keeps the value.
double marginValue(const QLineEdit* edit, const NumberBox& box, double current)
{
    return CheckedNumber(marginRead(edit), box).value_or(current);
}

QString fontCaption(const QFont& font)
{
    return QStringLiteral("%1 %2 pt").arg(font.family()).arg(font.pointSize());
}

} // namespace

TPageSetupForm::TPageSetupForm(TPreviewPrinter* printer, QWidget* parent) : QDialog(parent), Printer(printer)
{
    setObjectName(QStringLiteral("PageSetupForm"));
    setWindowTitle(QStringLiteral("Page Setup"));
    HeaderFontDialog = new FontDialogValue(QStringLiteral("HeaderFontDialog"), this);
    FooterFontDialog = new FontDialogValue(QStringLiteral("FooterFontDialog"), this);
    PageNumFontDialog = new FontDialogValue(QStringLiteral("PageNumFontDialog"), this);

    auto* margins = new QGroupBox(QStringLiteral("Page Margins"), this);
    auto* marginGrid = new QGridLayout(margins);
    InchBut = new QRadioButton(QStringLiteral("&Inches"), margins);
    InchBut->setObjectName(QStringLiteral("InchBut"));
    InchBut->setProperty(kTag, 0);
    CmBut = new QRadioButton(QStringLiteral("&Centimeters"), margins);
    CmBut->setObjectName(QStringLiteral("CmBut"));
    CmBut->setProperty(kTag, 1);
    marginGrid->addWidget(InchBut, 0, 0);
    marginGrid->addWidget(CmBut, 0, 1);
    LeftEdit = namedEdit(margins, "LeftEdit");
    RightEdit = namedEdit(margins, "RightEdit");
    TopEdit = namedEdit(margins, "TopEdit");
    BotEdit = namedEdit(margins, "BotEdit");
    const std::pair<const char*, QLineEdit*> marginRows[] = {
        {"&Left", LeftEdit}, {"&Right", RightEdit}, {"&Top", TopEdit}, {"&Bottom", BotEdit}};
    int row = 1;
    for (const auto& [caption, edit] : marginRows) {
        auto* label = new QLabel(QString::fromLatin1(caption), margins);
        label->setBuddy(edit);
        marginGrid->addWidget(label, row, 0);
        marginGrid->addWidget(edit, row++, 1);
    }

    QGroupBox* orientation = newGroup(QStringLiteral("Page Orientation"), this);
    PortBut = taggedRadio(orientation, "PortBut", QStringLiteral("&Portrait"), 0);
    LandBut = taggedRadio(orientation, "LandBut", QStringLiteral("Land&scape"), 1);
    PortraitShape = new QFrame(orientation);
    PortraitShape->setFrameShape(QFrame::Box);
    PortraitShape->setFixedSize(24, 32);
    LandscapeShape = new QFrame(orientation);
    LandscapeShape->setFrameShape(QFrame::Box);
    LandscapeShape->setFixedSize(32, 24);
    orientation->layout()->addWidget(PortraitShape);
    orientation->layout()->addWidget(LandscapeShape);

    auto textGroup = [this](const QString& title, const char* textName, const char* textCaption, const char* marginName,
                            const char* marginCaption, QLineEdit*& text, QLineEdit*& margin) {
        auto* group = new QGroupBox(title, this);
        auto* form = new QFormLayout;
        text = namedEdit(group, textName);
        margin = namedEdit(group, marginName);
        form->addRow(QString::fromLatin1(textCaption), text);
        form->addRow(QString::fromLatin1(marginCaption), margin);
        auto* column = new QVBoxLayout(group);
        column->addLayout(form);
        auto* buttons = new QWidget(group);
        new QHBoxLayout(buttons);
        column->addWidget(buttons);
        return std::pair{group, buttons};
    };
    auto [header, headerRow] = textGroup(QStringLiteral("Header Options"), "HeaderEdit", "&Header", "HdrMarginEdit",
                                         "Header &Margin", HeaderEdit, HdrMarginEdit);
    HdrLeftBut = taggedRadio(headerRow, "HdrLeftBut", QStringLiteral("Left"), 0);
    HdrCenterBut = taggedRadio(headerRow, "HdrCenterBut", QStringLiteral("Center"), 2);
    HdrRightBut = taggedRadio(headerRow, "HdrRightBut", QStringLiteral("Right"), 1);
    HeaderFontBut = new QPushButton(QStringLiteral("&Font..."), headerRow);
    headerRow->layout()->addWidget(HeaderFontBut);
    auto [footer, footerRow] = textGroup(QStringLiteral("Footer Options"), "FooterEdit", "&Footer", "FtrMarginEdit",
                                         "Footer &Margin", FooterEdit, FtrMarginEdit);
    FtrLeftBut = taggedRadio(footerRow, "FtrLeftBut", QStringLiteral("Left"), 0);
    FtrCenterBut = taggedRadio(footerRow, "FtrCenterBut", QStringLiteral("Center"), 2);
    FtrRightBut = taggedRadio(footerRow, "FtrRightBut", QStringLiteral("Right"), 1);
    FooterFontBut = new QPushButton(QStringLiteral("&Font..."), footerRow);
    footerRow->layout()->addWidget(FooterFontBut);

    auto* pageNumbers = new QGroupBox(QStringLiteral("Page Number Options"), this);
    auto* numberColumn = new QVBoxLayout(pageNumbers);
    auto* place = new QWidget(pageNumbers);
    new QHBoxLayout(place);
    PnBottomBut = taggedRadio(place, "PnBottomBut", QStringLiteral("Bottom"), 0);
    PnTopBut = taggedRadio(place, "PnTopBut", QStringLiteral("Top"), 1);
    PnNoneBut = taggedRadio(place, "PnNoneBut", QStringLiteral("None"), 2);
    auto* align = new QWidget(pageNumbers);
    new QHBoxLayout(align);
    PnLeftBut = taggedRadio(align, "PnLeftBut", QStringLiteral("Left"), 0);
    PnCenterBut = taggedRadio(align, "PnCenterBut", QStringLiteral("Center"), 2);
    PnRightBut = taggedRadio(align, "PnRightBut", QStringLiteral("Right"), 1);
    PageNumEdit = namedEdit(pageNumbers, "PageNumEdit");
    PageNumFontBut = new QPushButton(QStringLiteral("&Font..."), pageNumbers);
    numberColumn->addWidget(place);
    numberColumn->addWidget(align);
    numberColumn->addWidget(new QLabel(QStringLiteral("Page Number Text (%d = Page)"), pageNumbers));
    numberColumn->addWidget(PageNumEdit);
    numberColumn->addWidget(PageNumFontBut);

    PrinterSetupBut = new QPushButton(QStringLiteral("Printer &Setup..."), this);
    OKBut = new QPushButton(QStringLiteral("OK"), this);
    CancelBut = new QPushButton(QStringLiteral("Cancel"), this);
    SetDefaultBut = new QPushButton(QStringLiteral("Set &Default"), this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {PrinterSetupBut, OKBut, CancelBut, SetDefaultBut})
        buttons->addWidget(b);

    auto* grid = new QGridLayout(this);
    grid->addWidget(margins, 0, 0);
    grid->addWidget(orientation, 0, 1);
    grid->addWidget(header, 1, 0);
    grid->addWidget(footer, 1, 1);
    grid->addWidget(pageNumbers, 2, 0, 1, 2);
    grid->addLayout(buttons, 3, 0, 1, 2);

    FormSettings1 = new TFormSettings(this);
    FormSettings1->SavePosition = true;
    FormSettings1->SaveValues = false;
    FormSettings1->LoadValues = true;

    connect(PortBut, &QRadioButton::toggled, this, [this] { PortButClick(); });
    connect(HeaderFontBut, &QPushButton::clicked, this, [this] { chooseFont(HeaderFontDialog, HeaderFontBut); });
    connect(FooterFontBut, &QPushButton::clicked, this, [this] { chooseFont(FooterFontDialog, FooterFontBut); });
    connect(PageNumFontBut, &QPushButton::clicked, this, [this] { chooseFont(PageNumFontDialog, PageNumFontBut); });
    connect(PrinterSetupBut, &QPushButton::clicked, this, [this] {
        QPrinter printer;
        QPageSetupDialog dialog(&printer);
        RunDialog(dialog, this);
    });
    connect(OKBut, &QPushButton::clicked, this, [this] {
        // A margin the box does not take is said, and the window stays open.
        if (!MarginsTaken())
            return;
        PageSetupFromControls();
        accept();
    });
    connect(CancelBut, &QPushButton::clicked, this, &QDialog::reject);
    connect(SetDefaultBut, &QPushButton::clicked, this, [this] { SetDefaultButClick(); });
}

bool TPageSetupForm::MarginsTaken()
{
    QLineEdit* const edits[] = {LeftEdit, RightEdit, TopEdit, BotEdit, HdrMarginEdit, FtrMarginEdit};
    for (std::size_t k = 0; k < std::size(edits); ++k)
        if (!ReadNumberBox(marginRead(edits[k]), kPageMarginBoxes[k])) {
            edits[k]->setFocus();
            return false;
        }
    return true;
}

void TPageSetupForm::LoadPageDefaults()
{
    PageSetupToControls();
    FormSettings1->LoadFormSettings();
    PageSetupFromControls();
}

void TPageSetupForm::PortButClick()
{
    PortraitShape->setVisible(PortBut->isChecked());
    LandscapeShape->setVisible(!PortBut->isChecked());
}

void TPageSetupForm::PageSetupToControls()
{
    if (!Printer)
        return;
    const TTextOptions& o = Printer->TextOptions;
    checkByTag({InchBut, CmBut}, int(Printer->Units()));
    LeftEdit->setText(marginText(o.MarginLeft));
    RightEdit->setText(marginText(o.MarginRight));
    TopEdit->setText(marginText(o.MarginTop));
    BotEdit->setText(marginText(o.MarginBottom));
    checkByTag({PortBut, LandBut}, int(Printer->Orientation));
    PortButClick();
    checkByTag({PnBottomBut, PnTopBut, PnNoneBut}, int(o.PrintPageNumber));
    checkByTag({PnLeftBut, PnCenterBut, PnRightBut}, int(o.PageNumAlign));
    PageNumEdit->setText(o.PageNumText);
    PageNumFontDialog->font = o.PageNumFont;
    PageNumFontBut->setText(fontCaption(o.PageNumFont));
    HeaderEdit->setText(o.Header);
    HdrMarginEdit->setText(marginText(o.HeaderMargin));
    checkByTag({HdrLeftBut, HdrCenterBut, HdrRightBut}, int(o.HeaderAlign));
    HeaderFontDialog->font = o.HeaderFont;
    HeaderFontBut->setText(fontCaption(o.HeaderFont));
    FooterEdit->setText(o.Footer);
    FtrMarginEdit->setText(marginText(o.FooterMargin));
    checkByTag({FtrLeftBut, FtrCenterBut, FtrRightBut}, int(o.FooterAlign));
    FooterFontDialog->font = o.FooterFont;
    FooterFontBut->setText(fontCaption(o.FooterFont));
}

void TPageSetupForm::PageSetupFromControls()
{
    if (!Printer)
        return;
    TTextOptions& o = Printer->TextOptions;
    // A group without a checked button keeps the value it had.
    if (const int units = checkedTag({InchBut, CmBut}); units >= 0)
        Printer->setUnits(TUnits(units));
    o.MarginLeft = marginValue(LeftEdit, kPageMarginBoxes[0], o.MarginLeft);
    o.MarginRight = marginValue(RightEdit, kPageMarginBoxes[1], o.MarginRight);
    o.MarginTop = marginValue(TopEdit, kPageMarginBoxes[2], o.MarginTop);
    o.MarginBottom = marginValue(BotEdit, kPageMarginBoxes[3], o.MarginBottom);
    if (const int orientation = checkedTag({PortBut, LandBut}); orientation >= 0)
        Printer->Orientation = TPrinterOrientation(orientation);
    if (const int place = checkedTag({PnBottomBut, PnTopBut, PnNoneBut}); place >= 0)
        o.PrintPageNumber = TPrintPageNumber(place);
    if (const int align = checkedTag({PnLeftBut, PnCenterBut, PnRightBut}); align >= 0)
        o.PageNumAlign = TTextAlign(align);
    o.PageNumText = PageNumEdit->text();
    o.PageNumFont = PageNumFontDialog->font;
    o.Header = HeaderEdit->text();
    o.HeaderMargin = marginValue(HdrMarginEdit, kPageMarginBoxes[4], o.HeaderMargin);
    if (const int align = checkedTag({HdrLeftBut, HdrCenterBut, HdrRightBut}); align >= 0)
        o.HeaderAlign = TTextAlign(align);
    o.HeaderFont = HeaderFontDialog->font;
    o.Footer = FooterEdit->text();
    o.FooterMargin = marginValue(FtrMarginEdit, kPageMarginBoxes[5], o.FooterMargin);
    if (const int align = checkedTag({FtrLeftBut, FtrCenterBut, FtrRightBut}); align >= 0)
        o.FooterAlign = TTextAlign(align);
    o.FooterFont = FooterFontDialog->font;
}

void TPageSetupForm::chooseFont(FontDialogValue* dialog, QPushButton* button)
{
    const std::optional<QFont> font = ChooseFont(this, dialog->font);
    if (!font)
        return;
    dialog->font = *font;
    button->setText(fontCaption(*font));
}

void TPageSetupForm::SetDefaultButClick()
{
    const ModalResult answer = services().messages->warning(
        QStringLiteral("Are you sure you want to save these values as the Default Settings?"), mbYes | mbNo | mbCancel);
    if (answer != mrYes)
        return;
    FormSettings1->SaveValues = true;
    FormSettings1->SaveFormSettings();
    FormSettings1->SaveValues = false;
}

} // namespace qv
