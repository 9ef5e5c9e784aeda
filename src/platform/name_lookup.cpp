#include "platform/name_lookup.h"

#include <QObject>
#include <QUrl>

#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include <netdb.h>
#include <sys/socket.h>

namespace qv {
namespace {

// Where a lookup's answer goes: held by the lookup's thread, which hands
// the answer on only while the receiver lives.
struct Answer {
    std::mutex mutex;
    QObject* receiver = nullptr;
};

class LookupReceiver : public QObject {
public:
    LookupReceiver(QObject* Context, std::shared_ptr<Answer> To, NameLookupDoneFn Done)
        : QObject(Context), answer_(std::move(To)), done_(std::move(Done))
    {
        const std::lock_guard<std::mutex> lock(answer_->mutex);
        answer_->receiver = this;
    }
    ~LookupReceiver() override
    {
        const std::lock_guard<std::mutex> lock(answer_->mutex);
        answer_->receiver = nullptr;
    }
    void answered(const QList<QHostAddress>& Found)
    {
        const NameLookupDoneFn done = std::move(done_);
        deleteLater();
        if (done)
            done(Found);
    }

private:
    std::shared_ptr<Answer> answer_;
    NameLookupDoneFn done_;
};

QList<QHostAddress> systemLookup(const QByteArray& Name)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    QList<QHostAddress> found;
    if (::getaddrinfo(Name.constData(), nullptr, &hints, &list) != 0)
        return found;
    for (const addrinfo* a = list; a; a = a->ai_next) {
        const QHostAddress address(a->ai_addr);
        if (!address.isNull() && !found.contains(address))
            found.append(address);
    }
    ::freeaddrinfo(list);
    return found;
}

} // namespace

void LookUpName(const QString& Host, QObject* Context, NameLookupDoneFn Done)
{
    auto answer = std::make_shared<Answer>();
    auto* receiver = new LookupReceiver(Context, answer, std::move(Done));
    QHostAddress literal;
    if (literal.setAddress(Host)) {
        QMetaObject::invokeMethod(receiver, [receiver, literal] { receiver->answered({literal}); }, Qt::QueuedConnection);
        return;
    }
    // Never joined: the system's resolver may take its time with a name
    // whose servers do not answer, and neither the window nor the program's
    // end waits for that. The thread touches nothing but what it holds.
    std::thread([answer, name = QUrl::toAce(Host)] {
        const QList<QHostAddress> found = systemLookup(name);
        const std::lock_guard<std::mutex> lock(answer->mutex);
        if (QObject* to = answer->receiver)
            QMetaObject::invokeMethod(
                to, [to, found] { static_cast<LookupReceiver*>(to)->answered(found); }, Qt::QueuedConnection);
    }).detach();
}

} // namespace qv
