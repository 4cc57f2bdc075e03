#pragma once

#include <QDateTime>
#include <QString>

// Date and time stamps as text. Each function reads the local clock once; the
// overloads taking a date-time read that one instead, so a stamp can be made
// for a known moment.
namespace GeneralMethods {

// Sortable stamps for file names and the design file. Kinds: 1 YYMMDD,
// 2 YYMMDD_hh, 3 YYMMDD_hhmm, 4 YYMMDD_hhmmss, 5 YYMMDDhhmm, 6 YYYY.MM.DD,
// 7 YYMMDD_hhmmss plus a letter pair that advances on every kind-7 call
// ("Aa" ... "Zz", then "Aa" again); any other kind gives the empty text.
QString rsAlphaDateTime(int kind);
QString rsAlphaDateTime(int kind, const QDateTime& at);

// "MM/DD/YY  hh:mm" (two spaces between date and time).
QString sNowMoDyYrHrMn();
QString sNowMoDyYrHrMn(const QDateTime& at);
// "MM/DD/YY  hh:mm:ss"
QString sNowMoDyYrHrMnSc();
QString sNowMoDyYrHrMnSc(const QDateTime& at);
// "MM/DD/YY"
QString sNowMoDyYr();
QString sNowMoDyYr(const QDateTime& at);
// "hh:mm:ss"
QString sAlphaTime();
QString sAlphaTime(const QDateTime& at);

// "Jan" ... "Dec"; a month outside 1 to 12 is refused with a message and gives
// the empty text.
QString rsMonth3(int month);
// A database date-time "YYYY-MM-DD hh:mm:ss" shortened to "Mr15 09:05".
QString rsMDD_HHMM(const QString& databaseDateTime);

// Whole days from 1 January 2010, 00:00 local time (truncated towards zero).
int riDaysSince2010();
int riDaysSince2010(const QDateTime& now);

}  // namespace GeneralMethods
