#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

namespace qv {

// The objects under a root by name, from one walk in the order a search by
// name takes (a parent's children, then each child's own in turn), for many
// look-ups at once instead of a search of the whole window for each. A name
// finds what root->findChild<T*>(name) finds when the walk was made.
class ObjectsByName {
public:
    explicit ObjectsByName(const QObject& root) : root_(root) { walk(root); }

    template <typename T>
    T* find(const QString& name) const
    {
        const auto it = first_.constFind(name);
        if (it == first_.cend() || !it.value())
            return nullptr;
        if (T* found = qobject_cast<T*>(it.value().data()))
            return found;
        // The first of the name is of another kind: a later one may be a T.
        return root_.findChild<T*>(name);
    }

private:
    void walk(const QObject& parent)
    {
        const QObjectList& children = parent.children();
        for (QObject* child : children) {
            const QString name = child->objectName();
            if (!name.isEmpty() && !first_.contains(name))
                first_.insert(name, child);
        }
        for (QObject* child : children)
            walk(*child);
    }

    const QObject& root_;
    QHash<QString, QPointer<QObject>> first_;
};

} // namespace qv
