// Qt's own texts, such as the text boxes' context menu, in Simplified Chinese, the program's
// one language, whatever the user's locale.
#pragma once

class QCoreApplication;

namespace korvane {

// Loads Qt's Simplified Chinese translation from where Qt keeps its translations, when it is
// installed there (qt6-translations-l10n); the texts stay in English otherwise.
void translateToolkitTexts(QCoreApplication &app);

} // namespace korvane
