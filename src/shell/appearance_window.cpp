// The calendar's look on the window: the font and size of the three month
// grids, the colours of the top and bottom bands of status lines, and the
// ring of saved schemes in DI600.INI.
#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

#include "platform/common_dialogs.h"
#include "platform/ini_file.h"
#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/colours.h"
#include "shell/elided_label.h"
#include "shell/main_window.h"
#include "shell/mouse_press_filter.h"

namespace {

// The controls of each band, by name. A band's texts also take the band's
// background, so that a line reads the same where no shape lies behind it.
const char* const kTopTextNames[] = {"Label489_2010", "Label490_2010", "Label492_2010", "Label493_2010",
                                     "Label487",      "Label70",       "Label447"};
const char* const kTopBackNames[] = {"Shape50", "Panel3", "Shape32", "Shape7", "Shape45", "Panel5"};
const char* const kBottomTextNames[] = {"Label374", "Label279", "Label109", "Label102", "Label71", "Label448",
                                        "TextFader1"};
const char* const kBottomBackNames[] = {"Shape6", "Shape8", "Shape47", "Panel7"};

// The look of the program as installed: white on navy above, navy on pale
// blue below.
constexpr qv::BandColours kInstalledBandColours{0xFFFFFF, 0x800000, 0x800000, 0xF0CAA6};

QString appearanceCssColour(std::uint32_t bgr)
{
    return qv::ColourFromBgr(bgr).name();
}

// Text and background of a band control. A control that carries a style
// sheet (the month title bar, the Mini page's bars) has the colours changed
// in it, the rest of the sheet kept; the others get theirs in the palette.
void paintBandControl(QWidget* widget, const std::uint32_t* text, const std::uint32_t* back)
{
    if (!widget)
        return;
    if (widget->styleSheet().isEmpty()) {
        QPalette palette = widget->palette();
        if (text)
            palette.setColor(QPalette::WindowText, qv::ColourFromBgr(*text));
        if (back) {
            palette.setColor(QPalette::Window, qv::ColourFromBgr(*back));
            widget->setAutoFillBackground(true);
        }
        widget->setPalette(palette);
        return;
    }
    QString sheet = widget->styleSheet();
    if (text)
        sheet.remove(QRegularExpression(QStringLiteral("(?<![-\\w])color\\s*:[^;]*;?")));
    if (back)
        sheet.remove(QRegularExpression(QStringLiteral("(?<![-\\w])background(-color)?\\s*:[^;]*;?")));
    sheet = sheet.trimmed();
    if (!sheet.isEmpty() && !sheet.endsWith(QLatin1Char(';')))
        sheet += QLatin1Char(';');
    if (text)
        sheet += QStringLiteral("color:%1;").arg(appearanceCssColour(*text));
    if (back)
        sheet += QStringLiteral("background:%1;").arg(appearanceCssColour(*back));
    // An unchanged sheet is not set again: setting one restyles the
    // control's children, which would undo their palettes.
    if (sheet != widget->styleSheet())
        widget->setStyleSheet(sheet);
}

// A grid of the sixteen standard colours; a click hands the cell's colour
// to the grid's handler.
class AppearanceColourGrid : public QWidget {
public:
    AppearanceColourGrid(QWidget* parent, int columns, std::function<void(std::uint32_t)> clicked)
        : QWidget(parent), columns_(columns), clicked_(std::move(clicked))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const auto& colours = qv::ColourGridColours();
        const int rows = int(colours.size()) / columns_;
        for (int i = 0; i < int(colours.size()); ++i) {
            const QRect cell = cellRect(i, rows);
            painter.fillRect(cell, qv::ColourFromBgr(colours[std::size_t(i)]));
            painter.setPen(Qt::gray);
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        const auto& colours = qv::ColourGridColours();
        const int rows = int(colours.size()) / columns_;
        for (int i = 0; i < int(colours.size()); ++i)
            if (cellRect(i, rows).contains(event->position().toPoint())) {
                clicked_(colours[std::size_t(i)]);
                return;
            }
    }

private:
    QRect cellRect(int i, int rows) const
    {
        const int w = width() / columns_;
        const int h = height() / rows;
        return QRect((i % columns_) * w, (i / columns_) * h, w, h);
    }

