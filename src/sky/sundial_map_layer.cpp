// The Sundial tab's flat-map layer beneath the world view: the eight
// clock-city labels, the coordinate readout of the map picture, the compass
// position switch and the hidden brightness slider.
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QToolButton>

#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/text_look.h"
#include "sky/sundial_labels.h"
#include "sky/sundial_tab.h"

using namespace qv;

namespace {

// Passes the map picture's mouse moves to the window's handler.
class FlatMapMouseFilter : public QObject {
public:
    FlatMapMouseFilter(TForm1& form, QObject* parent) : QObject(parent), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            form_.WorldmapImgMouseMove(at.x(), at.y());
        }
        // Moves are only observed here. The base eventFilter returns false, so the label still
        // receives every event.
        return QObject::eventFilter(watched, event);
    }

private:
    TForm1& form_;
};

} // namespace

void SundialTabPage::MakeFlatMapLayer(TForm1& form, QWidget* page, const QRect& geometry)
{
    WorldmapImg = new QLabel(page);
    WorldmapImg->setObjectName(QStringLiteral("WorldmapImg"));
    WorldmapImg->setGeometry(geometry);
    WorldmapImg->setScaledContents(true);
    WorldmapImg->setMouseTracking(true);
    // The filter is parented to the label, so it is deleted with it. Mouse tracking, set above,
    // makes moves arrive without a button held.
    WorldmapImg->installEventFilter(new FlatMapMouseFilter(form, WorldmapImg));
    for (int slot = 0; slot < 8; ++slot) {
        auto* label = new QLabel(WorldmapImg);
        // The eight labels are named City659 to City666.
        label->setObjectName(QStringLiteral("City%1").arg(659 + slot));
        // They are stacked 17 pixels apart only until DisplayLabel moves each one to its city.
        label->setGeometry(2, 2 + 17 * slot, 65, 16);
        SetTextLook(label, Qt::white, 0, true);
        CityLabels[size_t(slot)] = label;
    }
    TrackBar2 = new QSlider(Qt::Horizontal, page);
    TrackBar2->setObjectName(QStringLiteral("TrackBar2"));
    TrackBar2->setRange(1, 255);
    TrackBar2->setValue(128);
    TrackBar2->hide();
    // The lambda holds the form by reference. The form is also the connection's context, so the
    // connection ends when the form is destroyed.
    QObject::connect(TrackBar2, &QSlider::valueChanged, &form, [&form] { form.TrackBar2Change(form.Sundial->TrackBar2); });
}

void TForm1::JvToolButton49Click(QObject* /*Sender*/)
{
    SundialTabPage& tab = *sundialTab();
    const bool down = tab.JvToolButton49->isChecked();
    tab.Compass->setVisible(down);
    State().Options.ShowCursorPosition = down;
}

void TForm1::SetCompassPositionButtonAtStart()
{
    sundialTab()->JvToolButton49->setChecked(State().Options.ShowCursorPosition);
    // setChecked emits toggled, not clicked, so the handler is called directly. This brings the
    // compass label's visibility and the option in line with the restored state.
    JvToolButton49Click(Sundial->JvToolButton49);
}

void TForm1::TrackBar2Change(QObject* /*Sender*/)
{
    State().Options.SundialBrightness = sundialTab()->TrackBar2->value();
    // Flags a full redraw so the new brightness is drawn.
    State().Run.RefreshAll = true;
}

void TForm1::DisplayLabel()
{
    SundialTabPage& tab = *sundialTab();
    const WorldLocationSlots& world = State().Locations.World;
    // The world slots are numbered from 1, while the time and city labels are indexed from 0.
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const LocationSlot& s = world.Slots[size_t(slot)];
        QLabel* timeLabel = ClockTimeLabels[size_t(slot - 1)];
        QString text;
        int width = 0, x = 0, y = 0;
        CalculateLabelXY(s.SlotLabel, timeLabel ? timeLabel->text() : QString(), s.SlotLongitude, s.SlotLatitude, text,
                         width, x, y);
        QLabel* label = tab.CityLabels[size_t(slot - 1)];
        // Only the position and width change; each label keeps its own height.
        label->setGeometry(x, y, width, label->height());
        label->setText(text);
    }
}

void TForm1::WorldmapImgMouseMove(int X, int Y)
{
    SundialTabPage& tab = *sundialTab();
    // The readout changes only while the compass button is down; otherwise the label keeps its
    // last text.
    if (tab.JvToolButton49->isChecked())
        tab.Compass->setText(FlatMapReadout(X, Y));
}
