// The Convert tab: six unit groups that convert one typed value into every
// unit of the group, the shared precision, and the buttons of the tab.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include "convert/conversions.h"
#include "convert/up_down.h"
#include "online/online_services.h"
#include "platform/message_boxes.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/label_fit.h"
#include "shell/main_window.h"
#include "shell/mouse_press_filter.h"
#include "shell/typed_numbers.h"
#include "shell/web_site.h"
#include "wintools/application_finder.h"
#include "wintools/tool_launcher.h"
#include "shell/program_icon.h"

namespace qv {
namespace {

struct GroupNames {
    const char* box;
    const char* value;
    const char* upDown;
    std::vector<const char*> units;
    std::vector<const char*> results;
    std::vector<const char*> labels;
    QRect place;
};

// In the order of kUnitGroups.
const std::array<GroupNames, 6>& ConvertGroupNames()
{
    static const std::array<GroupNames, 6> names{{
        {"TemperatureGroupBox", "TemperatureEdit", "UpDown1",
         {"CentigradeRadioButton", "FahrenheitRadioButton", "KelvinRadioButton"},
         {"CenEdit1", "FahEdit1", "KelEdit1"}, {"L1", "L2", "L3"}, QRect(2, 350, 284, 98)},
        {"VolumeGroupBox", "VolumeEdit", "UpDown3", {"PintsRadioButton", "GallonsRadioButton", "LitresRadioButton"},
         {"PintsEdit1", "GallonsEdit1", "LitresEdit1"}, {"L18", "L19", "L20"}, QRect(290, 350, 284, 98)},
        {"DistanceGroupBox", "DistanceEdit", "UpDown2",
         {"MilesRadioButton", "KilometresRadioButton", "InchesRadioButton", "FeetRadioButton", "YardsRadioButton",
          "MillimetresRadioButton", "MetresRadioButton", "CentimetresRadioButton"},
         {"MilesEdit1", "KmEdit1", "InEdit1", "FtEdit1", "YdEdit1", "MmEdit1", "MEdit1", "CmEdit1"},
         {"L4", "L5", "L6", "L7", "L8", "L9", "L10", "L11"}, QRect(2, 4, 284, 188)},
        {"WeightGroupBox", "WeightEdit", "UpDown6",
         {"OuncesRadioButton", "GramsRadioButton", "PoundsRadioButton", "KilogramsRadioButton", "TonsradioButton",
          "StonesRadioButton"},
         {"OuncesEdit1", "GramsEdit1", "PoundsEdit1", "KgEdit1", "TonsEdit1", "StonesEdit1"},
         {"L29", "L30", "L31", "L32", "L33", "L34"}, QRect(2, 195, 284, 152)},
        {"VelocityGroupBox", "VelocityEdit", "UpDown9",
         {"MphRadioButton", "KmhRadioButton", "FpsRadioButton", "MpsRadioButton", "KnotsRadioButton",
          "MachRadioButton"},
         {"MphEdit1", "KmhEdit1", "FtsEdit1", "MtsEdit1", "KnsEdit1", "MachEdit1"},
         {"L12", "L13", "L14", "L15", "L16", "L17"}, QRect(290, 195, 284, 152)},
        {"AreaGroupBox", "AreaEdit", "UpDown8",
         {"SqMilesRadioButton", "SqKmRadioButton", "SqFtRadioButton", "SqMetresRadioButton", "SqInchesRadioButton",
          "SqYdsRadioButton", "AcresRadioButton", "HectaresradioButton"},
         {"SqMilesEdit1", "SqKmEdit1", "SqFtEdit1", "SqMtEdit1", "SqInEdit1", "SqYdEdit1", "AcresEdit1",
          "HectaresEdit1"},
         {"L21", "L22", "L23", "L24", "L25", "L26", "L27", "L28"}, QRect(290, 4, 284, 188)},
    }};
    return names;
}

// The page's layout: the groups in two columns, Distance, Weight and
// Temperature on the left, Area, Velocity and Volume on the right, and two
// rows of buttons below them.
constexpr int kConvertValueTop = 16;
constexpr int kConvertFirstRow = 40;
constexpr int kConvertRowPitch = 18;
constexpr int kConvertRadioWidth = 98;
constexpr int kConvertButtonWidth = 116;
constexpr int kConvertFirstButtonRow = 452;
constexpr int kConvertSecondButtonRow = 478;

template <typename W>
W* Named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QToolButton* PictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const QString& hint,
                           const QRect& place)
{
    auto* button = Named(new QToolButton(parent), name);
    button->setIcon(qv::StyleIcon(icon));
    button->setToolTip(hint);
    button->setGeometry(place);
    return button;
}

// A group's value box takes a number from -10,000,000,000 to
// 10,000,000,000, its whole digits grouped in threes or not; a larger
// magnitude is said, not converted. The group captions are literals, so the
// box may name them.
NumberBox ConvertValueBox(UnitGroup Group)
{
    return {GroupInfo(Group).caption.data(), -1e10, 1e10, false, true};
}

constexpr NumberBox kPrecisionBox{"Decimals", 0, 9, true};

// The smallest face a result takes so that all its digits show.
constexpr int kSmallestResultPixels = 6;

// The width a line edit draws its text in.
int ConvertResultRoom(const QLineEdit* result)
{
    QStyleOptionFrame option;
    option.initFrom(result);
    option.rect = result->rect();
    option.lineWidth = result->hasFrame() ? result->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, result)
                                          : 0;
    const QMargins margins = result->textMargins();
    return result->style()->subElementRect(QStyle::SE_LineEditContents, &option, result).width() - margins.left()
           - margins.right() - 2 * 2;  // the edit's own two pixels each side
}

