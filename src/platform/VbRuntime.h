#pragma once
// The forms runtime's string, number and date functions with their exact
// semantics, German regional settings fixed (decimal comma, grouping point,
// dd.mm.yyyy) whatever the machine's locale is.
#include <QDate>
#include <QDateTime>
#include <QString>

enum VbCompare : int { vbBinaryCompare = 0, vbTextCompare = 1 };
enum VbDayOfWeek : int { vbUseSystemDayOfWeek = 0, vbSunday = 1, vbMonday = 2 };
enum VbFirstWeekOfYear : int { vbUseSystem = 0, vbFirstJan1 = 1, vbFirstFourDays = 2, vbFirstFullWeek = 3 };

// Format with the masks the program uses: "0", "00", "000", "#,##0", "#,##0.00",
// "0.0", "0.00", "###", "@"... for numbers (German separators in the result:
// Format(1234.5, "#,##0.00") = "1.234,50"); "dd.mm.yyyy", "dd.mm.yy", "hh:nn:ss",
// "hh:nn", "yyyy", "mm", "dddd", "mmmm", "ddd", "ww", "y" ... for dates.
QString Format(double value, const QString& mask);
QString Format(const QDateTime& value, const QString& mask);
QString Format(const QDate& value, const QString& mask);
// A text argument: formatted as a number or date when it is one, else by "@"/"&"/"<"/">" masks.
QString Format(const QString& value, const QString& mask);

double Val(const QString& text); // leading number, "." decimal, "&H" hex
QString CStr(double value);      // shortest form, decimal comma: 1.5 -> "1,5"
// The invariant form: a point, no 0 before it, a blank for the missing sign
// (0.5 -> " .5", -1.5 -> "-1.5", 1e20 -> " 1E+20").
QString Str(double value);
double CDbl(const QString& text);           // German: "1.234,5" -> 1234.5; throws VbError 13
int CInt(double value);                     // banker's rounding; throws VbError 6 on overflow
qint32 CLng(double value);                  // banker's rounding; throws VbError 6 on overflow
double Round(double value, int digits = 0); // banker's rounding
int Fix(double value);
int Int(double value);
bool IsNumeric(const QString& text);

bool IsDate(const QString& text);     // strict: 31.02.2024 is no date
QDateTime CDate(const QString& text); // throws VbError 13 when IsDate is false
QDate DateValue(const QString& text); // its date part (day zero for a time alone); VbError 13 as CDate
int Weekday(const QDate& date, int firstDayOfWeek = vbSunday);
QString WeekdayName(int weekday, bool abbreviate = false, int firstDayOfWeek = vbSunday);
QString MonthName(int month, bool abbreviate = false);
// Intervals: "yyyy", "q", "m", "y", "d", "w", "ww", "h", "n", "s".
QDateTime DateAdd(const QString& interval, double number, const QDateTime& date);
qint64 DateDiff(const QString& interval, const QDateTime& d1, const QDateTime& d2,
                int firstDayOfWeek = vbSunday, int firstWeekOfYear = vbFirstJan1);
int DatePart(const QString& interval, const QDateTime& date, int firstDayOfWeek = vbSunday,
             int firstWeekOfYear = vbFirstJan1);
QDateTime DateSerialTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
QDate DateSerial(int year, int month, int day); // out-of-range months/days roll over as the runtime does
// Seconds since midnight of the program's clock, with the fraction (the runtime's Timer).
double Timer();

bool Like(const QString& text, const QString& pattern); // "*", "?", "#", "[a-z]", "[!a-z]"; binary compare

// 1-based positions, 0 when not found, as the runtime.
int InStr(const QString& s1, const QString& s2, int compare = vbBinaryCompare);
int InStr(int start, const QString& s1, const QString& s2, int compare = vbBinaryCompare);
int InStrRev(const QString& s1, const QString& s2, int start = -1, int compare = vbBinaryCompare);
int StrComp(const QString& a, const QString& b, int compare = vbBinaryCompare); // -1, 0, 1
// Case folding that keeps the length (one character for one).
QString LCase(const QString& s);
QString UCase(const QString& s);

QString Left(const QString& s, int n);
QString Right(const QString& s, int n);
QString Mid(const QString& s, int start, int length = -1); // 1-based
QString Trim(const QString& s);                            // blanks only, never TABs or line breaks
QString LTrim(const QString& s);
QString RTrim(const QString& s);
QString Space(int n);
QString String(int n, QChar c);
QString Replace(const QString& text, const QString& find, const QString& with, int start = 1, int count = -1,
                int compare = vbBinaryCompare);
QString StrReverse(const QString& s);
