#include "comma_locale.h"

#include <clocale>
#include <cstdlib>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace qv::test {
namespace {

const char kNumericSource[] = "LC_NUMERIC\n"
                              "decimal_point \",\"\n"
                              "thousands_sep \".\"\n"
                              "grouping 3;3\n"
                              "END LC_NUMERIC\n";

// Seven-bit ASCII, so the compiler needs no character map of the system.
QByteArray AsciiCharacterMap()
{
    QByteArray map = "<code_set_name> COMMA-ASCII\n<escape_char> /\n<mb_cur_max> 1\n<mb_cur_min> 1\nCHARMAP\n";
    for (int code = 0; code < 128; ++code)
        map += "<U" + QByteArray::number(code, 16).rightJustified(4, '0').toUpper() + "> /x" +
               QByteArray::number(code, 16).rightJustified(2, '0') + "\n";
    map += "END CHARMAP\n";
    return map;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

CommaDecimalLocale::CommaDecimalLocale() : savedC_(std::setlocale(LC_ALL, nullptr))
{
    hadLocPath_ = qEnvironmentVariableIsSet("LOCPATH");
    savedLocPath_ = qgetenv("LOCPATH");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (QLocale().decimalPoint() != QStringLiteral(","))
        why_ = QStringLiteral("Qt's German locale has no decimal comma");

    const QString compiler = QStandardPaths::findExecutable(QStringLiteral("localedef"));
    const QString source = folder_.filePath(QStringLiteral("comma.src"));
    const QString characters = folder_.filePath(QStringLiteral("ascii.map"));
    if (why_.isEmpty() && compiler.isEmpty())
        why_ = QStringLiteral("no localedef to compile the C locale");
    if (why_.isEmpty() && (!folder_.isValid() || !WriteFile(source, kNumericSource) ||
                           !WriteFile(characters, AsciiCharacterMap())))
        why_ = QStringLiteral("the locale source could not be written");
    if (why_.isEmpty()) {
        QProcess localedef;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("I18NPATH"), folder_.path());
        localedef.setProcessEnvironment(environment);
        // Only the numbers are defined: the compiler warns of the other
        // categories and ends with 1, yet writes the locale.
        localedef.start(compiler, {QStringLiteral("-i"), source, QStringLiteral("-f"), characters,
                                   folder_.filePath(QStringLiteral("comma"))});
        if (!localedef.waitForFinished(60000) || !QFile::exists(folder_.filePath(QStringLiteral("comma/LC_NUMERIC"))))
            why_ = QStringLiteral("localedef wrote no locale: ") + QString::fromLocal8Bit(localedef.readAllStandardError());
    }
    if (why_.isEmpty()) {
        qputenv("LOCPATH", folder_.path().toLocal8Bit());
        if (!std::setlocale(LC_NUMERIC, "comma") || std::localeconv()->decimal_point != std::string(","))
            why_ = QStringLiteral("the compiled C locale could not be set");
    }
}

CommaDecimalLocale::~CommaDecimalLocale()
{
    std::setlocale(LC_ALL, savedC_.c_str());
    if (hadLocPath_)
        qputenv("LOCPATH", savedLocPath_);
    else
        qunsetenv("LOCPATH");
    QLocale::setDefault(savedQt_);
}

} // namespace qv::test
