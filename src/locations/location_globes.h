#pragma once

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

class QFrame;
class QLabel;
class QListWidget;
class QToolButton;
class QWidget;
class TForm1;

namespace qv {

class SundialGlobeView;

// The continent zoom of the Location globe by continent list index; false
// for the lists that keep the present zoom (capitals, all locations).
bool ContinentGlobeScale(int ContinentIndex, double& ScaleFactor);

// The drag of the Location tab's detailed map picture inside its viewport.
// Positions are the picture's left and top (0 or negative); points are in
// the picture's pixels.
struct MapDrag {
    int Left = 0, Top = 0;
    int MapWidth = 0, MapHeight = 0;
    int ViewWidth = 355, ViewHeight = 280;
    bool Dragging = false;
    QPoint Start, Last;

    void Press(bool LeftButton, QPoint At, int SavedLeft, int SavedTop);
    void Move(QPoint At);
    void Release(QPoint At);
};

// The detailed map picture as its viewport shows it: the picture drawn with
// its top-left corner at Offset (0 or negative). The picture file is read
// when the picture is first drawn or asked for.
class MapPictureView : public QWidget {
public:
    using QWidget::QWidget;
    // The picture's file (read at the next use) and its size in pixels, read
    // from the file's header.
    QSize setPictureFile(const QString& path);
    const QPixmap& picture();
    bool pictureRead() const { return pictureRead_; }
    QPoint Offset;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString pictureFile_;
    QPixmap picture_;
    bool pictureRead_ = false;
};

} // namespace qv

// The Location tab's globe and map (Globe42 over the detailed map Image7 in
// its viewport Panel35, the readout StaticText1 and the buttons beside and
// below them) and the Calendar tab's globe Globe43 with its button. Lives as
// a child of the window.
class LocationGlobesPage : public QObject {
    Q_OBJECT
public:
    LocationGlobesPage(TForm1& form, QWidget* locationPage, QWidget* calendarPage);

    qv::SundialGlobeView* Globe42View = nullptr;
    QFrame* Panel35 = nullptr;  // the map's viewport
    qv::MapPictureView* Image7 = nullptr;  // the detailed map picture
    QLabel* StaticText1 = nullptr;
    QToolButton* JvImgBtn48 = nullptr;      // "Select Home Location"
    QToolButton* JvToolbutton46 = nullptr;  // "Show Detailed World Map"
    QToolButton* JvImgBtn49 = nullptr;      // "Access CIA Web-Site"
    QToolButton* JvBitBtn45 = nullptr;      // "Full Screen"
    QToolButton* JvBitBtn41 = nullptr;      // "Zoom Out"
    QToolButton* JvBitBtn40 = nullptr;      // "Zoom In"
    qv::SundialGlobeView* Globe43View = nullptr;
    QToolButton* JvToolButton52 = nullptr;  // "Select Home Location" (Calendar tab)
    QFrame* Panel21 = nullptr;              // the drive list panel
    QListWidget* ListBox1 = nullptr;

    qv::MapDrag Drag;
};
