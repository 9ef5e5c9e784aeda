#include "shell/deferred_icon.h"

#include <utility>

#include <QIconEngine>
#include <QPainter>

namespace qv {

namespace {

class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(std::function<QIcon()> make, bool neverNull) : make_(std::move(make)), neverNull_(neverNull) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return made().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return made().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return made().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return made().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }
    QString key() const override { return QStringLiteral("qv-deferred-icon"); }
    bool isNull() override { return !neverNull_ && made().isNull(); }

private:
    const QIcon& made()
    {
        if (make_) {
            icon_ = make_();
            make_ = nullptr;
        }
        return icon_;
    }

    std::function<QIcon()> make_;
    bool neverNull_;
    QIcon icon_;
};

} // namespace

QIcon DeferredIcon(std::function<QIcon()> make, bool neverNull)
{
    return QIcon(new DeferredIconEngine(std::move(make), neverNull));
}

} // namespace qv