    int columns_;
    std::function<void(std::uint32_t)> clicked_;
};

// The window's controls by name, found in one pass.
QHash<QString, QWidget*> appearanceControlsByName(QWidget& root)
{
    QHash<QString, QWidget*> byName;
    for (QWidget* w : root.findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !byName.contains(w->objectName()))
            byName.insert(w->objectName(), w);
    return byName;
}

// The labels of the grids given, by their numbers.
template <class Change>
void changeGridLabels(QWidget& root, std::initializer_list<const std::vector<int>*> grids, Change change)
{
    const QHash<QString, QWidget*> byName = appearanceControlsByName(root);
    for (const std::vector<int>* grid : grids)
        for (int number : *grid)
            if (auto* label = qobject_cast<QLabel*>(byName.value(QStringLiteral("Label%1").arg(number)))) {
                QFont font = label->font();
                change(font);
                label->setFont(font);
            }
}

QFrame* appearanceShape(QWidget* page, const char* name, const QRect& geometry)
{
    auto* shape = new QFrame(page);
    shape->setObjectName(QString::fromLatin1(name));
    shape->setGeometry(geometry);
    shape->lower();
    return shape;
}

} // namespace

void TForm1::createAppearanceControls()
{
    if (dxfFontBox)
        return;
    QWidget* page = PreferencesTabSheet;

    // The top and bottom preview lines beside the window switches: the date
    // above the saint of the day.
    // As wide as the longest date ("Wednesday, 30 September 2026") needs,
    // between the switches' captions and the Calendar Stats box.
    Shape7 = appearanceShape(page, "Shape7", QRect(qv::OptionsPreviewLineLeft, 42, qv::OptionsPreviewLineWidth, 18));
    Label70 = new QLabel(Shape7);
    Label70->setObjectName(QStringLiteral("Label70"));
    Label70->setGeometry(2, 0, qv::OptionsPreviewLineWidth - 4, 18);
    Label70->setToolTip(QStringLiteral("Select Status Colour"));
    Shape8 = appearanceShape(page, "Shape8", QRect(qv::OptionsPreviewLineLeft, 64, qv::OptionsPreviewLineWidth, 18));
    qv::OnMousePress(Label70, [this](Qt::MouseButton b) { BandLineMouseDown(3, b); });

    // The font row at the foot of the page.
    dxfFontBox = new QFontComboBox(page);
    dxfFontBox->setObjectName(QStringLiteral("dxfFontBox"));
    dxfFontBox->setToolTip(QStringLiteral("Select Calendar Font"));
    dxfFontBox->setGeometry(16, 456, 150, 22);
    UpDown4 = new QSpinBox(page);
    UpDown4->setObjectName(QStringLiteral("UpDown4"));
    UpDown4->setToolTip(QStringLiteral("Change Font Size"));
    UpDown4->setRange(9, 15);
    UpDown4->setValue(9);
    UpDown4->setGeometry(170, 456, 48, 22);
    ComboBox3 = new QComboBox(page);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->setToolTip(QStringLiteral("Select Calendar Font"));
    ComboBox3->setGeometry(222, 456, 150, 22);
    Button3 = new QPushButton(QStringLiteral("Save Scheme"), page);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setToolTip(QStringLiteral("Save Calendar Appearance"));
    Button3->setGeometry(376, 456, 96, 22);
    // The screen fonts, out of sight: the start-up's source of the font.
    ComboBox1 = new QComboBox(page);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(16, 456, 150, 22);
    ComboBox1->hide();
    connect(dxfFontBox, &QComboBox::activated, this, [this] { dxfFontBoxChange(dxfFontBox); });
    connect(UpDown4, &QSpinBox::valueChanged, this, [this] { Edit1Change(UpDown4); });
    connect(ComboBox3, &QComboBox::activated, this, [this] { ComboBox3Change(ComboBox3); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(Button3); });

    // The colour grids, hidden until a band line is clicked; each lies over
    // the lines below it while shown.
    auto makeGridPanel = [this](QWidget* parent, const char* panelName, const QRect& at, int columns,
                                QWidget*& grid, const char* gridName, QToolButton*& button, const char* buttonName,
                                const QString& caption, void (TForm1::*click)(std::uint32_t)) {
        auto* panel = new QFrame(parent);
        panel->setObjectName(QString::fromLatin1(panelName));
        panel->setFrameShape(QFrame::Panel);
        panel->setAutoFillBackground(true);
        panel->setGeometry(at);
        const int buttonWidth = 110;
        grid = new AppearanceColourGrid(panel, columns, [this, click](std::uint32_t c) { (this->*click)(c); });
        grid->setObjectName(QString::fromLatin1(gridName));
        grid->setGeometry(2, 2, at.width() - buttonWidth - 8, at.height() - 4);
        button = new QToolButton(panel);
        button->setObjectName(QString::fromLatin1(buttonName));
        button->setText(caption);
        button->setGeometry(at.width() - buttonWidth - 2, (at.height() - 22) / 2, buttonWidth, 22);
        panel->hide();
    };
    makeGridPanel(PreferencesTabSheet, "ColourGridPanel2", QRect(206, 318, 362, 44), 8, ColorGrid2, "ColorGrid2",
                  SaveColourButton2, "SaveColourButton2", QStringLiteral("Save Font Colour"),
                  &TForm1::ColorGrid2Click);
    makeGridPanel(CalendarTabSheet, "ColourGridPanel1", QRect(4, 430, 568, 22), 16, ColorGrid1, "ColorGrid1",
                  SaveColourButton, "SaveColourButton", QStringLiteral("Save Colour"), &TForm1::ColorGrid1Click);
    connect(SaveColourButton, &QToolButton::clicked, this, [this] { SaveColourButtonClick(SaveColourButton); });
    connect(SaveColourButton2, &QToolButton::clicked, this, [this] { SaveColourButton2Click(SaveColourButton2); });

}

