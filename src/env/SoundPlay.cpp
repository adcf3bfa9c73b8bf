// Sounds by name: the built-in message beeps, the desktop's sound scheme
// names of Win.ini, and sound files.
#include "env/SoundPlay.h"
#include "common/SoundsKeys.h"

#include "common/FilePaths.h"
#include "env/ini/Ini.h"
#include "platform/Sounds.h"
#include "platform/StepRunner.h"
#include "platform/VbError.h"

#include <functional>

void SoundPlay(const QString& name) {
    if (name.isEmpty()) return;
    static const struct {
        const char* name;
        const char* beep;
    } builtIn[] = {
        {"#RingOut", "#SystemExclamation"},
        {"#RingIn", "#SystemQuestion"},
        {"#SystemExclamation", "#SystemExclamation"},
        {"#SystemQuestion", "#SystemQuestion"},
        {"#SystemHand", "#SystemHand"},
        {"#SystemAsterisk", "#SystemAsterisk"},
    };
    // An exact, case-sensitive match ends here: "#RingIn" plays the question beep, while "#ringin"
    // falls through to the Win.ini lookup.
    for (const auto& entry : builtIn) {
        if (name == QLatin1String(entry.name)) {
            sounds().play(QLatin1String(entry.beep));
            return;
        }
    }
    StepRunner steps(QStringLiteral("Fehler bei Tonausgabe"));
    // Starting from the name itself lets a plain file name go straight to step 2.
    QString file = name;
    // A path that is not found is no failure worth a dialog: nothing plays.
    const auto skipNotFound = [](const std::function<void()>& body) {
        // The parameter refers to a temporary built at the call, so the returned function captures
        // its own copy of the body.
        return [body] {
            try {
                body();
            } catch (const VbError& e) {
                // Other errors go on to the step runner.
                if (e.number() != VbError::kPathNotFound) throw;
            }
        };
    };
    if (name.startsWith(u'#')) {
        steps.step(1, skipNotFound([&] {
                       file = IniRead(QStringLiteral("Win.ini"), QStringLiteral("Sounds"), name.mid(1),
                                      QString());
                       // An entry such as "ding.wav,1" becomes "ding.wav"; without a comma the
                       // index is -1 and the text stays whole. With no entry, step 2 gets an empty
                       // name.
                       const qsizetype comma = file.indexOf(u',');
                       if (comma >= 0) file.truncate(comma);
                   }));
    }
    steps.step(2, skipNotFound([&] {
                   if (FileExists(file)) sounds().play(LocalPath(file));
               }));
}