// A result wider than its box takes a smaller face, so that the whole
// figure shows: the value boxes take up to ten digits, and the largest
// factors make twenty whole digits, a sign and nine decimals of them.
// A result that fits keeps the tab's face.
void FitConvertResultFace(QLineEdit* result)
{
    const QFont tabFace = result->parentWidget()->font();
    const QFont face = FittedFont(tabFace, result->text(), ConvertResultRoom(result), kSmallestResultPixels);
    if (face == tabFace) {
        if (result->testAttribute(Qt::WA_SetFont))
            result->setFont(QFont());  // inherits the tab's face again
    } else if (result->font() != face) {
        result->setFont(face);
    }
}

} // namespace

Conversions::GroupControls& Conversions::group(UnitGroup Group)
{
    for (std::size_t k = 0; k < kUnitGroups.size(); ++k)
        if (kUnitGroups[k] == Group)
            return Groups[k];
    return Groups[0];
}

void Conversions::createConvertTab()
{
    QWidget* page = form_.ConversionTabSheet;
    if (!page || PrecisionEdit)
        return;
    for (std::size_t k = 0; k < kUnitGroups.size(); ++k) {
        const UnitGroup unitGroup = kUnitGroups[k];
        const GroupNames& names = ConvertGroupNames()[k];
        const UnitGroupInfo& info = GroupInfo(unitGroup);
        GroupControls& g = Groups[k];
        g.box = Named(new QGroupBox(QString::fromUtf8(info.caption.data(), qsizetype(info.caption.size())), page),
                      names.box);
        g.box->setGeometry(names.place);
        // No length limit: a cut entry would convert another number without
        // a word, while the range check says every number the box refuses.
        g.value = Named(new QLineEdit(QStringLiteral("0"), g.box), names.value);
        const int width = names.place.width();
        g.value->setGeometry(6, kConvertValueTop, width - 30, 20);
        g.upDown = Named(new TUpDown(g.box, g.value, -32000, 32000, 0), names.upDown);
        g.upDown->setGeometry(width - 22, kConvertValueTop, 16, 20);
        // Unit captions, then the result edits up to the unit labels at the
        // right: wide enough for every decimal of the largest results.
        for (std::size_t u = 0; u < info.units.size(); ++u) {
            const int y = kConvertFirstRow + int(u) * kConvertRowPitch;
            auto* radio = Named(
                new QRadioButton(QString::fromUtf8(info.units[u].data(), qsizetype(info.units[u].size())), g.box),
                names.units[u]);
            radio->setGeometry(6, y, kConvertRadioWidth, kConvertRowPitch - 1);
            radio->setChecked(u == 0);
            auto* result = Named(new QLineEdit(g.box), names.results[u]);
            result->setGeometry(8 + kConvertRadioWidth, y, width - kConvertRadioWidth - 34, kConvertRowPitch - 1);
            auto* label = Named(new QLabel(g.box), names.labels[u]);
            label->setGeometry(width - 24, y, 22, kConvertRowPitch - 1);
            connect(radio, &QRadioButton::clicked, this, [this, unitGroup] { GroupEditChange(unitGroup); });
            g.units.push_back(radio);
            g.results.push_back(result);
            g.labels.push_back(label);
        }
        connect(g.value, &QLineEdit::textChanged, this, [this, unitGroup] { GroupEditChange(unitGroup); });
        SayNumberBoxOnLeave(g.value, ConvertValueBox(unitGroup));
        // The results of the start value show from the first sight of the tab.
        GroupEditChange(unitGroup);
        g.upDown->onMousePress([this, unitGroup](Qt::MouseButton b) { GroupUpDownMouseDown(unitGroup, b); });
    }

    // Two rows of buttons below the groups: the calculators and links, each
    // with its picture link, then the precision and the three tools.
    auto* precisionLabel = Named(new QLabel(QStringLiteral("Decimals"), page), "PrecisionLabel");
    precisionLabel->setGeometry(150, kConvertSecondButtonRow, 52, 22);
    precisionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PrecisionEdit = Named(new QLineEdit(QStringLiteral("8"), page), "PrecisionEdit");
    PrecisionEdit->setGeometry(206, kConvertSecondButtonRow, 36, 22);
    UpDown11 = Named(new TUpDown(page, PrecisionEdit, 0, 9, 8), "UpDown11");
    UpDown11->setGeometry(244, kConvertSecondButtonRow, 16, 22);
    connect(PrecisionEdit, &QLineEdit::textChanged, this, [this] { PrecisionEditChange(); });
    SayNumberBoxOnLeave(PrecisionEdit, kPrecisionBox);
    // The precision's arrows recompute every group once their step is in.
    for (QToolButton* arrow : {UpDown11->up(), UpDown11->down()})
        connect(arrow, &QToolButton::clicked, this, [this] { UpDown11MouseDown(); });
    OnMousePress(UpDown11->up(), [this](Qt::MouseButton b) { if (b != Qt::LeftButton) UpDown11MouseDown(); });
    OnMousePress(UpDown11->down(), [this](Qt::MouseButton b) { if (b != Qt::LeftButton) UpDown11MouseDown(); });

    const auto button = [page](const char* name, const QString& caption, int x, int y) {
        auto* b = Named(new QPushButton(caption, page), name);
        b->setGeometry(x, y, kConvertButtonWidth, 22);
        return b;
    };
    const int first = kConvertFirstButtonRow, second = kConvertSecondButtonRow;
    CurrencyConverterButton = button("CurrencyConverterButton", QStringLiteral("Currency Converter"), 4, first);
    CurrencyConverterButton->setToolTip(QStringLiteral("Live Currency Converter"));
    LoanCalculatorButton = button("LoanCalculatorButton", QStringLiteral("Loan Calculator"), 146, first);
    MrtgageCalculator = button("MrtgageCalculator", QStringLiteral("Mortgage Calculator"), 292, first);
    QPushButton* more = button("JvImgBtn9", QStringLiteral("More Conversions"), 434, first);
    QPushButton* body = button("JvImgBtn10", QStringLiteral("Body Mass Index"), 4, second);
    connect(CurrencyConverterButton, &QPushButton::clicked, this, [this] { CurrencyConverterButtonClick(); });
    connect(LoanCalculatorButton, &QPushButton::clicked, this, [this] { LoanCalculatorButtonClick(); });
    connect(MrtgageCalculator, &QPushButton::clicked, this, [this] { MrtgageCalculatorClick(); });

    // The pages the news index names; an address it lacks opens as empty.
    const auto link = [this](QAbstractButton* b, const char* key) {
        connect(b, &QAbstractButton::clicked, this,
                [this, key] { OpenWebSite(form_.online().Web.url(QString::fromLatin1(key))); });
    };
    link(more, "Convert");
    link(body, "Body");
    struct PictureLink {
        const char* name;
        QStyle::StandardPixmap icon;
        const char* hint;
        QPoint at;  // beside its button
        const char* key;
    };
    const int beside = kConvertButtonWidth + 2;
    const PictureLink pictureLinks[] = {
        {"JvImgBtn13", QStyle::SP_DialogApplyButton, "Tourist rates", {4 + beside, first}, "Tourist"},
        {"JvImgBtn11", QStyle::SP_FileDialogDetailedView, "Tax", {146 + beside, first}, "Tax"},
        {"JvImgBtn14", QStyle::SP_DirHomeIcon, "Flexible mortgages", {292 + beside, first}, "Flexible"},
        {"JvImgBtn12", QStyle::SP_FileDialogInfoView, "Unit conversions", {434 + beside, first}, "Unit"},
        {"JvImgBtn15", QStyle::SP_FileDialogListView, "Clothing sizes", {4 + beside, second}, "Clothing"},
    };
    for (const PictureLink& p : pictureLinks)
        link(PictureButton(page, p.name, p.icon, QString::fromLatin1(p.hint), QRect(p.at, QSize(22, 22))), p.key);
    QToolButton* print = PictureButton(page, "JvImgBtn20", QStyle::SP_DialogSaveButton,
                                       QStringLiteral("Print this window"), QRect(292, second, 26, 22));
    QToolButton* stocks = PictureButton(page, "JvImgBtn22", QStyle::SP_ArrowUp, QStringLiteral("Stock market"),
                                        QRect(322, second, 26, 22));
    QToolButton* calculator = PictureButton(page, "JvImgBtn23", QStyle::SP_ComputerIcon,
                                            QStringLiteral("Calculator"), QRect(352, second, 26, 22));
    connect(print, &QToolButton::clicked, this, [this] { JvImgBtn20Click(); });
    connect(stocks, &QToolButton::clicked, this, [this] { JvImgBtn22Click(); });
    connect(calculator, &QToolButton::clicked, this, [this] { JvImgBtn23Click(); });
}