void TForm1::ShowAppearanceAtStart()
{
    createAppearanceControls();
    // The band lines of the Calendar and Mini pages choose their band.
    auto pressed = [](QWidget* page, const char* name, std::function<void(Qt::MouseButton)> handler) {
        if (auto* line = page->findChild<QWidget*>(QString::fromLatin1(name)))
            qv::OnMousePress(line, std::move(handler));
    };
    pressed(CalendarTabSheet, "Label489_2010", [this](Qt::MouseButton b) { BandLineMouseDown(1, b); });
    pressed(CalendarTabSheet, "Label490_2010", [this](Qt::MouseButton b) { BandLineMouseDown(1, b); });
    if (auto* saint = PreferencesTabSheet->findChild<QLabel*>(QStringLiteral("Label71"))) {
        // The two preview lines alike.
        Label70->setFont(saint->font());
        saint->setToolTip(QStringLiteral("Select Status Colour"));
        qv::OnMousePress(saint, [this](Qt::MouseButton b) { BandLineMouseDown(4, b); });
    }
    pressed(CalendarTabSheet, "Label374", [this](Qt::MouseButton b) { BandLineMouseDown(2, b); });
    // The Mini page's top bar acts for the band the last click chose.
    pressed(QVOriginalTabSheet, "Shape45", [this](Qt::MouseButton b) { ChangeBackground1Colour(b); });
    pressed(QVOriginalTabSheet, "Panel5", [this](Qt::MouseButton b) { ChangeBackground1Colour(b); });
    const qv::BandColours& colours = Appearance.InUse;
    ApplyBandColours(colours);
    // At start-up only: the Sun page's top band with its four lines. (The
    // Sun's legend swatch keeps its curve's colour.)
    paintBandControl(AltitudeTabSheet->findChild<QWidget*>(QStringLiteral("Shape78")), nullptr, &colours.TopBack);
    for (const char* name : {"Label6", "Label40", "Label50", "Label55"})
        paintBandControl(AltitudeTabSheet->findChild<QWidget*>(QString::fromLatin1(name)), &colours.TopText, nullptr);
}

void TForm1::ApplyCalendarFontName(const QString& Name)
{
    changeGridLabels(*this, {&qv::CalendarGridLabelNumbers(), &qv::PreviewGridLabelNumbers(), &qv::MiniGridLabelNumbers()},
                     [&Name](QFont& font) { font.setFamily(Name); });
}

