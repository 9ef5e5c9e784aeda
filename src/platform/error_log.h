#pragma once

#include <QString>

// The program's error log, DIAGNOSTICS\QVERRLOG.TXT in the work folder: one
// line for each thing from outside that could not be used.
namespace qv {

// Appends one line to a text file (UTF-8, CRLF), creating the file and its
// folder when missing. Errors are ignored.
void appendLogLine(const QString& fileName, const QString& line);

QString errorLogPath();
void appendErrorLogLine(const QString& line);

} // namespace qv
