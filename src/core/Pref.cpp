#include "core/Pref.h"

#include "core/AppFolders.h"
#include "core/CheckedFileWrite.h"
#include "core/FailureReporter.h"
#include "core/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace {

Pref* installed = nullptr;

const QString InvalidPath = QStringLiteral("The path of the HalvorenPreference file is invalid.");
const QString ReadFailed = QStringLiteral(
    "Something unexpected happened to your HalvorenPreference file. This is not very serious.");

// The preference file's full name, or empty text when the application-data
// folder is not usable.
QString preferencePath()
{
    const QString folder = AppFolders::dataFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return QString();
    return QDir(folder).filePath(QLatin1String(Pref::fileName));
}

// The number that the line's leading numeric text spells, with any fraction
// dropped; 0 when the line is empty or does not start with a number. Text
// after the number is ignored.
double leadingWholeNumber(const QString& line)
{
    static const QRegularExpression number(
        QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch m = number.match(line);
    if (!m.hasMatch())
        return 0;
    return std::trunc(m.captured(0).trimmed().toDouble());
}

// Takes the line's number into the property when it lies in 0..highest;
// anything else (a value too large for an integer included) keeps the
// property as it is.
void takeInRange(int& property, const QString& line, int highest)
{
    const double value = leadingWholeNumber(line);
    if (value >= 0 && value <= highest)
        property = int(value);
}

}  // namespace

Pref::Pref()
{
    Imperial = 1;
    Disp_MaxArea = 0;
    BowSternLeftRight = 0;

    const QString path = preferencePath();
    if (path.isEmpty()) {
        FailureReporter::show(InvalidPath);
        return;
    }
    if (!QFileInfo::exists(path)) {
        SavePref();
        return;
    }
    if (!readFile(path))
        FailureReporter::show(ReadFailed);
}

bool Pref::readFile(const QString& path)
{
    QFile file(path);
    if (!RegularFile::openForReading(file).isEmpty())
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;

    // Lines may end in CR, LF or CRLF. A missing line (a file cut short) keeps
    // its default; an empty line counts as 0.
    static const QRegularExpression lineEnd(QStringLiteral("\\r\\n|\\r|\\n"));
    QStringList lines = QString::fromUtf8(bytes).split(lineEnd);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    if (lines.size() > 0)
        takeInRange(Imperial, lines.at(0), 2);
    if (lines.size() > 1)
        takeInRange(Disp_MaxArea, lines.at(1), 1);
    if (lines.size() > 2)
        takeInRange(BowSternLeftRight, lines.at(2), 1);
    return true;
}

void Pref::SavePref()
{
    const QString path = preferencePath();
    if (path.isEmpty()) {
        FailureReporter::show(InvalidPath);
        return;
    }
    const QByteArray text = QByteArray::number(Imperial) + '\n' + QByteArray::number(Disp_MaxArea) + '\n'
        + QByteArray::number(BowSternLeftRight) + '\n';
    const QString failure = CheckedFileWrite::replaceWhole(path, text);
    if (!failure.isEmpty())
        FailureReporter::show(QStringLiteral("The HalvorenPreference file could not be written: %1").arg(failure));
}

Pref::~Pref()
{
    if (installed == this)
        installed = nullptr;
}

Pref* Pref::current()
{
    return installed;
}

void Pref::install(Pref* prefs)
{
    installed = prefs;
}