void TForm1::ApplyCalendarFontSize(int Size)
{
    // The Options page's preview is the grid in miniature (cells of 14 by 12
    // pixels): it keeps its own size and takes the font name only.
    changeGridLabels(*this, {&qv::CalendarGridLabelNumbers(), &qv::MiniGridLabelNumbers()},
                     [Size](QFont& font) { font.setPointSize(Size); });
}

void TForm1::dxfFontBoxChange(QObject* /*Sender*/)
{
    createAppearanceControls();
    ApplyCalendarFontName(dxfFontBox->currentFont().family());
}

void TForm1::ComboBox1Change(QObject* /*Sender*/)
{
    createAppearanceControls();
    if (ComboBox1->currentIndex() >= 0)
        ApplyCalendarFontName(ComboBox1->currentText());
}

void TForm1::Edit1Change(QObject* /*Sender*/)
{
    createAppearanceControls();
    const int size = UpDown4->value();
    const qv::CalendarFontLayout layout = qv::LayoutForFontSize(size);
    auto setTop = [this](const char* name, int top) {
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(name)))
            w->move(w->x(), top);
    };
    setTop("Bevel8", layout.Bevel8Top);
    setTop("Bevel7", layout.Bevel7Top);
    setTop("Bevel2", layout.Bevel2Top);
    for (QFrame* marker : {Shape9, Shape10})
        if (marker)
            marker->resize(marker->width(), layout.CalendarMarkerHeight);
    for (QFrame* marker : {Shape44, Shape46})
        if (marker)
            marker->resize(marker->width(), layout.MiniMarkerHeight);
    // The smaller sizes make the Mini grid's markers lower than its rows,
    // from the rows' tops: the rows' digits are centred on the markers, so
    // that the selected day's white digits stay on its navy box.
    const int belowMarker = std::max(0, qv::MiniGridRowHeight - layout.MiniMarkerHeight);
    for (QLabel* cell : Mini.Cells)
        if (cell)
            cell->setContentsMargins(0, 0, 0, belowMarker);
    for (QLabel* week : Mini.WeekNumbers)
        if (week)
            week->setContentsMargins(0, 0, 0, belowMarker);
    qv::State().Selected.LargeCalendarFont = layout.LargeCalendarFont;
    ApplyCalendarFontSize(size);
}

void TForm1::Button3Click(QObject* /*Sender*/)
{
    createAppearanceControls();
    qv::Services& platform = qv::services();
    const QString snap = platform.workFolder.path(QStringLiteral("Sounds\\SNAP.WAV"));
    if (QFileInfo::exists(snap) && platform.sound)
        platform.sound->play(snap, qv::SoundMode::Asynchronous);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    struct CursorBack {
        ~CursorBack() { QApplication::restoreOverrideCursor(); }
    } cursorBack;

    const int slot = qv::SaveSchemeToRing(Appearance, dxfFontBox->currentFont().family(), UpDown4->value());
    qv::IniFile ini(platform.workFolder.path(QStringLiteral("DI600.INI")));
    ComboBox3->clear();
    qv::WriteAppearanceSchemes(ini, Appearance);
    for (int n = 1; n <= qv::SchemeRingSize; ++n)
        ComboBox3->addItem(qv::SchemeItemText(Appearance.Schemes[std::size_t(n)]), n);
    ComboBox3->setCurrentIndex(slot - 1);
}

void TForm1::ComboBox3Change(QObject* /*Sender*/)
{
    createAppearanceControls();
    // With nothing chosen there is nothing to apply.
    const int entry = ComboBox3->currentData().toInt();
    if (entry < 1 || entry > qv::SchemeRingSize)
        return;
    qv::AppearanceState& a = Appearance;
    const qv::AppearanceScheme scheme = a.Schemes[std::size_t(entry)];
    a.Schemes[qv::SchemeInUse] = scheme;

    {
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->setCurrentIndex(ComboBox1->findText(scheme.Name));
    }
    {
        const QSignalBlocker quiet(dxfFontBox);
        dxfFontBox->setCurrentFont(QFont(scheme.Name));
    }
    UpDown4->setValue(scheme.FontSize);  // a new size runs Edit1Change

    qv::MarkRing(a, a.InUse);
    qv::IniFile ini(qv::services().workFolder.path(QStringLiteral("DI600.INI")));
    qv::WriteAppearanceSchemes(ini, a);

    const qv::BandColours colours{scheme.TopText, scheme.TopBack, scheme.BottomText, scheme.BottomBack};
    ApplyBandColours(colours);
    ApplyCalendarFontName(scheme.Name);
    a.InUse = colours;
}

