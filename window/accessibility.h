// What a screen reader hears of the controls Qt's own interfaces leave unnamed or misnamed: the
// choices named by their captions, the waveform as an image with its words, the size grip; and
// the notes whose text is their message, exposed and announced as it changes.
#pragma once

#include <QString>

class QLabel;

namespace korvane {

// Installs, once, the interfaces of the choices, the waveform and the size grip.
void installAccessibleInterfaces();

// Shows text in the note and gives a screen reader the same: the note's description is the
// text, then the guide (what the note is for); an empty note is described by its guide alone.
// A change is sent as a change of the description.
void showNote(QLabel *note, const QString &text, const QString &guide);

} // namespace korvane
