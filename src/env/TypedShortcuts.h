#pragma once
// The shortcuts that type a value into a text box: Ctrl+D today's date,
// Ctrl+U the time, Ctrl+\ the next running number of counter "VarioCount0".
#include <QString>

#include <optional>

// The text the key types (with one blank after it), nullopt for any other
// key. The counter key advances the counter.
std::optional<QString> TypedShortcutText(int keyAscii);
