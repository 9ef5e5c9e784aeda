// The Reports page's other commands: the year box and the start month, the
// report language menu, "Save Margins", and the drawing of the "Report
// Colour" list.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QToolButton>

#include "core/calendar.h"
#include "platform/services.h"
#include "reports/report_settings_file.h"
#include "shell/app_state.h"
#include "shell/colours.h"
#include "shell/main_window.h"
#include "shell/system_helpers.h"
#include "shell/mouse_press_filter.h"

namespace {

// The "Report Colour" list's entries, drawn by the window's ComboBox4DrawItem.
class ReportColourDelegate : public QStyledItemDelegate {
public:
    ReportColourDelegate(TForm1& form, QObject* parent) : QStyledItemDelegate(parent), form_(form) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        form_.ComboBox4DrawItem(*painter, index.row(), option.rect, option.state.testFlag(QStyle::State_Selected));
    }

private:
    TForm1& form_;
};

struct LanguageItem {
    const char* Name;
    const char* Caption;
    int Language;
};
constexpr LanguageItem kLanguageItems[] = {
    {"Default1", "Default", -1}, {"English1", "English", 0}, {"French1", "French", 1},
    {"Italian2", "Italian", 2},  {"German1", "German", 3},
};

// The little globe that opens the language menu.
QPixmap languagePicture()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0, 0, 128));
    p.setBrush(QColor(144, 200, 255));
    p.drawEllipse(1, 1, 14, 14);
    p.drawLine(1, 8, 15, 8);
    p.drawEllipse(5, 1, 6, 14);
    return picture;
}

// The Calendar and Mini pickers set to a date without their change handlers.
void reportDateIntoPickers(TForm1& form, const QDate& date)
{
    for (QDateEdit* picker : {form.DateTimePicker1, form.DateTimePicker3}) {
        if (!picker)
            continue;
        const QSignalBlocker quiet(picker);
        picker->setDate(date);
    }
}

} // namespace

