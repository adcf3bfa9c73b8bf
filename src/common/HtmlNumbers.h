#pragma once
// Texts of other worlds: a web page as plain text, a number as a user or a
// web page wrote it (1.234,56 / 12,50 € / 3.5).
#include <QString>

// Tags dropped, "<br>" to CR LF, a few entities decoded (&nbsp; &gt; &auml;
// &ouml; &uuml; &szlig; &amp; &quot;), blank runs shortened. With `keepTags`
// the caller has removed the tags already: only ">" and the entities are handled.
QString HtmlToText(const QString& text, bool keepTags = false);
// The number in German or plain notation; 0 when the text holds no number.
double NumberParse(const QString& text);