void Conversions::GroupEditChange(UnitGroup Group)
{
    GroupControls& g = group(Group);
    if (!g.value)
        return;
    const UnitGroupInfo& info = GroupInfo(Group);
    int source = 0;
    for (std::size_t u = 0; u < g.units.size(); ++u)
        if (g.units[u]->isChecked())
            source = int(u);
    const std::optional<double> value = TypedNumber(g.value->text(), ConvertValueBox(Group));
    // A text that is no number of the box's range shows no results rather
    // than a conversion of 0; leaving the box says why.
    g.value->setStyleSheet(value ? QString() : QStringLiteral("color: red;"));
    const std::vector<double> results = value ? ConvertInGroup(Group, source, *value) : std::vector<double>();
    for (std::size_t u = 0; u < g.results.size(); ++u) {
        g.results[u]->setText(u < results.size() ? QString::fromStdString(FixedText(results[u], ConvertDecimals, 3))
                                                 : QString());
        FitConvertResultFace(g.results[u]);
        g.results[u]->setCursorPosition(0);
        g.labels[u]->setText(QString::fromUtf8(info.labels[u].data(), qsizetype(info.labels[u].size())));
    }
}

void Conversions::GroupUpDownMouseDown(UnitGroup Group, Qt::MouseButton Button)
{
    if (Button != Qt::RightButton)
        return;
    GroupControls& g = group(Group);
    g.upDown->setPosition(0);
    g.value->setText(QStringLiteral("0"));
    GroupEditChange(Group);
}

