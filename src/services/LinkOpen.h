#pragma once
// Opens a text as a link, by what LinkKindGet finds in it: an e-mail address
// starts a message (MailSend), a video-site link goes to the configured
// downloader, a web address (one http, https or ftp address; "http://" is put
// in front of one without) opens in the browser, "|" separating several, an
// existing document opens in its program, and a program call starts only
// after the user said yes to it. A text starting "$CpyZA" puts what follows
// its first ":" on the clipboard. Anything else gets the shell's German
// refusal and opens nothing.
#include <QString>

// True when something was started or opened; the clipboard alone is not.
bool LinkOpen(const QString& text);
