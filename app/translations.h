// Qt's own texts, such as the text boxes' context menu, in the language of the user's locale.
#pragma once

class QCoreApplication;

namespace korvane {

// Loads Qt's translation for the user's locale from where Qt keeps its translations, when
// one is installed there; the texts stay in English otherwise.
void translateToolkitTexts(QCoreApplication &app);

} // namespace korvane
