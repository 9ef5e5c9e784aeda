// One walk of a window finds by name what a search by name finds.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>

#include "shell/objects_by_name.h"

TEST(ObjectsByName, FindsWhatASearchByNameFinds)
{
    // Names met at several depths and on controls of several kinds: a deep
    // label before a shallow one in the order of creation, a frame before a
    // label of its name, a name on no label at all.
    QWidget root;
    auto* page = new QWidget(&root);
    auto* panel = new QFrame(page);
    panel->setObjectName(QStringLiteral("Shape27"));
    auto* deep = new QLabel(panel);
    deep->setObjectName(QStringLiteral("City1"));
    auto* frameFirst = new QFrame(panel);
    frameFirst->setObjectName(QStringLiteral("Time1"));
    auto* labelLater = new QLabel(panel);
    labelLater->setObjectName(QStringLiteral("Time1"));
    auto* shallow = new QLabel(&root);
    shallow->setObjectName(QStringLiteral("City1"));
    auto* other = new QWidget(&root);
    auto* deeper = new QLabel(new QWidget(other));
    deeper->setObjectName(QStringLiteral("Location1"));

    const qv::ObjectsByName objects(root);
    for (const char* name : {"Shape27", "City1", "Time1", "Location1", "Missing"}) {
        const QString n = QString::fromLatin1(name);
        EXPECT_EQ(objects.find<QLabel>(n), root.findChild<QLabel*>(n)) << name;
        EXPECT_EQ(objects.find<QFrame>(n), root.findChild<QFrame*>(n)) << name;
        EXPECT_EQ(objects.find<QWidget>(n), root.findChild<QWidget*>(n)) << name;
    }
    EXPECT_EQ(objects.find<QLabel>(QStringLiteral("City1")), shallow);
    EXPECT_EQ(objects.find<QLabel>(QStringLiteral("Time1")), labelLater);

    // An object gone since the walk is not found.
    delete deeper;
    EXPECT_EQ(objects.find<QLabel>(QStringLiteral("Location1")), nullptr);
}
