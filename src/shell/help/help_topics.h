#pragma once

#include <QString>
#include <QStringList>

// The program's help: pages of HTML in the work folder's "Help" folder, one
// per help topic. The topics are the context strings the program has always
// used; the manual's contents, the notes on new features and on fixes, and
// one topic per tab page.
namespace qv {

// The folder of the help pages, relative to the work folder.
inline const QString HelpFolder = QStringLiteral("Help");

inline const QString ManualContentsTopic = QStringLiteral("HDK3B9ACA1A");
// The guide to the program as a whole ("Manual" on the Help tab).
inline const QString ManualGuideTopic = QStringLiteral("HDKManual");
inline const QString LatestFeaturesTopic = QStringLiteral("HDK3B9ACA59");
inline const QString OldLatestFeaturesTopic = QStringLiteral("New7");
inline const QString LatestBugFixesTopic = QStringLiteral("HDK3B9ACA5A");
inline const QString ConversionsTopic = QStringLiteral("HDKConversions");

// The topic of a tab page (0 .. 21); empty for another number.
QString PageHelpTopic(int page);
// The file name of a topic's page in the help folder; empty for an unknown
// topic.
QString HelpPageFile(const QString& topic);
// Every topic the program opens.
QStringList AllHelpTopics();

} // namespace qv
