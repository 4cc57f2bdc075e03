/*
 * Tells what kind of file was chosen from its opening text. A caller reads the start of the file
 * with readText, picks out lines with line and hands the first two to classify; the message
 * functions give the refusal texts.
 */
#include "persistence/DesignFileKind.h"

#include "core/RegularFile.h"

#include <QFile>

namespace {

QString withoutQuotes(QString line)
{
    line.remove(QLatin1Char('"'));
    // A byte-order mark is part of the encoding, not of the first line.
    if (line.startsWith(QChar(0xFEFF)))
        line.remove(0, 1);
    return line;
}

}  // namespace

// The design marker may stand anywhere in a line, but an edition tag must be the whole line, so
// "ZelvanaPro" is not taken for "Zelvana".
DesignFileKind::Kind DesignFileKind::classify(const QString& line1, const QString& line2, MarkerLines markerLines)
{
    const QString marker = QStringLiteral("<!--HalvorenLT");
    const QString first = withoutQuotes(line1);
    if (first.contains(marker, Qt::CaseInsensitive))
        return DesignFile;
    if (markerLines == MarkerLines::FirstTwo && withoutQuotes(line2).contains(marker, Qt::CaseInsensitive))
        return DesignFile;
    if (first.compare(QStringLiteral("ZelvanaPro"), Qt::CaseInsensitive) == 0)
        return ProFile;
    if (first.compare(QStringLiteral("Zelvana"), Qt::CaseInsensitive) == 0)
        return ClassicFile;
    return NotKayakFile;
}

std::optional<QString> DesignFileKind::readText(const QString& fileName, qint64 maxBytes)
{
    QFile file(fileName);
    if (!RegularFile::openForReading(file).isEmpty())
        return std::nullopt;
    const QByteArray bytes = file.read(maxBytes);
    file.close();
    // Tested on the raw bytes, before decoding. Ordinary UTF-16 text is refused here too, since
    // its plain letters each carry a zero byte.
    if (bytes.contains('\0'))
        return std::nullopt;
    // Files of the older editions end their lines with carriage returns; every
    // line end reads the same.
    QString text = QString::fromUtf8(bytes);
    // CRLF must go first: the other way round each pair would become two line feeds, and an empty
    // line would stand between the first line and the second.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString DesignFileKind::line(const QString& text, int n)
{
    qsizetype start = 0;
    for (int i = 0; i < n; ++i) {
        const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            return QString();
        start = end + 1;
    }
    const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
    // A length of -1 takes the rest of the text, for a last line without a line end.
    return text.mid(start, end < 0 ? -1 : end - start);
}

QString DesignFileKind::notKayakFileMessage()
{
    return QStringLiteral("This is not a kayak file");
}

QString DesignFileKind::nonTextFileMessage()
{
    return QStringLiteral("This is not a kayak file - you have opened a non-text file");
}

QString DesignFileKind::classicFileMessage()
{
    return QStringLiteral("This is a Halvoren Classic kayak file. This can be opened by Halvoren Classic or HalvorenPro "
                          "but not by HalvorenLT. You could convert it using HalvorenPro to a HalvorenPro file which "
                          "could be opened by HalvorenLT");
}