void TForm1::createReportTabCommands()
{
    QWidget* page = ReportsTabSheet;
    Image21 = new QLabel(page);
    Image21->setObjectName(QStringLiteral("Image21"));
    Image21->setToolTip(QStringLiteral("Report Language"));
    Image21->setPixmap(languagePicture());
    Image21->setGeometry(540, 24, 18, 18);
    Image21->setCursor(Qt::PointingHandCursor);
    qv::OnMousePress(Image21, [this](Qt::MouseButton button) { Image21MouseDown(button); });

    PopupMenu8 = new QMenu(this);
    PopupMenu8->setObjectName(QStringLiteral("PopupMenu8"));
    for (const LanguageItem& item : kLanguageItems) {
        QAction* action = PopupMenu8->addAction(QString::fromLatin1(item.Caption));
        action->setObjectName(QString::fromLatin1(item.Name));
        action->setCheckable(true);
        const int language = item.Language;
        connect(action, &QAction::triggered, this, [this, language] { ReportLanguageClick(language); });
    }
    ShowReportLanguage();

    JvImgBtn19 = new QPushButton(QStringLiteral("Save Margins"), page);
    JvImgBtn19->setObjectName(QStringLiteral("JvImgBtn19"));
    JvImgBtn19->setGeometry(470, 200, 90, 26);
    connect(JvImgBtn19, &QPushButton::clicked, this, [this] { JvImgBtn19Click(JvImgBtn19); });

    ComboBox4->view()->setItemDelegate(new ReportColourDelegate(*this, ComboBox4));
    connect(ComboBox7, &QComboBox::currentIndexChanged, this, [this] { ComboBox7Change(ComboBox7); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { JvHTComboBox1Change(ComboBox2); });
}

void TForm1::ComboBox4DrawItem(QPainter& Canvas, int Index, const QRect& Rect, bool Selected)
{
    const QPalette palette = ComboBox4 ? ComboBox4->palette() : QApplication::palette();
    Canvas.save();
    Canvas.fillRect(Rect, Selected ? palette.highlight() : palette.base());
    Canvas.setPen(Selected ? palette.highlightedText().color() : palette.text().color());
    const QString name = Index >= 0 && std::size_t(Index) < qv::ColourNames.size()
                             ? QString::fromLatin1(qv::ColourNames[std::size_t(Index)])
                             : QString();
    Canvas.drawText(QRect(Rect.left() + 22, Rect.top(), Rect.width() - 22, Rect.height()),
                    Qt::AlignLeft | Qt::AlignVCenter, name);
    Canvas.setPen(Qt::black);
    Canvas.setBrush(qv::ColourFromBgr(qv::ColourBoxColour(Index)));
    Canvas.drawRect(QRect(QPoint(Rect.left() + 2, Rect.top() + 2), QPoint(Rect.left() + 20, Rect.top() + 13)));
    Canvas.restore();
}

void TForm1::ComboBox7Change(QObject* /*Sender*/)
{
    if (ComboBox7->currentIndex() >= 0)
        ShowReportFontSample(ComboBox7->currentText());
}

void TForm1::ReportYearEditChange(QObject* /*Sender*/)
{
    // The year typed into the box is taken (held to the typed years), so the
    // box shows it and its change runs as an arrow's does: the selected date,
    // the refresh and the year's events follow. The box takes it by itself
    // when the typing ends; this is for a report started before that.
    if (UpDown12)
        UpDown12->interpretText();
}

void TForm1::JvHTComboBox1Change(QObject* /*Sender*/)
{
    qv::SelectedDateState& s = qv::State().Selected;
    const int index = ComboBox2->currentIndex();
    if (index < 0)
        return;
    s.SelectedMonth = index + 1;
    if (UpDown10) {
        const QSignalBlocker quiet(UpDown10);
        UpDown10->setValue(s.SelectedMonth);
    }
    s.SelectedDay = std::min<int>(s.SelectedDay, qv::MonthLength(s.SelectedMonth, s.SelectedYear));
    // With Shift held the months run from the start month to December.
    if (qv::IsShiftDown() && ComboBox5 && 11 - index < ComboBox5->count())
        ComboBox5->setCurrentIndex(11 - index);
    reportDateIntoPickers(*this, QDate(s.SelectedYear, s.SelectedMonth, std::max<int>(1, s.SelectedDay)));
    DateTimePicker1Change(this);
}

void TForm1::Image21MouseDown(Qt::MouseButton Button)
{
    if (Button != Qt::RightButton)
        PopupMenu8->popup(QCursor::pos() + QPoint(-90, 10));
}

void TForm1::ReportLanguageClick(int Language)
{
    qv::Settings& s = qv::State().Options;
    s.ReportLanguage = Language;
    s.ReportLanguageDefault = Language < 0;
    ShowReportLanguage();
    qv::WriteReportLanguage(Language, qv::services().workFolder);
}

void TForm1::ShowReportLanguage()
{
    const int language = qv::State().Options.ReportLanguage;
    for (const LanguageItem& item : kLanguageItems)
        if (QAction* action = PopupMenu8->findChild<QAction*>(QString::fromLatin1(item.Name)))
            action->setChecked(item.Language == (language < 0 ? -1 : language));
}

void TForm1::JvImgBtn19Click(QObject* /*Sender*/)
{
    const QString snap = qv::services().workFolder.path(QStringLiteral("Sounds\\SNAP.WAV"));
    if (QFileInfo::exists(snap) && qv::services().sound)
        qv::services().sound->play(snap, qv::SoundMode::Asynchronous);
    XOffset->setText(qv::SavedMarginText(XOffset->text()));
    YOffset->setText(qv::SavedMarginText(YOffset->text()));
    qv::Settings& s = qv::State().Options;
    // Before a type is chosen the margins shown are those of the first slot.
    const int shown = ReportSettingsSlot > 0 ? ReportSettingsSlot : ReportSlotShownFirst;
    qv::ReportPrintSettings& slot = s.ReportPrint[std::size_t(shown - 1)];
    slot.XOffset = XOffset->text().left(255);
    slot.YOffset = YOffset->text().left(255);
    if (ComboBox7->currentIndex() >= 0)
        slot.FontName = ComboBox7->currentText();
    if (!dxfFontBox2->currentFont().family().isEmpty())
        slot.FontName = dxfFontBox2->currentFont().family().left(255);
    // The start shows the first slot's margins and font but not its font
    // style.
    if (ReportSettingsSlot > 0)
        slot.FontBit = FontCombo->currentIndex() + 2;
    qv::WriteReportPrintSettings(s, qv::services().workFolder);
}