void Conversions::PrecisionEditChange()
{
    const std::optional<double> decimals = TypedNumber(PrecisionEdit->text(), kPrecisionBox);
    PrecisionEdit->setStyleSheet(decimals ? QString() : QStringLiteral("color: red;"));
    if (decimals)
        ConvertDecimals = WholeBoxValue(*decimals);
}

void Conversions::UpDown11MouseDown()
{
    for (UnitGroup g : kUnitGroups)
        GroupEditChange(g);
}

void Conversions::JvImgBtn20Click()
{
    // An image of the main window on the default printer.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        services().messages->warning(QStringLiteral("No default printer is set up."));
        return;
    }
    QPrinter printer(info);
    const QPixmap shot = form_.grab();
    QPainter painter(&printer);
    const QRect area = painter.viewport();
    const QSize size = shot.size().scaled(area.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(area.topLeft(), size), shot);
}

void Conversions::JvImgBtn22Click()
{
    if (State().Home.HomeUtcOffset >= 0)
        OpenWebSite(QStringLiteral("https://www.londonstockexchange.com/stocks/ftse350/"));
    else
        OpenWebSite(QStringLiteral("https://money.cnn.com/markets/stocks/movers_index_dow.html"));
}

void Conversions::JvImgBtn23Click()
{
    Services& s = services();
    RunToolItem(QStringLiteral("Calculator1"), ApplicationFinder(), *s.shell, *s.messages);
}

} // namespace qv
