#pragma once
// Playing a sound by name, with the names of the sound settings.
#include <QString>

// "#SystemExclamation", "#SystemQuestion", "#SystemHand", "#SystemAsterisk",
// "#RingOut" (exclamation), "#RingIn" (question) exactly as written; another
// "#name" is looked up in section Sounds of Win.ini (the file before the
// first ","); any other text is a sound file, played when it exists.
void SoundPlay(const QString& name);
