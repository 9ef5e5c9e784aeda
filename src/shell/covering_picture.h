#pragma once

#include <QLabel>
#include <QPixmap>

namespace qv {

// Shows a page's picture on its label, which scales it to its whole area.
// An opaque picture that covers the label is marked so: a repaint of the
// picture (a new month) then paints nothing of the page and window beneath
// it, which it would hide anyway.
inline void ShowCoveringPicture(QLabel* Label, const QPixmap& Picture)
{
    Label->setPixmap(Picture);
    Label->setAttribute(Qt::WA_OpaquePaintEvent, !Picture.isNull() && !Picture.hasAlphaChannel() &&
                                                     Label->hasScaledContents() && Label->contentsRect() == Label->rect());
}

// A page's picture beneath its texts, scaled to the label's whole area.
// When texts over it change, only the pieces behind them are painted
// again: an opaque picture is copied piece by piece, each piece a plain
// rectangle, where the painter would otherwise blend it span by span
// through the whole repainted region (and hand those spans to other
// threads). The pixels are those of a plain QLabel.
class PagePictureLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The picture scaled to the label, as the label scales it, for the
    // picture it was scaled from and the size it was scaled to.
    QPixmap scaled_;
    qint64 scaledFrom_ = 0;
    QSize scaledTo_;
};

} // namespace qv