void TForm1::ApplyBandColours(const qv::BandColours& Colours)
{
    // The bands' controls on their own pages: other pages and windows use
    // some of the same names (the Convert page's "Panel5" and "Panel7").
    QHash<QString, QWidget*> byName;
    for (QWidget* page : {static_cast<QWidget*>(CalendarTabSheet), static_cast<QWidget*>(QVOriginalTabSheet),
                          static_cast<QWidget*>(PreferencesTabSheet)}) {
        const QHash<QString, QWidget*> onPage = appearanceControlsByName(*page);
        for (auto it = onPage.begin(); it != onPage.end(); ++it)
            if (!byName.contains(it.key()))
                byName.insert(it.key(), it.value());
    }
    auto paint = [&](const char* const* names, std::size_t count, const std::uint32_t* text,
                     const std::uint32_t* back) {
        for (std::size_t i = 0; i < count; ++i)
            paintBandControl(byName.value(QString::fromLatin1(names[i])), text, back);
    };
    // The backgrounds first: a changed sheet of a bar restyles the lines on it.
    paint(kTopBackNames, std::size(kTopBackNames), nullptr, &Colours.TopBack);
    paint(kBottomBackNames, std::size(kBottomBackNames), nullptr, &Colours.BottomBack);
    paint(kTopTextNames, std::size(kTopTextNames), &Colours.TopText, &Colours.TopBack);
    paint(kBottomTextNames, std::size(kBottomTextNames), &Colours.BottomText, &Colours.BottomBack);
}

void TForm1::ReadAppearanceSchemes()
{
    createAppearanceControls();
    qv::AppearanceState& a = Appearance;
    const qv::IniFile ini(qv::services().workFolder.path(QStringLiteral("DI600.INI")));
    a.SchemeRingPosition = ini.readInteger(QStringLiteral("Fonts"), QStringLiteral("Font Size: 12"),
                                           a.Schemes[qv::SchemeRingMarker].FontSize);
    const QStringList screenFonts = QFontDatabase::families();
    {
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->clear();
        ComboBox1->addItems(screenFonts);
    }
    if (a.SchemeRingPosition != 0) {
        // A ring position outside the ring starts it again at slot 1.
        if (a.SchemeRingPosition < 1 || a.SchemeRingPosition > qv::SchemeRingSize)
            a.SchemeRingPosition = 1;
        a.Schemes[qv::SchemeRingMarker].FontSize = a.SchemeRingPosition;
        ComboBox3->clear();
        for (int n = 1; n <= qv::SchemeInUse; ++n) {
            qv::AppearanceScheme& scheme = a.Schemes[std::size_t(n)];
            qv::ReadAppearanceScheme(ini, n, scheme);
            // Each item keeps its entry: the list holds only the slots used.
            if (n <= qv::SchemeRingSize && scheme.FontSize != 0)
                ComboBox3->addItem(qv::SchemeItemText(scheme), n);
        }
        if (Label260 && dxfFontBox2) {
            QFont sample = dxfFontBox2->currentFont();
            sample.setPointSize(11);
            Label260->setFont(sample);
            Label260->setText(QStringLiteral("Example Font!"));
        }
        const qv::AppearanceScheme& inUse = a.Schemes[qv::SchemeInUse];
        {
            const QSignalBlocker quiet1(dxfFontBox), quiet2(ComboBox1), quiet3(UpDown4), quiet4(ComboBox3);
            dxfFontBox->setCurrentFont(QFont(inUse.Name));
            ComboBox1->setCurrentIndex(ComboBox1->findText(inUse.Name));
            UpDown4->setValue(inUse.FontSize);
            ComboBox3->setCurrentIndex(ComboBox3->findText(qv::SchemeItemText(inUse)));
        }
        dxfFontBoxChange(dxfFontBox);
        // The saved name, also when the font is no longer installed: the
        // system's substitution decides the face.
        ApplyCalendarFontName(inUse.Name);
        ComboBox1Change(ComboBox1);
        Edit1Change(UpDown4);
        a.InUse = {inUse.TopText, inUse.TopBack, inUse.BottomText, inUse.BottomBack};
    } else {
        // Nothing saved: the window's own font and look become slot 1.
        a.SchemeRingPosition = 1;
        const QWidget* statusLine = findChild<QWidget*>(QStringLiteral("Label489_2010"));
        const QString family = (statusLine ? statusLine->font() : font()).family();
        {
            const QSignalBlocker quiet1(dxfFontBox), quiet2(ComboBox1);
            ComboBox1->setCurrentIndex(ComboBox1->findText(family));
            dxfFontBox->setCurrentFont(QFont(family));
        }
        UpDown4->setValue(8);
        a.InUse = kInstalledBandColours;
        Button3Click(Button3);
    }
    // The colours reach the bands at the end of the start-up, when every
    // page is made and the program's font is in place
    // (ShowAppearanceAtStart).
}

