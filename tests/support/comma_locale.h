#pragma once

#include <string>

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>

namespace qv::test {

// While it lives, numbers are written with a decimal comma both for the C
// library (as Qt sets it from the environment of a German or French user)
// and for Qt's default locale. The C locale is compiled at construction into
// a temporary folder from a source held here, so no system locale data is
// needed; ok() says whether both are really in force.
class CommaDecimalLocale {
public:
    CommaDecimalLocale();
    ~CommaDecimalLocale();
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    bool ok() const { return why_.isEmpty(); }
    // What kept the locale from being set; empty when ok().
    QString why() const { return why_; }

private:
    QTemporaryDir folder_;
    std::string savedC_;
    bool hadLocPath_ = false;
    QByteArray savedLocPath_;
    QLocale savedQt_;
    QString why_;
};

} // namespace qv::test
