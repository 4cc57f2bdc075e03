/*
 * Turns moments and month numbers into the short texts used for stamps and displays, and counts
 * days from the start of 2010. The overloads without a time read the clock once and pass that
 * moment on, so all parts of one text belong to the same instant. Most formats are joined from the
 * zero-padded pieces that fieldsOf prepares. The letter pair of kind 7 is the one state kept
 * between calls.
 */
#include "core/general/DateText.h"

#include "core/FailureReporter.h"
#include "core/NumberFormat.h"

#include <QStringList>

namespace GeneralMethods {

namespace {

// The letter pair of kind-7 stamps: character codes of an upper-case and a
// lower-case letter, 0 until the first kind-7 stamp of the run.
int extraLetterAscii1 = 0;
int extraLetterAscii2 = 0;

QString twoDigits(int value)
{
    return NumberFormat::format(value, QStringLiteral("0#"));
}

struct Fields {
    QString YYYY, YY, MM, DD, hh, mm, ss;
};

Fields fieldsOf(const QDateTime& at)
{
    const QDate d = at.date();
    const QTime t = at.time();
    Fields f;
    f.YYYY = QString::number(d.year());
    // The last two digits of the year: 2031 gives 31.
    f.YY = f.YYYY.right(2);
    f.MM = twoDigits(d.month());
    f.DD = twoDigits(d.day());
    f.hh = twoDigits(t.hour());
    f.mm = twoDigits(t.minute());
    f.ss = twoDigits(t.second());
    return f;
}

// Gives Aa, Ab and so on to Az, then Ba, and after Zz starts again at Aa, a cycle of 26 * 26 = 676
// pairs. The stored codes name the pair to hand out next, so they are checked before use and
// advanced after it.
QString nextLetterPair()
{
    if (extraLetterAscii1 == 0)
        extraLetterAscii1 = 65;
    if (extraLetterAscii2 == 0)
        extraLetterAscii2 = 97;
    // After Az the lower-case code is 123, so it returns to 97 and the upper-case code becomes 66,
    // giving Ba. This carry must precede the check on the upper-case code, which it can push past
    // 90.
    if (extraLetterAscii2 > 122) {
        extraLetterAscii2 = 97;
        ++extraLetterAscii1;
    }
    if (extraLetterAscii1 > 90) {
        extraLetterAscii1 = 65;
        extraLetterAscii2 = 97;
    }
    const QString pair = QString(QChar(extraLetterAscii1)) + QChar(extraLetterAscii2);
    ++extraLetterAscii2;
    return pair;
}

QString fieldOfList(const QString& list, int index)
{
    // The index counts from 1, and one outside the list gives an empty text, which rsMDD_HHMM
    // relies on for an unreadable month.
    const QStringList fields = list.split(QLatin1Char(','));
    return index >= 1 && index <= fields.size() ? fields[index - 1] : QString();
}

}  // namespace

QString rsAlphaDateTime(int kind)
{
    return rsAlphaDateTime(kind, QDateTime::currentDateTime());
}

QString rsAlphaDateTime(int kind, const QDateTime& at)
{
    // Leaves before the switch, so an invalid time does not use up a letter pair. An unknown kind
    // also gives an empty text, but without a message.
    if (!at.isValid()) {
        FailureReporter::log(QStringLiteral("Exception - GeneralMethods.rsAlphaDateTime"));
        FailureReporter::show(FailureReporter::classMethodText(QStringLiteral("GeneralMethods"),
                                                               QStringLiteral("rsAlphaDateTime"))
                              + QStringLiteral("\nGeneralMethods.rsAlphaDateTime"));
        return QString();
    }
    const Fields f = fieldsOf(at);
    const QString date = f.YY + f.MM + f.DD;
    switch (kind) {
    case 1:
        return date;
    case 2:
        return date + QLatin1Char('_') + f.hh;
    case 3:
        return date + QLatin1Char('_') + f.hh + f.mm;
    case 4:
        return date + QLatin1Char('_') + f.hh + f.mm + f.ss;
    case 5:
        return date + f.hh + f.mm;
    case 6:
        return f.YYYY + QLatin1Char('.') + f.MM + QLatin1Char('.') + f.DD;
    case 7:
        // The pair keeps stamps made within the same second apart until its cycle of 676 repeats.
        return date + QLatin1Char('_') + f.hh + f.mm + f.ss + nextLetterPair();
    default:
        return QString();
    }
}

QString sNowMoDyYrHrMn()
{
    return sNowMoDyYrHrMn(QDateTime::currentDateTime());
}

QString sNowMoDyYrHrMn(const QDateTime& at)
{
    const Fields f = fieldsOf(at);
    return sNowMoDyYr(at) + QStringLiteral("  ") + f.hh + QLatin1Char(':') + f.mm;
}

QString sNowMoDyYrHrMnSc()
{
    return sNowMoDyYrHrMnSc(QDateTime::currentDateTime());
}

QString sNowMoDyYrHrMnSc(const QDateTime& at)
{
    return sNowMoDyYrHrMn(at) + QLatin1Char(':') + fieldsOf(at).ss;
}

QString sNowMoDyYr()
{
    return sNowMoDyYr(QDateTime::currentDateTime());
}

QString sNowMoDyYr(const QDateTime& at)
{
    const Fields f = fieldsOf(at);
    return f.MM + QLatin1Char('/') + f.DD + QLatin1Char('/') + f.YY;
}

QString sAlphaTime()
{
    return sAlphaTime(QDateTime::currentDateTime());
}

QString sAlphaTime(const QDateTime& at)
{
    const Fields f = fieldsOf(at);
    return f.hh + QLatin1Char(':') + f.mm + QLatin1Char(':') + f.ss;
}

QString rsMonth3(int month)
{
    if (month < 1 || month > 12) {
        FailureReporter::show(QStringLiteral("METHOD:rsMonth3 - passed a month number out of the range 1 to 12"));
        return QString();
    }
    return fieldOfList(QStringLiteral("Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec"), month);
}

QString rsMDD_HHMM(const QString& databaseDateTime)
{
    // Reads fixed positions: month at 5, day at 8, hours and minutes at 11, counted from 0. Month
    // 07, day 04 and time 15:30 give "Jy04 15:30". A month that is not a number converts to 0 and
    // drops out of the text, while the day and time are copied unchecked.
    const int month = databaseDateTime.mid(5, 2).toInt();
    const QString day = databaseDateTime.mid(8, 2);
    const QString time = databaseDateTime.mid(11, 5);
    return fieldOfList(QStringLiteral("Ja,Fe,Mr,Ap,My,Jn,Jy,Au,Se,Oc,No,De"), month) + day + QLatin1Char(' ') + time;
}

int riDaysSince2010()
{
    return riDaysSince2010(QDateTime::currentDateTime());
}

int riDaysSince2010(const QDateTime& now)
{
    if (!now.isValid()) {
        FailureReporter::report(FailureReporter::classMethodText(QStringLiteral("GeneralMethods"),
                                                                 QStringLiteral("riDaysSince2010")));
        return 0;
    }
    // The base takes the time spec of now, so that local time is measured from a local midnight
    // and UTC from a UTC one.
    const QDateTime base(QDate(2010, 1, 1), QTime(0, 0, 0), now.timeSpec());
    const qint64 seconds = base.secsTo(now);
    // Integer division drops the started day: 36 hours are 129600 seconds and count as 1. Times
    // before the base give 0 or a negative count, rounded towards zero.
    return static_cast<int>(seconds / 86400);
}

}  // namespace GeneralMethods
