/*
 * Builds the fixed-size conversion calculator window and keeps its result list in step with the
 * chosen family, base type, value and commission. Each tab carries a registry family, which fills
 * the type list; the current row is the base type. Every change ends in ConvValueChange, which
 * converts the value into each listed type through the owner's registry. The filling_ flag stops
 * the signals fired while tabs, list and slider are refilled, and FormShow then runs each step
 * once itself. A clicked result line goes to the two edits below, and their Copy buttons put those
 * edits on the clipboard.
 */
#include "convert/conversion_calculator.h"

#include <algorithm>

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QShowEvent>
#include <QTabBar>

#include "convert/conversions.h"
#include "convert/named_widget.h"
#include "convert/number_texts.h"
#include "convert/up_down.h"
#include "core/unit_converters.h"
#include "shell/app_state.h"
#include "shell/typed_numbers.h"

namespace qv {
namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

const QString kCannotCalculate = QStringLiteral("Cannot calculate value!");

// The value converted: amounts and quantities up to a million millions.
constexpr NumberBox kConvValueBox{"Value", -1e12, 1e12};

// The type list on the left, the value and the results right of it.
constexpr int kCalcTypesWidth = 150;
// Left edge of the value edit and the results: the type list's 8 + 150 pixels plus a 6-pixel gap.
constexpr int kCalcRightLeft = 164;

} // namespace

