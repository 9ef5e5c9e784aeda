#include "locations/replace_favourite_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "platform/services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/mouse_press_filter.h"

namespace {

void PaintReplaceBox(QFrame* shape, const QColor& back)
{
    QPalette palette = shape->palette();
    palette.setColor(QPalette::Window, back);
    shape->setPalette(palette);
    shape->setAutoFillBackground(true);
}

// The text colour of a slot that may be chosen; the home's labels, which
// are disabled, keep the grey of a disabled text.
void PaintReplaceText(QLabel* label, const QColor& text)
{
    QPalette palette = label->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, text);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    label->setPalette(palette);
}

} // namespace

TReplaceForm::TReplaceForm(TForm1* Form, int RecentSlot) : QWidget(Form, Qt::Dialog | Qt::WindowStaysOnTopHint), form_(Form)
{
    setObjectName(QStringLiteral("ReplaceForm"));
    setWindowTitle(QStringLiteral("Replace Favourite"));
    setFixedSize(540, 300);
    auto makeBox = [this](int k, const QRect& geometry) {
        auto* shape = new QFrame(this);
        shape->setObjectName(QStringLiteral("Shape%1").arg(k));
        shape->setFrameShape(QFrame::Box);
        shape->setGeometry(geometry);
        Shapes[std::size_t(k)] = shape;
        for (int line = 0; line < 2; ++line) {
            const int n = 2 * k - 1 + line;
            auto* label = new QLabel(shape);
            label->setObjectName(QStringLiteral("Label%1").arg(n));
            // The box takes the click, between and beside the lines too.
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            label->setGeometry(4, 3 + 17 * line, geometry.width() - 8, 16);
            if (line == 0) {
                QFont bold = label->font();
                bold.setBold(true);
                label->setFont(bold);
            }
            Labels[std::size_t(n)] = label;
        }
    };
    for (int k = 1; k <= 8; ++k)
        makeBox(k, QRect(8 + 264 * ((k - 1) % 2), 8 + 42 * ((k - 1) / 2), 260, 40));
    makeBox(9, QRect(8, 186, 524, 40));
    for (int k = 1; k <= 8; ++k)
        qv::OnMousePress(Shapes[std::size_t(k)], [this, k](Qt::MouseButton) {
            if (Labels[std::size_t(2 * k)]->isEnabled())
                LabelClick(k);
        });
    Labels[19] = new QLabel(QStringLiteral("Please click on the location you"), this);
    Labels[19]->setObjectName(QStringLiteral("Label19"));
    Labels[19]->setGeometry(8, 234, 330, 16);
    Labels[20] = new QLabel(QStringLiteral("want to change and then click 'Replace'."), this);
    Labels[20]->setObjectName(QStringLiteral("Label20"));
    Labels[20]->setGeometry(8, 252, 330, 16);
    Button1 = new QPushButton(QStringLiteral("Cancel"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(352, 262, 86, 27);
    Button2 = new QPushButton(QStringLiteral("Replace"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(446, 262, 86, 27);
    Button2->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    // The first slot that may be replaced starts chosen.
    qv::State().Locations.World.ReplaceSlot = RecentSlot == 1 ? 2 : 1;
    highlight(qv::State().Locations.World.ReplaceSlot);
}

void TReplaceForm::SetSlotTexts(int Slot, const QString& Upper, const QString& Lower)
{
    Labels[std::size_t(2 * Slot - 1)]->setText(Upper);
    Labels[std::size_t(2 * Slot)]->setText(Lower);
}

void TReplaceForm::SetSlotEnabled(int Slot, bool Enabled)
{
    Labels[std::size_t(2 * Slot - 1)]->setEnabled(Enabled);
    Labels[std::size_t(2 * Slot)]->setEnabled(Enabled);
}

void TReplaceForm::SetCityTexts(const QString& Upper, const QString& Lower)
{
    Labels[17]->setText(Upper);
    Labels[18]->setText(Lower);
}

void TReplaceForm::LabelClick(int Slot)
{
    qv::State().Locations.World.ReplaceSlot = Slot;
    highlight(Slot);
}

void TReplaceForm::ShowChosenSlot()
{
    highlight(qv::State().Locations.World.ReplaceSlot);
}

void TReplaceForm::highlight(int Slot)
{
    highlighted_ = Slot;
    for (int k = 1; k <= 8; ++k) {
        const bool chosen = k == Slot;
        PaintReplaceBox(Shapes[std::size_t(k)], chosen ? QColor(0, 0, 128) : QColor(Qt::white));
        for (int n : {2 * k - 1, 2 * k})
            PaintReplaceText(Labels[std::size_t(n)], chosen ? QColor(Qt::white) : QColor(Qt::black));
    }
}

void TReplaceForm::Button1Click()
{
    hide();
}

void TReplaceForm::Button2Click()
{
    form_->MemoriseButtonClick(this);
    hide();
    if (qv::services().messages->confirm(QStringLiteral("Do you wish to use this place as your home location?")) ==
        qv::mrYes)
        form_->UseButtonClick(this);
    qv::HeartbeatState& beat = qv::State().Beat;
    beat.WeatherDownloaded = false;
    beat.WeatherRequested = true;
}