void TForm1::FirstRunFontLists()
{
    createAppearanceControls();
    // The program's own fonts were added after the lists were first filled.
    ComboBox3Change(ComboBox3);
    const QString name = Appearance.Schemes[qv::SchemeInUse].Name;
    {
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->clear();
        ComboBox1->addItems(QFontDatabase::families());
        ComboBox1->setCurrentIndex(ComboBox1->findText(name));
    }
    const QSignalBlocker quiet(dxfFontBox);
    dxfFontBox->setCurrentFont(QFont(name));
}

void TForm1::BandLineMouseDown(int Target, Qt::MouseButton Button)
{
    Appearance.ColourPickTarget = Target;
    ChangeBackground1Colour(Button);
}

void TForm1::ChangeBackground1Colour(Qt::MouseButton Button)
{
    createAppearanceControls();
    qv::AppearanceState& a = Appearance;
    const bool top = a.ColourPickTarget == 1 || a.ColourPickTarget == 3;
    if (Button == Qt::RightButton) {
        if (!ColorDialog1)
            ColorDialog1 = [this](std::uint32_t initial) -> std::optional<std::uint32_t> {
                const QColor chosen = qv::ChooseColour(this, qv::ColourFromBgr(initial));
                if (!chosen.isValid())
                    return std::nullopt;
                return qv::BgrFromColour(chosen);
            };
        const std::optional<std::uint32_t> colour = ColorDialog1(top ? a.InUse.TopBack : a.InUse.BottomBack);
        if (!colour)
            return;
        (top ? a.InUse.TopBack : a.InUse.BottomBack) = *colour;
        ApplyBandColours(a.InUse);
    } else if (Button == Qt::LeftButton) {
        const bool calendarPage = a.ColourPickTarget == 1 || a.ColourPickTarget == 2;
        QWidget* panel = (calendarPage ? ColorGrid1 : ColorGrid2)->parentWidget();
        panel->show();
        panel->raise();
    }
}

void TForm1::ColorGrid1Click(std::uint32_t Colour)
{
    qv::AppearanceState& a = Appearance;
    const bool top = a.ColourPickTarget == 1 || a.ColourPickTarget == 3;
    (top ? a.InUse.TopText : a.InUse.BottomText) = Colour;
    ApplyBandColours(a.InUse);
}

void TForm1::ColorGrid2Click(std::uint32_t Colour)
{
    qv::AppearanceState& a = Appearance;
    const int target = a.ColourPickTarget;
    if (target == 1 || target == 3)
        a.InUse.TopText = Colour;
    else if (target == 2 || target == 4)
        a.InUse.BottomText = Colour;
    else
        return;
    ApplyBandColours(a.InUse);
}

void TForm1::SaveColourButtonClick(QObject* /*Sender*/)
{
    ColorGrid1->parentWidget()->hide();
}

void TForm1::SaveColourButton2Click(QObject* /*Sender*/)
{
    ColorGrid2->parentWidget()->hide();
    for (QCheckBox* box : {SunMonCheckBox, Hour24CheckBox})
        if (box)
            box->show();
}