TConvertForm1::TConvertForm1(Conversions& Owner, QWidget* Parent)
    : QWidget(Parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      owner_(Owner)
{
    setObjectName(QStringLiteral("ConvertForm1"));
    setWindowTitle(QStringLiteral("Conversion Calculator"));
    setFixedSize(468, 396);

    ConvFamilies = NamedWidget(new QTabBar(this), "ConvFamilies", QRect(4, 4, 460, 26));
    ConvFamilies->setExpanding(false);
    Label1 = NamedWidget(new QLabel(this), "Label1", QRect(232, 34, 228, 18));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ConvTypes = NamedWidget(new QListWidget(this), "ConvTypes", QRect(8, 56, kCalcTypesWidth, 270));
    ConvValue = NamedWidget(new QLineEdit(QStringLiteral("1"), this), "ConvValue", QRect(kCalcRightLeft, 56, 217, 22));
    // The up-down's range is far narrower than kConvValueBox's; a right press on it sets the value
    // to 0 through ConvValueIncDecMouseDown.
    ConvValueIncDec = NamedWidget(new TUpDown(this, ConvValue, -32000, 32000, 1), "ConvValueIncDec", QRect(381, 56, 16, 22));
    ConvResults = NamedWidget(new QListWidget(this), "ConvResults", QRect(kCalcRightLeft, 82, 228, 244));
    ConvResults->setStyleSheet(QStringLiteral("QListWidget { background: palette(tool-tip-base); }"));
    // The commission beside the results, right of their scroll bar.
    Panel1 = NamedWidget(new QFrame(this), "Panel1", QRect(398, 56, 66, 40));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Label4 = NamedWidget(new QLabel(QStringLiteral("Commission"), Panel1), "Label4", QRect(1, 2, 64, 16));
    Label4->setAlignment(Qt::AlignCenter);
    Label5 = NamedWidget(new QLabel(QStringLiteral("0.0%"), Panel1), "Label5", QRect(1, 20, 64, 16));
    Label5->setAlignment(Qt::AlignCenter);
    // Each of the 40 steps is half a percent of commission (RxSlider1Change), so 0 to 20%;
    // inverted appearance puts 0 at the top.
    RxSlider1 = NamedWidget(new QSlider(Qt::Vertical, this), "RxSlider1", QRect(419, 100, 24, 226));
    RxSlider1->setRange(0, 40);
    RxSlider1->setSingleStep(1);
    RxSlider1->setPageStep(1);
    RxSlider1->setInvertedAppearance(true);
    MaskEdit1 = NamedWidget(new QLineEdit(this), "MaskEdit1", QRect(8, 334, 372, 24));
    BitBtn2 = NamedWidget(new QPushButton(QStringLiteral("Copy"), this), "BitBtn2", QRect(386, 334, 78, 24));
    RxCalcEdit1 = NamedWidget(new QLineEdit(this), "RxCalcEdit1", QRect(8, 364, 372, 24));
    RxCalcEdit1->setAlignment(Qt::AlignRight);
    BitBtn1 = NamedWidget(new QPushButton(QStringLiteral("Copy"), this), "BitBtn1", QRect(386, 364, 78, 24));

    // While FormShow or ConvFamiliesChange rebuild the tabs, each removeTab and addTab would
    // otherwise call ConvFamiliesChange on a half-built bar.
    connect(ConvFamilies, &QTabBar::currentChanged, this, [this] {
        if (!filling_)
            ConvFamiliesChange();
    });
    // Unguarded: clicking the row that is already current emits no currentRowChanged, yet it
    // should still recompute.
    connect(ConvTypes, &QListWidget::itemClicked, this, [this] { ConvTypesClick(); });
    connect(ConvTypes, &QListWidget::currentRowChanged, this, [this] {
        if (!filling_)
            ConvTypesClick();
    });
    connect(ConvValue, &QLineEdit::textChanged, this, [this] { ConvValueChange(); });
    SayNumberBoxOnLeave(ConvValue, kConvValueBox);
    ConvValueIncDec->onMousePress([this](Qt::MouseButton b) { ConvValueIncDecMouseDown(b); });
    connect(ConvResults, &QListWidget::itemClicked, this, [this] { ConvResultsClick(); });
    connect(RxSlider1, &QSlider::valueChanged, this, [this] {
        if (!filling_)
            RxSlider1Change();
    });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void TConvertForm1::showRatesDate(const QString& RatesDate) { Label1->setText(QStringLiteral("XCh Rates: ") + RatesDate); }

void TConvertForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, for example a restore from minimized; only a
    // show() by the program rebuilds, so a restore keeps the user's tab, type and value.
    if (!event->spontaneous())
        FormShow();
}

void TConvertForm1::FormShow()
{
    raise();
    activateWindow();
    // The families sorted by description; each tab carries its family.
    const ConversionRegistry& registry = owner_.Registry;
    std::vector<int> families = registry.families();
    std::sort(families.begin(), families.end(), [&](int a, int b) {
        return QString::fromStdString(registry.familyDescription(a))
                   .compare(QString::fromStdString(registry.familyDescription(b)), Qt::CaseInsensitive)
               < 0;
    });
    // Covers the tab rebuild and the slider's setValue, so neither recomputes until the explicit
    // calls at the end.
    filling_ = true;
    while (ConvFamilies->count() > 0)
        ConvFamilies->removeTab(0);
    for (int family : families) {
        const int tab = ConvFamilies->addTab(Text(registry.familyDescription(family)));
        ConvFamilies->setTabData(tab, family);
    }
    // The stored step is clamped to the slider's range, e.g. a stored 55 shows as 40, i.e. 20%.
    RxSlider1->setValue(std::clamp(State().Options.ConverterCommission, 0, 40));
    ConvFamilies->setCurrentIndex(2);
    filling_ = false;
    // Called by hand because the guarded currentChanged was suppressed while filling_ was set.
    ConvFamiliesChange();
    // The second type becomes the base when there is one; filling_ stops the row change from
    // recomputing before the commission factor is set below.
    if (ConvTypes->count() > 1) {
        filling_ = true;
        ConvTypes->setCurrentRow(1);
        filling_ = false;
    }
    ConvValueChange();
    // Sets CommissionFactor from the restored slider, recomputes the results with it, and writes
    // the step back to the options.
    RxSlider1Change();
}

bool TConvertForm1::currencyTab() const
{
    // An empty tab bar gives index -1, which is never the currency tab.
    return ConvFamilies->currentIndex() >= 0 && ConvFamilies->tabData(ConvFamilies->currentIndex()).toInt() == owner_.EuroFamily;
}

void TConvertForm1::ConvFamiliesChange()
{
    const bool currency = currencyTab();
    RxSlider1->setVisible(currency);
    Panel1->setVisible(currency);
    // On the currency tab the edit and the results leave the commission's
    // column free; on the others they reach the window's right edge.
    ConvValue->resize(currency ? 217 : 283, ConvValue->height());
    ConvValueIncDec->move(currency ? 381 : 447, ConvValueIncDec->y());
    ConvResults->resize(currency ? 228 : 299, ConvResults->height());

    const ConversionRegistry& registry = owner_.Registry;
    // The family comes from the tab's data, not its index, because the tabs are sorted by
    // description.
    const int family = ConvFamilies->tabData(ConvFamilies->currentIndex()).toInt();
    std::vector<int> types = registry.types(family);
    std::sort(types.begin(), types.end(), [&](int a, int b) {
        return Text(registry.typeDescription(a)).compare(Text(registry.typeDescription(b)), Qt::CaseInsensitive) < 0;
    });
    filling_ = true;
    ConvTypes->clear();
    for (int type : types) {
        auto* item = new QListWidgetItem(Text(registry.typeDescription(type)), ConvTypes);
        // The type id rides in UserRole; ConvValueChange reads each row's id from there.
        item->setData(Qt::UserRole, type);
    }
    if (ConvTypes->count() > 0)
        ConvTypes->setCurrentRow(0);
    filling_ = false;
    // Called by hand for the same reason as in FormShow: the row changes above were suppressed.
    ConvTypesClick();
}

void TConvertForm1::ConvTypesClick() { ConvValueChange(); }

void TConvertForm1::ConvValueChange()
{
    // Stops a repaint for every added line while the list is rebuilt.
    ConvResults->setUpdatesEnabled(false);
    ConvResults->clear();
    const auto add = [this](const QString& line) { ConvResults->addItem(line); };
    // Empty for text that is no number or lies outside ±1e12.
    const std::optional<double> value = TypedNumber(ConvValue->text(), kConvValueBox);
    const QListWidgetItem* base = ConvTypes->currentItem();
    if (!base) {
        add(QStringLiteral("No base type!"));
    } else if (!value) {
        // A text that is no number of the box's range is said so, not
        // converted as 0; leaving the box says the range.
        add(kCannotCalculate);
    } else {
        const bool currency = currencyTab();
        const int from = base->data(Qt::UserRole).toInt();
        try {
            for (int row = 0; row < ConvTypes->count(); ++row) {
                const QListWidgetItem* type = ConvTypes->item(row);
                // Every row is converted, the base row included.
                double r = owner_.Registry.convert(*value, from, type->data(Qt::UserRole).toInt());
                if (currency)
                    r = r * CommissionFactor / 100.0;
                add(Text(FixedText(r, 4, 3)) + QLatin1Char(' ') + type->text());
            }
        } catch (const ConversionError&) {
            add(kCannotCalculate);
        }
    }
    // Reached on every path, because the catch sits inside the else branch.
    ConvResults->setUpdatesEnabled(true);
}

void TConvertForm1::ConvValueIncDecMouseDown(Qt::MouseButton Button)
{
    if (Button == Qt::RightButton)
        ConvValue->setText(QStringLiteral("0"));
}

void TConvertForm1::ConvResultsClick()
{
    const QListWidgetItem* item = ConvResults->currentItem();
    if (!item)
        return;
    const QString line = item->text();
    // The whole line goes to the upper edit; the lower edit gets only the leading number,
    // regrouped.
    MaskEdit1->setText(line);
    // The number and the blank after it.
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    // The blank is kept by left(blank + 1) and trimmed in CalcEditText; a line such as "Cannot
    // calculate value!" parses as no number and leaves the edit empty.
    RxCalcEdit1->setText(CalcEditText(blank < 0 ? line : line.left(blank + 1)));
}

void TConvertForm1::RxSlider1Change()
{
    const int steps = RxSlider1->value();
    // E.g. 5 steps give a factor of 97.5 and the label reads "2.5%"; 40 steps give 80.
    CommissionFactor = 100.0 - steps / 2.0;
    ConvValueChange();
    Label5->setText(Text(FixedText(100.0 - CommissionFactor, 1, 2)) + QLatin1Char('%'));
    // Saved as steps, which FormShow clamps and restores on the next show.
    State().Options.ConverterCommission = steps;
}

void TConvertForm1::BitBtn1Click() { QGuiApplication::clipboard()->setText(RxCalcEdit1->text()); }
void TConvertForm1::BitBtn2Click() { QGuiApplication::clipboard()->setText(MaskEdit1->text()); }

QString CalcEditText(const QString& NumberText)
{
    const std::optional<double> value = ParseDecimalText(NumberText.trimmed().toStdString());
    // Text that does not parse gives an empty string rather than 0.
    return value ? GroupedNumberText(*value, 4, true) : QString();
}

} // namespace qv
